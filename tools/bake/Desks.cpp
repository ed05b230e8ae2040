/*
 * Paints twelve card-table backgrounds with cairo and wraps each one in a bake job. A design row
 * gives a desk two gradient colours and a texture; DrawDesk paints the gradient first, then one
 * texture function draws over it, the random ones fed by a noise source seeded from the desk's id.
 * BakeDesk makes the thumbnail from the finished surface before moving that surface into an atlas.
 * The texture functions expect an empty current path and end in a fill or stroke that empties it
 * again; Bat only adds to the path and leaves the fill to its caller.
 */
#include "Desks.h"

#include "Paint.h"
#include "Thumbnails.h"

#include "deal/CardTypes.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double W = DeskPixelWidth, H = DeskPixelHeight;
constexpr double Pi = std::numbers::pi;

enum class Texture { Felt, Wood, Lines, Bokeh, Stars, Hexagons, Halloween, Snow };

struct DeskDesign {
    CardDesk id;
    Rgb centre, edge;
    Texture texture;
};

const std::array<DeskDesign, 12> Designs = {{
    {CardDesk::desk_bg_1, Hex(0x2E8B57), Hex(0x0B4D2C), Texture::Felt},
    {CardDesk::desk_bg_3, Hex(0x2D6CB5), Hex(0x0C2A55), Texture::Felt},
    {CardDesk::desk_bg_5, Hex(0xA8323E), Hex(0x4A0F18), Texture::Felt},
    {CardDesk::desk_bg_6, Hex(0x7B4FB8), Hex(0x2A1248), Texture::Lines},
    {CardDesk::desk_bg_7, Hex(0x1F9E9A), Hex(0x0A3F44), Texture::Hexagons},
    {CardDesk::desk_bg_8, Hex(0x9A6434), Hex(0x4A2C14), Texture::Wood},
    {CardDesk::desk_bg_9, Hex(0x4A5563), Hex(0x1B2029), Texture::Lines},
    {CardDesk::desk_bg_10, Hex(0xE58A5C), Hex(0x6E2F5E), Texture::Bokeh},
    {CardDesk::desk_bg_11, Hex(0x1F3156), Hex(0x070B18), Texture::Stars},
    {CardDesk::desk_bg_12, Hex(0x7CC4AE), Hex(0x2F7A68), Texture::Hexagons},
    {CardDesk::desk_bg_Halloween, Hex(0x5A2D6E), Hex(0x150820), Texture::Halloween},
    {CardDesk::desk_bg_xmas, Hex(0xA3212C), Hex(0x3A0A10), Texture::Snow},
}};

void Felt(cairo_t* cr, Noise& noise)
{
    // Fine fibres: short strokes too faint to see one by one, enough to break up the gradient.
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 9000; ++i) {
        // Half a turn of angles covers every slant, since a stroke looks the same from either end.
        const double x = noise.Range(0, W), y = noise.Range(0, H), a = noise.Range(0, Pi);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + std::cos(a) * 7, y + std::sin(a) * 7);
    }
    // All the fibres are one path stroked once, so where they cross the faint white does not add
    // up.
    SetColor(cr, Hex(0xFFFFFF, 0.035));
    cairo_stroke(cr);
}

