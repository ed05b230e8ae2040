/*
 * Draws the shared interface pictures and the numbered welcome badges, and packs them into two
 * atlases. Many makers return a Painter, a closure that keeps its colours and settings and draws
 * later; plain functions with the same signature serve as painters directly. The picture list
 * joins each painter to a name and a pixel size, Render runs it on a surface of its own, and the
 * bake functions store the result. Painters mix fractions of the size with fixed pixel margins, so
 * resizing an entry can change its proportions.
 */
#include "UiPictures.h"

#include "CardFaces.h"
#include "Fonts.h"
#include "Paint.h"
#include "Particles.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

using Painter = std::function<void(cairo_t*, double w, double h)>;

// The name becomes the picture's key in the atlas. The painter gets the same width and height
// again as doubles and draws in pixels from the top left corner.
struct UiPicture {
    std::string name;
    int width, height;
    Painter paint;
};

// Gives the painter a new transparent surface and a new context, so colours, line widths or paths
// it leaves behind cannot affect the next picture.
Surface Render(const UiPicture& p)
{
    Surface s = NewSurface(p.width, p.height);
    Context cr = Draw(s);
    p.paint(cr.get(), p.width, p.height);
    return s;
}

// Stacks six faint shapes, from the largest to the smallest, shifted 4 pixels down. Where just the
// outermost one reaches, the shade is 3.5%; under all six it adds up to about 19%, which gives the
// soft edge without a blur.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double r)
{
    for (int i = 6; i >= 1; --i) {
        RoundedRect(cr, x - i, y - i + 4, w + 2 * i, h + 2 * i, r + i);
        SetColor(cr, Hex(0x000000, 0.035));
        cairo_fill(cr);
    }
}

Painter Panel()
{
    return [](cairo_t* cr, double w, double h) {
        // The shadow has to go first, since the panel then covers its dark middle and leaves the
        // rim showing.
        SoftShadow(cr, 8, 8, w - 16, h - 16, 40);
        RoundedRect(cr, 8, 8, w - 16, h - 16, 40);
        SetVerticalGradient(cr, 0, h, Hex(0xFFFFFF), Hex(0xEEF2F7));
        cairo_fill(cr);
    };
}

Painter Strip(Rgb c, bool roundTop)
{
    return [=](cairo_t* cr, double w, double h) {
        // For a rounded top the shape is made 40 pixels taller than the picture, so its lower
        // round corners fall outside and the bottom edge stays straight. Otherwise the radius is 0
        // and the strip is a plain rectangle.
        RoundedRect(cr, 0, 0, w, h + (roundTop ? 40 : 0), roundTop ? 40 : 0);
        SetVerticalGradient(cr, 0, h, c.Shade(0.1), c.Shade(-0.2));
        cairo_fill(cr);
    };
}

Painter Ribbon(Rgb c)
{
    return [=](cairo_t* cr, double w, double h) {
        // Notched tails behind both ends of the band.
        const double tail = h * 0.6;
        // One loop draws both tails, with `dir` pointing inward from the edge. At 520x120 a tail
        // is 72 long by the measure above: it reaches 115 pixels inward while the band starts at
        // 72, so the inner 43 are hidden behind it, and the notch cuts in 36 pixels from the edge.
        for (double dir : {1.0, -1.0}) {
            const double edge = dir > 0 ? 0 : w;
            cairo_move_to(cr, edge, h * 0.3);
            cairo_line_to(cr, edge + dir * tail * 1.6, h * 0.3);
            cairo_line_to(cr, edge + dir * tail * 1.6, h);
            cairo_line_to(cr, edge, h);
            cairo_line_to(cr, edge + dir * tail * 0.5, h * 0.65);
            cairo_close_path(cr);
        }
        // Both tails are filled together before the band, which has to lie on top of them.
        SetColor(cr, c.Shade(-0.35));
        cairo_fill(cr);
        RoundedRect(cr, tail, 0, w - 2 * tail, h * 0.78, 14);
        SetVerticalGradient(cr, 0, h * 0.78, c.Shade(0.15), c.Shade(-0.1));
        cairo_fill(cr);
    };
}

