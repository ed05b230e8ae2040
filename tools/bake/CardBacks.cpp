/*
 * Draws the card backs from a table of designs and packs them into one atlas. A row either names a
 * deck file, whose own back is rendered, or gives a pattern, two colours and an emblem, which are
 * painted in layers: frame, gradient field, pattern, emblem, outline. All drawing is in card
 * pixels, 288 by 400, and each finished picture is scaled down before it is added. The pattern
 * functions only build and paint a path; colour and clipping are set by their caller.
 */
#include "CardBacks.h"

#include "CardFaces.h"
#include "DeckCards.h"

#include "deal/CardTypes.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double W = CardPixelWidth, H = CardPixelHeight;
constexpr double Pi = std::numbers::pi;

enum class Pattern { Lattice, Stripes, Dots, Rings, Suits, Stars, Waves, Deck };
enum class Emblem { None, Suit, Crown, Pumpkin, Tree, Holly, Compass, Mountains };

// For Pattern::Deck only id and deck are used; the colours stay empty.
struct BackDesign {
    CardBackGround id;
    Pattern pattern;
    Rgb base, ink;
    Emblem emblem = Emblem::None;
    const char* deck = nullptr;  // for Pattern::Deck, the deck file
};

// The id gives the sprite its name, but the position picks the shape for Emblem::Suit:
// card_back_17 sits at index 13 and gets shape 13 % 4 = 1. Inserting or moving a row changes the
// suits of the rows that shift.
const std::array<BackDesign, 22> Designs = {{
    {CardBackGround::card_back_1, Pattern::Lattice, Hex(0x1E4FA0), Hex(0x4F80D0), Emblem::Suit},
    {CardBackGround::card_back_2, Pattern::Lattice, Hex(0xB3262E), Hex(0xE05A5F), Emblem::Suit},
    {CardBackGround::card_back_3, Pattern::Stripes, Hex(0x2E7D4F), Hex(0x4FA874)},
    {CardBackGround::card_back_4, Pattern::Dots, Hex(0x6A3FA0), Hex(0x9C74D0)},
    {CardBackGround::card_back_5, Pattern::Rings, Hex(0x0F7C80), Hex(0x3FB0B0)},
    {CardBackGround::card_back_7, Pattern::Suits, Hex(0x243B6B), Hex(0x4A64A0)},
    {CardBackGround::card_back_9, Pattern::Stars, Hex(0x1A2340), Hex(0xF2D27A)},
    {CardBackGround::card_back_10, Pattern::Waves, Hex(0x2A6FB0), Hex(0x68A8E0)},
    {CardBackGround::card_back_11, Pattern::Stripes, Hex(0xD9682B), Hex(0xF0945A), Emblem::Suit},
    {CardBackGround::card_back_13, Pattern::Deck, {}, {}, Emblem::None, "svg-standard/standard.svgz"},
    {CardBackGround::card_back_14, Pattern::Deck, {}, {}, Emblem::None, "svg-jolly-royal/jolly-royal.svgz"},
    {CardBackGround::card_back_15, Pattern::Deck, {}, {}, Emblem::None, "svg-penguins/penguins.svgz"},
    {CardBackGround::card_back_16, Pattern::Deck, {}, {}, Emblem::None, "svg-ancient-egyptians/Ancient_Egyptians.svgz"},
    {CardBackGround::card_back_17, Pattern::Dots, Hex(0xC2407A), Hex(0xE57BA8), Emblem::Suit},
    {CardBackGround::card_back_18, Pattern::Suits, Hex(0x1F6B45), Hex(0x3E9367)},
    {CardBackGround::card_back_Halloween, Pattern::Stars, Hex(0x3A1F4F), Hex(0xFF9A3C), Emblem::Pumpkin},
    {CardBackGround::card_back_journey, Pattern::Lattice, Hex(0xC8A66A), Hex(0xE2C78E), Emblem::Compass},
    {CardBackGround::card_back_journey_2, Pattern::Waves, Hex(0x3B6E9C), Hex(0x6C9CC8), Emblem::Mountains},
    {CardBackGround::card_back_merry, Pattern::Dots, Hex(0x1E6B3A), Hex(0xFFFFFF), Emblem::Holly},
    {CardBackGround::card_back_vip1, Pattern::Lattice, Hex(0x1A1A1E), Hex(0x6B5A2A), Emblem::Crown},
    {CardBackGround::card_back_vip2, Pattern::Rings, Hex(0x4A237A), Hex(0x7C4FB0), Emblem::Crown},
    {CardBackGround::card_back_Xmas, Pattern::Stars, Hex(0xB3202A), Hex(0xFFFFFF), Emblem::Tree},
}};