void Wood(cairo_t* cr, Noise& noise)
{
    // Planks are 180 pixels wide, six across the 1080, each starting with a dark 3-pixel seam.
    // Grain lines start 12 to 170 pixels into the plank and sway by 5, so they stay between 7 and
    // 175 and never touch a seam.
    for (double x = 0; x < W; x += 180) {
        cairo_rectangle(cr, x, 0, 3, H);
        SetColor(cr, Hex(0x000000, 0.35));
        cairo_fill(cr);
        for (int i = 0; i < 14; ++i) {
            const double gx = x + noise.Range(12, 170), phase = noise.Range(0, 2 * Pi);
            cairo_move_to(cr, gx, 0);
            // 1920 is a multiple of 24, so the last point lands exactly on the bottom edge.
            for (double y = 0; y <= H; y += 24)
                cairo_line_to(cr, gx + 5 * std::sin(y / 160 + phase), y);
        }
        SetColor(cr, Hex(0x2A1406, 0.18));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

void Lines(cairo_t* cr)
{
    // Each line falls at 45 degrees and moves right by H on its way down, so the starts must begin
    // at -H to cover the lower left: the line from x = -1920 reaches x = 0 at the bottom.
    for (double d = -H; d < W; d += 22) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + H, H);
    }
    SetColor(cr, Hex(0xFFFFFF, 0.04));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void Bokeh(cairo_t* cr, Noise& noise)
{
    for (int i = 0; i < 40; ++i) {
        const double x = noise.Range(0, W), y = noise.Range(0, H), r = noise.Range(30, 140);
        // The gradient and the circle share a radius, so each disc fades to nothing at its rim.
        // Discs are filled one at a time, which lets overlapping ones brighten each other.
        SetRadialGradient(cr, x, y, r, Hex(0xFFF3E0, noise.Range(0.05, 0.16)), Hex(0xFFF3E0, 0));
        cairo_arc(cr, x, y, r, 0, 2 * Pi);
        cairo_fill(cr);
    }
}

void Stars(cairo_t* cr, Noise& noise, int count)
{
    for (int i = 0; i < count; ++i) {
        const double x = noise.Range(0, W), y = noise.Range(0, H), r = noise.Range(1, 3.5);
        cairo_arc(cr, x, y, r, 0, 2 * Pi);
        // Every star has its own opacity, so each needs its own fill.
        SetColor(cr, Hex(0xFFFFFF, noise.Range(0.3, 0.9)));
        cairo_fill(cr);
    }
}

void Hexagons(cairo_t* cr)
{
    // Pointy-top hexagons with corner radius 70 are about 121 wide, and rows sit 105 apart.
    // Shifting odd rows by half a width makes neighbours share edges.
    constexpr double r = 70, dx = r * 1.7320508, dy = r * 1.5;
    for (int row = 0; row * dy < H + r; ++row)
        for (double x = (row % 2) * dx / 2; x < W + dx; x += dx) {
            const double y = row * dy;
            // Without a new sub-path the first cairo_line_to would draw a line from the previous
            // hexagon.
            cairo_new_sub_path(cr);
            for (int k = 0; k < 6; ++k)
                cairo_line_to(cr, x + r * std::cos(Pi / 6 + k * Pi / 3), y + r * std::sin(Pi / 6 + k * Pi / 3));
            cairo_close_path(cr);
        }
    // One stroke for the whole grid keeps shared edges, which are in the path twice, as faint as
    // the others.
    SetColor(cr, Hex(0xFFFFFF, 0.06));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// Adds one bat outline to the path, starting at the top of the body at (x, y), with wing tips s to
// either side. The right half mirrors the left, so a change to one curve needs the same change in
// its partner.
void Bat(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x - s * 0.3, y - s * 0.4, x - s * 0.8, y - s * 0.3, x - s, y);
    cairo_curve_to(cr, x - s * 0.7, y - s * 0.05, x - s * 0.5, y + s * 0.15, x - s * 0.3, y + s * 0.1);
    cairo_curve_to(cr, x - s * 0.15, y + s * 0.3, x + s * 0.15, y + s * 0.3, x + s * 0.3, y + s * 0.1);
    cairo_curve_to(cr, x + s * 0.5, y + s * 0.15, x + s * 0.7, y - s * 0.05, x + s, y);
    cairo_curve_to(cr, x + s * 0.8, y - s * 0.3, x + s * 0.3, y - s * 0.4, x, y);
    cairo_close_path(cr);
}

void Halloween(cairo_t* cr, Noise& noise)
{
    // The stars go first so that the moon, bats and hills cover them.
    Stars(cr, noise, 160);
    // The moon and its bats keep to the open felt above the hills: in the top rows the waste and
    // the stock would cover them, in the middle the columns.
    const double moonX = W * 0.72, moonY = H * 0.7;
    SetRadialGradient(cr, moonX, moonY, 260, Hex(0xFFE9A8, 0.5), Hex(0xFFE9A8, 0));
    cairo_arc(cr, moonX, moonY, 260, 0, 2 * Pi);
    cairo_fill(cr);
    cairo_arc(cr, moonX, moonY, 110, 0, 2 * Pi);
    SetColor(cr, Hex(0xFFE9A8));
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i)
        Bat(cr, noise.Range(80, W - 80), noise.Range(H * 0.55, H * 0.82), noise.Range(30, 60));
    // The bats share one fill, so overlapping ones merge into a single silhouette instead of
    // darkening.
    SetColor(cr, Hex(0x120616, 0.85));
    cairo_fill(cr);
    // Hills along the bottom edge, below the table's cards.
    cairo_move_to(cr, 0, H);
    // One and a half sine waves across the width. The ridge is 150 pixels above the bottom at x =
    // 0, 200 at x = 180 and 100 at x = 540.
    for (double x = 0; x <= W; x += 20)
        cairo_line_to(cr, x, H - 150 - 50 * std::sin(x / W * 3 * Pi));
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x120616));
    cairo_fill(cr);
}