Painter Button(Rgb c)
{
    return [=](cairo_t* cr, double w, double h) {
        const double r = h / 2 - 4;
        // The dark base ends 4 pixels above the picture's bottom and the face drawn over it ends
        // 12 above, so an 8 pixel lip shows below and makes the button look raised.
        RoundedRect(cr, 4, 10, w - 8, h - 14, r);
        SetColor(cr, c.Shade(-0.35));
        cairo_fill(cr);
        RoundedRect(cr, 4, 4, w - 8, h - 16, r);
        SetVerticalGradient(cr, 4, h - 12, c.Shade(0.18), c.Shade(-0.05));
        cairo_fill(cr);
        // A faint white gloss over the upper part of the face, drawn last so that it lightens the
        // gradient.
        RoundedRect(cr, 18, 10, w - 36, (h - 16) * 0.38, r * 0.6);
        SetColor(cr, Hex(0xFFFFFF, 0.22));
        cairo_fill(cr);
    };
}

Painter Disc(Rgb c, Rgb ring, double ringWidth)
{
    return [=](cairo_t* cr, double w, double h) {
        // A stroke lies half outside its path, so the radius gives up half the ring plus one
        // pixel. At 140 pixels with a ring of 6 the radius is 66 and the ring ends at 69, inside
        // the picture.
        const double r = std::min(w, h) / 2 - ringWidth / 2 - 1;
        cairo_arc(cr, w / 2, h / 2, r, 0, 2 * Pi);
        SetVerticalGradient(cr, 0, h, c.Shade(0.15), c.Shade(-0.1));
        // Keeps the path so the ring can be stroked along the same circle.
        cairo_fill_preserve(cr);
        SetColor(cr, ring);
        cairo_set_line_width(cr, ringWidth);
        cairo_stroke(cr);
    };
}

// Wraps another painter and draws the icon over it. The base is copied into the closure, but of
// the icon's name only the pointer is kept, so pass a string literal or other text that outlives
// the painter.
Painter WithIcon(Painter base, const char* icon, Rgb c, double scale)
{
    return [=](cairo_t* cr, double w, double h) {
        base(cr, w, h);
        SetColor(cr, c);
        DrawIcon(cr, icon, w / 2, h / 2, std::min(w, h) * scale);
    };
}

Painter Icon(const char* icon, Rgb c)
{
    return [=](cairo_t* cr, double w, double h) {
        SetColor(cr, c);
        DrawIcon(cr, icon, w / 2, h / 2, std::min(w, h) * 0.8);
    };
}

// An icon filled white inside a dark outline, so it reads on any desk.
Painter OutlinedIcon(const char* icon, Rgb fill, Rgb outline)
{
    return [=](cairo_t* cr, double w, double h) {
        // The glyph takes 78% of the shorter side, less than the plain icon's 80%, because the
        // outline needs room around it.
        IconPath(cr, icon, w / 2, h / 2, std::min(w, h) * 0.78);
        SetColor(cr, outline);
        cairo_set_line_width(cr, std::min(w, h) * 0.08);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The outline comes before the fill, which then covers its inner half. On the 180x200 hand
        // the line is 14.4 pixels wide and about 7 of them stay visible, so the glyph keeps its
        // own shape.
        cairo_stroke_preserve(cr);
        SetColor(cr, fill);
        cairo_fill(cr);
    };
}

// Leaves a closed path on the context, in fractions of the size, for the caller to fill and
// stroke. The shaft spans 32% to 68% of the width, and the head widens to 6% and 94% at half
// height.
void ArrowDownPath(cairo_t* cr, double w, double h)
{
    cairo_move_to(cr, w * 0.32, h * 0.06);
    cairo_line_to(cr, w * 0.68, h * 0.06);
    cairo_line_to(cr, w * 0.68, h * 0.5);
    cairo_line_to(cr, w * 0.94, h * 0.5);
    cairo_line_to(cr, w * 0.5, h * 0.94);
    cairo_line_to(cr, w * 0.06, h * 0.5);
    cairo_line_to(cr, w * 0.32, h * 0.5);
    cairo_close_path(cr);
}