// The inner field the pattern fills, inside a light frame.
constexpr double Inset = 16;

// From each start on the top edge one line runs down to the right and one down to the left, both
// at 45 degrees. The starts reach H beyond both sides so that the lower corners are covered: the
// line from -400 ends at x = 0 on the bottom edge.
void PatternLattice(cairo_t* cr)
{
    for (double d = -H; d < W + H; d += 28) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + H, H);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - H, H);
    }
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Slanted bands 18 wide, repeated every 36, so band and gap are equal. Starting at -H fills the
// lower left, where bands enter from the side.
void PatternStripes(cairo_t* cr)
{
    for (double d = -H; d < W + H; d += 36) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + 18, 0);
        cairo_line_to(cr, d + 18 + H, H);
        cairo_line_to(cr, d + H, H);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
}

void PatternDots(cairo_t* cr)
{
    for (int row = 0; row * 26 < H; ++row)
        for (double x = (row % 2) * 13; x < W; x += 26) {
            // Without a new sub-path, cairo_arc would join each dot to the one before with a line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, row * 26.0, 6, 0, 2 * Pi);
        }
    cairo_fill(cr);
}

// Rings are 22 apart and 7 thick, leaving gaps of 15. Radii run past the corners, about 246 from
// the centre, and the caller's clip cuts off the excess.
void PatternRings(cairo_t* cr)
{
    for (double r = 12; r < H; r += 22) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, W / 2, H / 2, r, 0, 2 * Pi);
    }
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

void PatternSuits(cairo_t* cr)
{
    // Counts on across rows. A row holds 7 suits, so the second starts with shape 7 % 4 = 3 and
    // the columns do not repeat one suit. Every other row is also shifted by 20, half the spacing.
    int i = 0;
    for (double y = 20; y < H; y += 40)
        for (double x = 20 + (int(y / 40) % 2) * 20; x < W; x += 40)
            SuitPath(cr, SuitShape(i++ % 4), x, y, 22);
    cairo_fill(cr);
}

void PatternStars(cairo_t* cr)
{
    Noise noise(7);
    for (int i = 0; i < 46; ++i) {
        // Kept in a variable because the inner radius follows the outer one: 10 gives 4.2.
        const double r = noise.Range(4, 11);
        StarPath(cr, noise.Range(0, W), noise.Range(0, H), r, r * 0.42, noise.Range(0, Pi));
    }
    cairo_fill(cr);
}