void Snow(cairo_t* cr, Noise& noise)
{
    // SnowflakeStroke uses the context's cap and width as they are, so both are set out here; the
    // width follows the radius to keep small flakes delicate.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 60; ++i) {
        const double r = noise.Range(10, 34);
        SetColor(cr, Hex(0xFFFFFF, noise.Range(0.12, 0.35)));
        cairo_set_line_width(cr, r * 0.14);
        SnowflakeStroke(cr, noise.Range(0, W), noise.Range(0, H), r);
    }
    // The snow bank is drawn after the flakes and is slightly translucent, so flakes behind it
    // show through faintly. Its top stays 80 to 140 pixels above the bottom edge.
    cairo_move_to(cr, 0, H);
    for (double x = 0; x <= W; x += 20)
        cairo_line_to(cr, x, H - 110 - 30 * std::sin(x / W * 2 * Pi + 1));
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xF4F8FB, 0.92));
    cairo_fill(cr);
}

Surface DrawDesk(const DeskDesign& d)
{
    Surface desk = NewSurface(DeskPixelWidth, DeskPixelHeight);
    Context ctx = Draw(desk);
    cairo_t* cr = ctx.get();
    // A light pool at the middle of the table, darkening toward the edges.
    SetRadialGradient(cr, W / 2, H * 0.42, H * 0.75, d.centre, d.edge);
    // The bottom corners are about 1238 pixels from the gradient's centre and the radius is 1440,
    // so even there the colour is only about 86 percent of the way to the edge colour.
    cairo_paint(cr);
    // The seed depends only on the id, so a desk looks the same in every bake. Renumbering the
    // ids, or adding a noise call ahead of others, rearranges the texture.
    Noise noise(std::uint32_t(d.id) + 11);
    switch (d.texture) {
    case Texture::Felt: Felt(cr, noise); break;
    case Texture::Wood: Wood(cr, noise); break;
    case Texture::Lines: Lines(cr); break;
    case Texture::Bokeh: Bokeh(cr, noise); break;
    case Texture::Stars: Stars(cr, noise, 420); break;
    case Texture::Hexagons: Hexagons(cr); break;
    case Texture::Halloween: Halloween(cr, noise); break;
    case Texture::Snow: Snow(cr, noise); break;
    }
    return desk;
}

JobResult BakeDesk(const DeskDesign& d, const BakeSources& sources)
{
    const std::string name(CardDeskNames[size_t(d.id)]);
    Surface desk = DrawDesk(d);
    std::vector<Thumbnail> thumbs;
    // The thumbnail has to be made before the surface is moved into the atlas below.
    thumbs.push_back({name, DeskThumbnail(desk)});
    Atlas atlas(name);
    atlas.Add(name, std::move(desk));
    return Finish(atlas, sources, std::move(thumbs));
}

}  // namespace

std::vector<BakeJob> DeskJobs()
{
    std::vector<BakeJob> jobs;
    // The job captures the row by reference, which holds after this function returns because
    // Designs has static storage.
    for (const DeskDesign& d : Designs)
        jobs.push_back(AtlasJob(std::string(CardDeskNames[size_t(d.id)]),
                                [&d](const BakeSources& sources) { return BakeDesk(d, sources); }));
    return jobs;
}