Painter Arrow(Rgb top, Rgb bottom)
{
    return [=](cairo_t* cr, double w, double h) {
        ArrowDownPath(cr, w, h);
        SetVerticalGradient(cr, 0, h, top, bottom);
        cairo_fill_preserve(cr);
        // The edge colour is derived from the lower gradient colour, so a new arrow needs just two
        // colours.
        SetColor(cr, bottom.Shade(-0.45));
        cairo_set_line_width(cr, 5);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    };
}

Painter Frame(Rgb c, double lineWidth, int glowSteps)
{
    return [=](cairo_t* cr, double w, double h) {
        // The margin keeps the widest glow stroke inside the picture. With 4 steps and a line of 6
        // it is 14, while the widest stroke is 22 and reaches 11 outward, leaving 3 pixels free.
        const double m = glowSteps * 2 + lineWidth;
        // Runs from the widest faint stroke down to the solid line, which must come last to lie on
        // top. With 0 steps just the solid line is drawn.
        for (int i = glowSteps; i >= 0; --i) {
            RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, 22);
            SetColor(cr, i == 0 ? c : c.Alpha(0.12));
            cairo_set_line_width(cr, lineWidth + i * 4);
            cairo_stroke(cr);
        }
    };
}

Painter Glow(Rgb c)
{
    return [=](cairo_t* cr, double w, double h) {
        // Ten outlines, each 2 pixels further in and 4 wide, so neighbours overlap and blend.
        // Opacity climbs from 0.06 at the outside to 0.195 at the innermost one, and the middle of
        // the picture stays empty.
        for (int i = 0; i < 10; ++i) {
            RoundedRect(cr, i * 2.0, i * 2.0, w - i * 4.0, h - i * 4.0, 28 - i);
            SetColor(cr, c.Alpha(0.06 + i * 0.015));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    };
}

// A label takes precedence over the icon, which is used when the label is null, so at least one of
// the two has to be given.
Painter EmptySlot(const char* label, const char* icon)
{
    return [=](cairo_t* cr, double w, double h) {
        RoundedRect(cr, 4, 4, w - 8, h - 8, 22);
        SetColor(cr, Hex(0xFFFFFF, 0.12));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0xFFFFFF, 0.45));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        SetColor(cr, Hex(0xFFFFFF, 0.45));
        if (label != nullptr)
            DrawTextCentred(cr, FontKind::Bold, 150, label, w / 2, h / 2);
        else
            DrawIcon(cr, icon, w / 2, h / 2, w * 0.6);
    };
}

void Crown(cairo_t* cr, double w, double h)
{
    CrownPath(cr, w * 0.06, h * 0.12, w * 0.88, h * 0.78);
    SetVerticalGradient(cr, 0, h, Hex(0xFFE082), Hex(0xF9A825));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xB26A00));
    cairo_set_line_width(cr, std::max(2.0, w * 0.03));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The middle jewel sits at 12% of the height and the outer two at 32%. With a radius of 6% of
    // the width, the outer jewels just touch the picture's sides.
    for (double x : {0.06, 0.5, 0.94}) {
        cairo_arc(cr, w * x, h * (x == 0.5 ? 0.12 : 0.32), w * 0.06, 0, 2 * Pi);
        SetColor(cr, Hex(0xE53935));
        cairo_fill(cr);
    }
    // The band is painted last because it has to cover the lower part of the crown's body and
    // outline.
    cairo_rectangle(cr, w * 0.06, h * 0.78, w * 0.88, h * 0.12);
    SetColor(cr, Hex(0xF57F17));
    cairo_fill(cr);
}