// Each line makes two full sine waves across the card, swinging 8 up and down. All share one
// phase, so they stay 26 apart and never cross.
void PatternWaves(cairo_t* cr)
{
    for (double y = 0; y < H + 30; y += 26) {
        cairo_move_to(cr, 0, y);
        for (double x = 0; x <= W; x += 8)
            cairo_line_to(cr, x, y + 8 * std::sin(x / W * 4 * Pi));
    }
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void DrawPattern(cairo_t* cr, Pattern pattern)
{
    switch (pattern) {
    case Pattern::Lattice: PatternLattice(cr); break;
    case Pattern::Stripes: PatternStripes(cr); break;
    case Pattern::Dots: PatternDots(cr); break;
    case Pattern::Rings: PatternRings(cr); break;
    case Pattern::Suits: PatternSuits(cr); break;
    case Pattern::Stars: PatternStars(cr); break;
    case Pattern::Waves: PatternWaves(cr); break;
    // Never drawn here: BakeBacks renders these rows from their deck file.
    case Pattern::Deck: break;
    }
}

// Expects an empty current path, or the arc would begin with a line from the leftover point. The
// patterns leave none, as each ends in a fill or stroke that consumes its path.
void EmblemDisc(cairo_t* cr, const BackDesign& d, double r)
{
    cairo_arc(cr, W / 2, H / 2, r, 0, 2 * Pi);
    SetColor(cr, d.base.Shade(-0.25));
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xFFFFFF, 0.85));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void EmblemPumpkin(cairo_t* cr)
{
    const double cx = W / 2, cy = H / 2 + 10;
    // The middle lobe comes last so that it lies over the two darker side ones.
    for (double dx : {-34.0, 34.0, 0.0}) {
        cairo_save(cr);
        cairo_translate(cr, cx + dx, cy);
        cairo_scale(cr, 1, 1.1);
        cairo_arc(cr, 0, 0, 48, 0, 2 * Pi);
        // Restoring before the fill drops the scale but not the path, which keeps its stretched
        // shape, 48 across and 52.8 down from the centre.
        cairo_restore(cr);
        SetColor(cr, dx == 0 ? Hex(0xFF8F1F) : Hex(0xE8700E));
        cairo_fill(cr);
    }
    RoundedRect(cr, cx - 7, cy - 78, 14, 28, 5);
    SetColor(cr, Hex(0x4E7D2A));
    cairo_fill(cr);
    SetColor(cr, Hex(0x2A1233));
    // Two mirrored eyes and the mouth below collect in one path and are filled together.
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, cx + side * 30, cy - 20);
        cairo_line_to(cr, cx + side * 12, cy - 2);
        cairo_line_to(cr, cx + side * 40, cy - 2);
        cairo_close_path(cr);
    }
    cairo_move_to(cr, cx - 36, cy + 18);
    cairo_line_to(cr, cx + 36, cy + 18);
    cairo_line_to(cr, cx + 20, cy + 36);
    cairo_line_to(cr, cx - 20, cy + 36);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void EmblemTree(cairo_t* cr)
{
    const double cx = W / 2, top = H / 2 - 90;
    // Tiers are 70 tall but only 42 apart, so they overlap by 28. The last one ends at top + 154,
    // which is where the trunk starts.
    for (int tier = 0; tier < 3; ++tier) {
        const double y = top + tier * 42, half = 36 + tier * 20;
        cairo_move_to(cr, cx, y);
        cairo_line_to(cr, cx + half, y + 70);
        cairo_line_to(cr, cx - half, y + 70);
        cairo_close_path(cr);
    }
    SetColor(cr, Hex(0x1F7A3A));
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 12, top + 154, 24, 26);
    SetColor(cr, Hex(0x6D4C2F));
    cairo_fill(cr);
    StarPath(cr, cx, top - 4, 20, 8);
    SetColor(cr, Hex(0xFFD54F));
    cairo_fill(cr);
}

void EmblemHolly(cairo_t* cr)
{
    const double cx = W / 2, cy = H / 2;
    // The transforms apply to the arc in reverse: it is flattened to 120 by 54 with its centre
    // 31.5 above the origin, then tilted, then moved to the middle of the card.
    for (double a : {-0.5, 0.5}) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, 0, -70, 60, 0, 2 * Pi);
        cairo_restore(cr);
        SetColor(cr, Hex(0x2E9E4F));
        cairo_fill(cr);
    }
    for (double dx : {-14.0, 14.0, 0.0}) {
        cairo_arc(cr, cx + dx, cy + (dx == 0 ? -10 : 6), 15, 0, 2 * Pi);
        SetColor(cr, Hex(0xD32F2F));
        cairo_fill(cr);
    }
}

void EmblemCompass(cairo_t* cr, const BackDesign& d)
{
    EmblemDisc(cr, d, 70);
    const double cx = W / 2, cy = H / 2;
    for (int i = 0; i < 4; ++i) {
        const double a = i * Pi / 2;
        cairo_move_to(cr, cx + std::cos(a) * 62, cy + std::sin(a) * 62);
        cairo_line_to(cr, cx + std::cos(a + Pi / 2) * 14, cy + std::sin(a + Pi / 2) * 14);
        cairo_line_to(cr, cx + std::cos(a - Pi / 2) * 14, cy + std::sin(a - Pi / 2) * 14);
        cairo_close_path(cr);
        // Index 3 is the angle 3 * Pi / 2, which points up because y grows downwards, so the red
        // needle is the top one.
        SetColor(cr, i == 3 ? Hex(0xC62828) : Hex(0xFFF8E1));
        cairo_fill(cr);
    }
}