void MagicWand(cairo_t* cr, double w, double h)
{
    cairo_save(cr);
    cairo_translate(cr, w * 0.42, h * 0.58);
    // With y pointing down, a negative angle turns the wand's own x axis up and to the right.
    cairo_rotate(cr, -Pi / 4);
    RoundedRect(cr, -w * 0.05, -h * 0.05, w * 0.6, h * 0.1, h * 0.05);
    SetColor(cr, Hex(0x3E2A5C));
    cairo_fill(cr);
    // The white end overlaps the first part of the dark rod, so it has to be drawn after it.
    RoundedRect(cr, -w * 0.05, -h * 0.05, w * 0.14, h * 0.1, h * 0.05);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_restore(cr);
    // The rotation is undone by now, so the sparks are placed in plain picture coordinates. They
    // use the first effect's particle, and a change to that figure changes the wand too.
    const ParticleInfo& spark = EffectParticles()[0];
    DrawParticle(cr, spark, w * 0.3, h * 0.3, w * 0.5);
    DrawParticle(cr, spark, w * 0.14, h * 0.5, w * 0.18);
    DrawParticle(cr, spark, w * 0.52, h * 0.12, w * 0.16);
}

void Toggle(cairo_t* cr, double w, double h, Rgb c)
{
    // The radius is half the inner height, which makes the ends full half circles: 200x100 gives a
    // 196x96 shape with radius 48.
    RoundedRect(cr, 2, 2, w - 4, h - 4, h / 2 - 2);
    SetVerticalGradient(cr, 0, h, c.Shade(-0.15), c.Shade(0.1));
    cairo_fill(cr);
}

// The same capsule shape as the toggle with a 1 pixel margin, but both gradient colours are given,
// so translucent ones work as well.
void Bar(cairo_t* cr, double w, double h, Rgb top, Rgb bottom)
{
    RoundedRect(cr, 1, 1, w - 2, h - 2, h / 2 - 1);
    SetVerticalGradient(cr, 0, h, top, bottom);
    cairo_fill(cr);
}

void RouletteWheel(cairo_t* cr, double w, double h)
{
    // At 720 pixels the segments reach radius 330 and the gold disc 356, which leaves a rim 26
    // wide for the lamps.
    const double cx = w / 2, cy = h / 2, r = w / 2 - 30;
    cairo_arc(cr, cx, cy, w / 2 - 4, 0, 2 * Pi);
    SetVerticalGradient(cr, 0, h, Hex(0xFFD54F), Hex(0xC77800));
    cairo_fill(cr);
    const Rgb colours[] = {Hex(0xE53935), Hex(0xFFF3E0), Hex(0x1E88E5), Hex(0xFFF3E0), Hex(0x43A047), Hex(0xFFF3E0)};
    // Segment 0 is centred straight up, the rest follow clockwise.
    for (int i = 0; i < 6; ++i) {
        // Angles grow clockwise from the right, so straight up is -90 degrees. Segment 0 runs from
        // -120 to -60 degrees and segment 1 from -60 to 0. Code that stops the wheel at a given
        // segment depends on this layout.
        const double a0 = -Pi / 2 - Pi / 6 + i * Pi / 3;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a0, a0 + Pi / 3);
        cairo_close_path(cr);
        SetColor(cr, colours[i]);
        cairo_fill(cr);
    }
    for (int i = 0; i < 18; ++i) {
        const double a = i * Pi / 9;
        // The lamps sit 13 pixels beyond the segments, in the middle of the 26 pixel rim. Each
        // fill clears the path; without that, cairo would join one lamp to the next with a line.
        cairo_arc(cr, cx + std::cos(a) * (r + 13), cy + std::sin(a) * (r + 13), 7, 0, 2 * Pi);
        SetColor(cr, Hex(0xFFFDE7));
        cairo_fill(cr);
    }
}

void RoulettePointer(cairo_t* cr, double w, double h)
{
    cairo_move_to(cr, w / 2, h * 0.96);
    cairo_line_to(cr, w * 0.1, h * 0.3);
    // Cairo raises an end angle below the start by full turns, so this runs from 180 to 360
    // degrees, over the top. It begins at 10% of the width, exactly where the line before it
    // ended.
    cairo_arc(cr, w / 2, h * 0.3, w * 0.4, Pi, 0);
    cairo_close_path(cr);
    SetVerticalGradient(cr, 0, h, Hex(0xFFE082), Hex(0xE65100));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x8D3B00));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void Rays(cairo_t* cr, double w, double h)
{
    // Sixteen wedges, each 11.25 degrees wide and starting 22.5 degrees apart, so rays and gaps
    // are equal. They form one path and share one fill, whose gradient fades out towards the rim.
    for (int i = 0; i < 16; ++i) {
        const double a = i * Pi / 8;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_arc(cr, w / 2, h / 2, w / 2, a, a + Pi / 16);
        cairo_close_path(cr);
    }
    SetRadialGradient(cr, w / 2, h / 2, w / 2, Hex(0xFFF8E1, 0.8), Hex(0xFFF8E1, 0));
    cairo_fill(cr);
}

void CardShadow(cairo_t* cr, double w, double h)
{
    // Each layer is one pixel further in and adds 5% black, so the edge starts faint and the
    // middle reaches about 26%.
    for (int i = 0; i < 6; ++i) {
        RoundedRect(cr, i * 1.0, i * 1.0, w - i * 2.0, h - i * 2.0, 24 - i);
        SetColor(cr, Hex(0x000000, 0.05));
        cairo_fill(cr);
    }
}

void Logo(cairo_t* cr, double w, double h)
{
    const SuitShape suits[] = {SuitShape::Spade, SuitShape::Heart, SuitShape::Club, SuitShape::Diamond};
    // Spaces four cards 90 pixels apart around the middle: at a width of 640 their centres are
    // 185, 275, 365 and 455.
    for (int i = 0; i < 4; ++i) {
        const double x = w / 2 + (i - 1.5) * 90;
        RoundedRect(cr, x - 38, 10, 76, 106, 10);
        SetColor(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
        SuitPath(cr, suits[i], x, 63, 56);
        // Odd positions are painted red, so the suit array must keep alternating black and red.
        SetColor(cr, i % 2 == 1 ? Hex(0xD0202E) : Hex(0x1B1B1F));
        cairo_fill(cr);
    }
    // The dark copy, moved 4 right and 5 down, goes first and serves as the title's drop shadow.
    SetColor(cr, Hex(0x000000, 0.35));
    DrawTextCentred(cr, FontKind::Serif, 104, "Solitaire", w / 2 + 4, h * 0.7 + 5);
    SetColor(cr, Hex(0xFFD54F));
    DrawTextCentred(cr, FontKind::Serif, 104, "Solitaire", w / 2, h * 0.7);
}

// The closure refers to the particle instead of copying it, so the particle must outlive the
// painter. A temporary or a local copy passed here would leave the painter with a dangling
// reference.
Painter ParticlePainter(const ParticleInfo& p)
{
    return [&p](cairo_t* cr, double w, double h) { DrawParticle(cr, p, w / 2, h / 2, std::min(w, h) * 0.95); };
}

std::vector<UiPicture> Pictures()
{
    const Rgb white = Hex(0xFFFFFF), grey = Hex(0x9E9E9E), dark = Hex(0x263238);
    std::vector<UiPicture> list = {
        {"panel_bg", 240, 240, Panel()},
        {"panel_title", 520, 120, Ribbon(Hex(0x1E88E5))},
        {"win_ribbon", 820, 200, Ribbon(Hex(0xE53935))},
        {"menu_bar_bg", 1080, 220, Strip(Hex(0x102030, 0.82), true)},
        {"top_banner_bg", 1080, 110, Strip(Hex(0x102030, 0.55), false)},
        {"button_green", 320, 120, Button(Hex(0x43A047))},
        {"button_blue", 320, 120, Button(Hex(0x1E88E5))},
        {"button_orange", 320, 120, Button(Hex(0xFB8C00))},
        {"button_red", 320, 120, Button(Hex(0xE53935))},
        {"button_purple", 320, 120, Button(Hex(0x8E24AA))},
        {"button_grey", 320, 120, Button(Hex(0x90A4AE))},
        {"button_round", 140, 140, Disc(Hex(0x1E88E5), white, 6)},
        {"button_close", 96, 96, WithIcon(Disc(Hex(0xE53935), white, 6), "close", white, 0.6)},
        {"badge_red", 64, 64, Disc(Hex(0xE53935), white, 5)},
        {"badge_green", 64, 64, Disc(Hex(0x43A047), white, 5)},
        {"score_tip", 170, 90, [](cairo_t* cr, double w, double h) { Bar(cr, w, h, Hex(0x000000, 0.45), Hex(0x000000, 0.6)); }},
        {"toggle_on", 200, 100, [](cairo_t* cr, double w, double h) { Toggle(cr, w, h, Hex(0x43A047)); }},
        {"toggle_off", 200, 100, [](cairo_t* cr, double w, double h) { Toggle(cr, w, h, Hex(0xB0BEC5)); }},
        {"toggle_knob", 90, 90, Disc(white, Hex(0xCFD8DC), 3)},
        {"level_bar_bg", 600, 48, [](cairo_t* cr, double w, double h) { Bar(cr, w, h, Hex(0x37474F), Hex(0x263238)); }},
        {"level_bar_fill", 600, 48, [](cairo_t* cr, double w, double h) { Bar(cr, w, h, Hex(0xFFE082), Hex(0xF9A825)); }},
        {"level_badge", 120, 120, [](cairo_t* cr, double w, double h) {
             StarPath(cr, w / 2, h / 2 + 4, w / 2 - 4, w / 4);
             SetVerticalGradient(cr, 0, h, Hex(0xFFE082), Hex(0xF57F17));
             cairo_fill(cr);
         }},
        {"crown", 128, 100, Crown},
        {"magic_wand", 240, 240, MagicWand},
        {"hint_hand", 180, 200, OutlinedIcon("touch_app", white, dark)},
        {"hint_arrow", 120, 160, Arrow(Hex(0xFFF176), Hex(0xFBC02D))},
        {"magic_arrow", 110, 150, Arrow(Hex(0xE1BEE7), Hex(0x8E24AA))},
        {"hint_frame", 180, 236, Frame(Hex(0xFFEB3B), 6, 4)},
        {"hint_glow", 180, 236, Glow(Hex(0x80DEEA))},
        {"pile_selected", 180, 236, Frame(Hex(0x4FC3F7), 5, 2)},
        // Drawn at the calendar cell's own size, so the line keeps its width.
        {"calendar_today", 124, 64, Frame(Hex(0xE53935), 5, 0)},
        {"card_shadow", 300, 412, CardShadow},
        {"empty_card", CardPixelWidth, CardPixelHeight, EmptySlot("A", nullptr)},
        {"empty_king_card", CardPixelWidth, CardPixelHeight, EmptySlot("K", nullptr)},
        {"stock_empty", CardPixelWidth, CardPixelHeight, EmptySlot(nullptr, "refresh")},
        {"roulette_wheel", 720, 720, RouletteWheel},
        {"roulette_pointer", 100, 140, RoulettePointer},
        {"roulette_light", 48, 48, [](cairo_t* cr, double w, double h) {
             SetRadialGradient(cr, w / 2, h / 2, w / 2, Hex(0xFFFDE7), Hex(0xFFEB3B, 0));
             cairo_paint(cr);
         }},
        {"roulette_center", 180, 180, WithIcon(Disc(Hex(0xE53935), Hex(0xFFD54F), 10), "star", Hex(0xFFD54F), 0.5)},
        {"reward_rays", 512, 512, Rays},
        {"logo", 640, 300, Logo},
        {"fx_glow", 64, 64, [](cairo_t* cr, double w, double h) {
             SetRadialGradient(cr, w / 2, h / 2, w / 2, Hex(0xFFFFFF), Hex(0xFFFFFF, 0));
             cairo_paint(cr);
         }},
    };
    // The particles get their atlas names from the particle table, so the pictures here and the
    // effects that look them up share one source.
    for (const ParticleInfo& p : EffectParticles())
        list.push_back({std::string(p.sprite), 64, 64, ParticlePainter(p)});

    // Icons: white on transparent for buttons; the props also get a grey disabled picture.
    const std::pair<const char*, const char*> icons[] = {
        {"icon_play", "play_arrow"},     {"icon_theme", "palette"},        {"icon_setting", "settings"},
        {"icon_magic_wand", "auto_fix_high"}, {"icon_hint", "lightbulb"},  {"icon_undo", "undo"},
        {"icon_home", "home"},           {"icon_replay", "replay"},        {"icon_new_game", "add_circle"},
        {"icon_sound_on", "volume_up"},  {"icon_sound_off", "volume_off"}, {"icon_check", "check"},
        {"icon_close", "close"},         {"icon_back", "arrow_back"},      {"icon_pause", "pause"},
        {"icon_daily", "today"},         {"icon_random", "shuffle"},       {"icon_winning", "emoji_events"},
        {"icon_ad", "ondemand_video"},   {"icon_lock", "lock"},            {"icon_time", "access_time"},
        {"icon_moves", "swap_horiz"},    {"icon_gift", "card_giftcard"},   {"icon_star", "star"},
        {"icon_auto_collect", "flash_on"}, {"icon_stock_recycle", "refresh"}, {"icon_previous", "chevron_left"},
        {"icon_next", "chevron_right"},
    };
    // The painters keep these glyph pointers after the local table is gone, which works because
    // they point to string literals.
    for (const auto& [name, glyph] : icons)
        list.push_back({name, 128, 128, Icon(glyph, white)});
    // Looks each prop up by name, so the grey picture shares its glyph with the white one. A prop
    // name that is not in the table adds no picture and raises no error.
    for (const char* prop : {"icon_magic_wand", "icon_hint", "icon_undo"})
        for (const auto& [name, glyph] : icons)
            if (std::string(name) == prop)
                list.push_back({std::string(prop) + "_disable", 128, 128, Icon(glyph, grey)});
    return list;
}

JobResult BakeCommonUi(const BakeSources& sources)
{
    Atlas atlas(CommonUiAtlas);
    // The list holds just descriptions; the drawing happens here, one picture at a time.
    for (const UiPicture& p : Pictures())
        atlas.Add(p.name, Render(p));
    return Finish(atlas, sources);
}

// Here `day` counts from 0 and the badge shows day + 1. The rays are painted first so the disc
// covers their centre.
void WelcomeDay(cairo_t* cr, double w, double h, int day)
{
    Rays(cr, w, h);
    const double r = w * 0.36;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * Pi);
    // The gradient spans the disc instead of the whole picture, so the disc shows its full colour
    // range. At 360 pixels the radius is 129.6 and the gradient runs from about 50 to 310.
    SetVerticalGradient(cr, h / 2 - r, h / 2 + r, Hex(0xFFB74D), Hex(0xE65100));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFF3E0));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    SetColor(cr, Hex(0xFFFFFF));
    DrawTextCentred(cr, FontKind::Bold, 40, "DAY", w / 2, h / 2 - r * 0.5);
    DrawTextCentred(cr, FontKind::Bold, 110, std::to_string(day + 1), w / 2, h / 2 + r * 0.15);
    // Stars for the length of the run, up to five, so a long run looks richer.
    const int stars = std::min(5, day / 2 + 1);
    // Days 0 and 1 get one star, day 4 gets three, and day 8 onwards gets five. The row is
    // centred: three stars sit at -34, 0 and 34, and two at -17 and 17, which needs the division
    // by 2.0 and not by 2.
    for (int i = 0; i < stars; ++i) {
        StarPath(cr, w / 2 + (i - (stars - 1) / 2.0) * 34, h / 2 + r * 0.72, 14, 6);
        SetColor(cr, Hex(0xFFF176));
        cairo_fill(cr);
    }
}

JobResult BakeWelcome(const BakeSources& sources)
{
    Atlas atlas(WelcomeAtlas);
    // Makes eleven badges, named from 0 to 10 and showing the numbers 1 to 11. Code that picks one
    // by a longer run has to cap the day at 10.
    for (int day = 0; day <= 10; ++day)
        atlas.Add("welcome_day_" + std::to_string(day),
                  Render({"", 360, 360, [day](cairo_t* cr, double w, double h) { WelcomeDay(cr, w, h, day); }}));
    return Finish(atlas, sources);
}

}  // namespace

BakeJob CommonUiJob() { return AtlasJob(CommonUiAtlas, BakeCommonUi); }
BakeJob WelcomeJob() { return AtlasJob(WelcomeAtlas, BakeWelcome); }