// One outline with two peaks, at y = 140 and 160. The disc above ends at y = 132, clear of both.
void EmblemMountains(cairo_t* cr)
{
    const double base = H / 2 + 60;
    cairo_move_to(cr, W / 2 - 110, base);
    cairo_line_to(cr, W / 2 - 30, base - 120);
    cairo_line_to(cr, W / 2 + 10, base - 70);
    cairo_line_to(cr, W / 2 + 50, base - 100);
    cairo_line_to(cr, W / 2 + 110, base);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xE8F1F8));
    cairo_fill(cr);
    cairo_arc(cr, W / 2 + 60, base - 150, 22, 0, 2 * Pi);
    SetColor(cr, Hex(0xFFD54F));
    cairo_fill(cr);
}

void DrawEmblem(cairo_t* cr, const BackDesign& d, int index)
{
    switch (d.emblem) {
    case Emblem::None: break;
    case Emblem::Suit:
        EmblemDisc(cr, d, 56);
        SuitPath(cr, SuitShape(index % 4), W / 2, H / 2, 62);
        SetColor(cr, Hex(0xFFFFFF, 0.92));
        cairo_fill(cr);
        break;
    case Emblem::Crown:
        EmblemDisc(cr, d, 66);
        CrownPath(cr, W / 2 - 44, H / 2 - 30, 88, 60);
        SetColor(cr, Hex(0xF2C94C));
        cairo_fill(cr);
        break;
    case Emblem::Pumpkin: EmblemPumpkin(cr); break;
    case Emblem::Tree: EmblemTree(cr); break;
    case Emblem::Holly: EmblemHolly(cr); break;
    case Emblem::Compass: EmblemCompass(cr, d); break;
    case Emblem::Mountains: EmblemMountains(cr); break;
    }
}

Surface DrawBack(const BackDesign& d, int index)
{
    Surface back = NewSurface(CardPixelWidth, CardPixelHeight);
    Context ctx = Draw(back);
    cairo_t* cr = ctx.get();
    CardOutlinePath(cr, 1);
    SetColor(cr, Hex(0xFAFAF7));
    cairo_fill(cr);
    // This path serves twice: it is filled with the gradient, then becomes the clip that keeps the
    // pattern off the frame.
    RoundedRect(cr, Inset, Inset, W - 2 * Inset, H - 2 * Inset, 12);
    SetVerticalGradient(cr, 0, H, d.base.Shade(0.12), d.base.Shade(-0.15));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    SetColor(cr, d.ink.Alpha(0.55));
    DrawPattern(cr, d.pattern);
    // Lifts the clip, so the emblem is drawn without it.
    cairo_restore(cr);
    DrawEmblem(cr, d, index);
    CardOutlinePath(cr, 1);
    SetColor(cr, Hex(0x9E9E9E, 0.8));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    return back;
}

JobResult BakeBacks(const BakeSources& sources)
{
    Atlas atlas(CardBackAtlas);
    for (size_t i = 0; i < Designs.size(); ++i) {
        const BackDesign& d = Designs[i];
        const std::string name(CardBackGroundNames[size_t(d.id)]);
        // The deck is opened for this one picture and closed again; a failure to read it ends the
        // whole job.
        if (d.pattern == Pattern::Deck)
            atlas.Add(name, ShippedCard(DeckCards(sources.decks / d.deck).Render("back", CardPixelWidth, CardPixelHeight)));
        else
            atlas.Add(name, ShippedCard(DrawBack(d, int(i))));
    }
    return Finish(atlas, sources);
}

}  // namespace

BakeJob CardBacksJob() { return AtlasJob(CardBackAtlas, BakeBacks); }
