/*
 * Provides colour arithmetic, gradient sources, outlines and repeatable noise for cairo drawing.
 * The functions ending in Path, and RoundedRect, only add outlines, so the caller sets a source
 * and then fills or strokes; SnowflakeStroke strokes by itself. Gradients replace the context's
 * source and use the coordinates in force at that moment. Suits are built in a unit box and scaled
 * into place by SuitPath.
 */
#include "Paint.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

// Moves each channel the fraction |t| of the way to white or black and keeps alpha: 0.5 becomes
// 0.7 for t = 0.4 and 0.3 for t = -0.4. Channels stay within 0 to 1 as long as |t| is at most 1.
Rgb Rgb::Shade(double t) const
{
    const double target = t > 0 ? 1.0 : 0.0;
    const double k = std::abs(t);
    return {r + (target - r) * k, g + (target - g) * k, b + (target - b) * k, a};
}

Rgb Hex(std::uint32_t rgb, double alpha)
{
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

void SetColor(cairo_t* cr, Rgb c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // The radius is capped at half the shorter side, or the corner arcs would overlap: a 100 by 40
    // box asked for radius 30 gets 20.
    const double r = std::min(radius, std::min(w, h) / 2);
    constexpr double q = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -q, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, q);
    cairo_arc(cr, x + r, y + h - r, r, q, 2 * q);
    cairo_arc(cr, x + r, y + r, r, 2 * q, 3 * q);
    cairo_close_path(cr);
}

// Takes over the pattern p. The context holds its own reference once the source is set, so the one
// from creation is released here.
static void SetGradient(cairo_t* cr, cairo_pattern_t* p, Rgb a, Rgb b)
{
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom)
{
    SetGradient(cr, cairo_pattern_create_linear(0, y0, 0, y1), top, bottom);
}

// Beyond the radius cairo continues the outer colour, so painting a larger area leaves no gap.
void SetRadialGradient(cairo_t* cr, double cx, double cy, double radius, Rgb inner, Rgb outer)
{
    SetGradient(cr, cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius), inner, outer);
}

namespace {

// Suits are drawn in a unit box (-0.5..0.5, y down) and scaled into place.
void HeartUnit(cairo_t* cr)
{
    cairo_move_to(cr, 0, 0.46);
    cairo_curve_to(cr, -0.18, 0.28, -0.5, 0.06, -0.5, -0.18);
    cairo_curve_to(cr, -0.5, -0.38, -0.36, -0.48, -0.24, -0.48);
    cairo_curve_to(cr, -0.1, -0.48, -0.02, -0.38, 0, -0.28);
    cairo_curve_to(cr, 0.02, -0.38, 0.1, -0.48, 0.24, -0.48);
    cairo_curve_to(cr, 0.36, -0.48, 0.5, -0.38, 0.5, -0.18);
    cairo_curve_to(cr, 0.5, 0.06, 0.18, 0.28, 0, 0.46);
    cairo_close_path(cr);
}

// The diamond is full height but only 0.8 of the box wide.
void DiamondUnit(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.14, 0.4, 0);
    cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.3, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.14, -0.4, 0);
    cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.3, 0, -0.5);
    cairo_close_path(cr);
}

void StemUnit(cairo_t* cr)
{
    // Clockwise like the lobes, so the overlap fills under the non-zero winding rule.
    cairo_move_to(cr, -0.05, 0.12);
    cairo_line_to(cr, 0.05, 0.12);
    cairo_curve_to(cr, 0.06, 0.3, 0.12, 0.42, 0.24, 0.5);
    cairo_line_to(cr, -0.24, 0.5);
    cairo_curve_to(cr, -0.12, 0.42, -0.06, 0.3, -0.05, 0.12);
    cairo_close_path(cr);
}

void SpadeUnit(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.16, -0.3, 0.5, -0.12, 0.5, 0.1);
    cairo_curve_to(cr, 0.5, 0.28, 0.36, 0.36, 0.24, 0.36);
    cairo_curve_to(cr, 0.12, 0.36, 0.04, 0.3, 0, 0.22);
    cairo_curve_to(cr, -0.04, 0.3, -0.12, 0.36, -0.24, 0.36);
    cairo_curve_to(cr, -0.36, 0.36, -0.5, 0.28, -0.5, 0.1);
    cairo_curve_to(cr, -0.5, -0.12, -0.16, -0.3, 0, -0.5);
    cairo_close_path(cr);
    StemUnit(cr);
}

void ClubUnit(cairo_t* cr)
{
    // With this radius the top lobe reaches y = -0.485 and the side lobes x = -0.465 and 0.465,
    // just inside the unit box.
    constexpr double r = 0.215;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.27, r, 0, 2 * std::numbers::pi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.25, 0.08, r, 0, 2 * std::numbers::pi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.25, 0.08, r, 0, 2 * std::numbers::pi);
    // This block closes the gap between the three lobes. It runs clockwise like them, so the
    // overlaps stay filled.
    cairo_move_to(cr, -0.12, -0.1);
    cairo_line_to(cr, 0.12, -0.1);
    cairo_line_to(cr, 0.12, 0.14);
    cairo_line_to(cr, -0.12, 0.14);
    cairo_close_path(cr);
    StemUnit(cr);
}

}  // namespace

void SuitPath(cairo_t* cr, SuitShape suit, double cx, double cy, double size)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    switch (suit) {
    case SuitShape::Club: ClubUnit(cr); break;
    case SuitShape::Heart: HeartUnit(cr); break;
    case SuitShape::Diamond: DiamondUnit(cr); break;
    case SuitShape::Spade: SpadeUnit(cr); break;
    }
    // Restoring undoes the scale but keeps the path, so a later stroke by the caller has its line
    // width in the caller's units.
    cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double r, double ri, double rotation)
{
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between the outer and inner radius. The quarter
        // turn back puts the first tip straight up when rotation is 0.
        const double angle = rotation - std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double radius = i % 2 == 0 ? r : ri;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

// Runs clockwise from the bottom left over three points, the middle one touching the top. In a 100
// by 100 box the outer tips are at y = 25 and the dips at y = 58.
void CrownPath(cairo_t* cr, double x, double y, double w, double h)
{
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + h * 0.25);
    cairo_line_to(cr, x + w * 0.27, y + h * 0.58);
    cairo_line_to(cr, x + w * 0.5, y);
    cairo_line_to(cr, x + w * 0.73, y + h * 0.58);
    cairo_line_to(cr, x + w, y + h * 0.25);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
}

void SnowflakeStroke(cairo_t* cr, double cx, double cy, double r)
{
    for (int i = 0; i < 6; ++i) {
        const double a = i * std::numbers::pi / 3;
        const double dx = std::cos(a), dy = std::sin(a);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + dx * r, cy + dy * r);
        for (double side : {-1.0, 1.0}) {
            // Two twigs leave each arm at 0.55 of its length, turned 45 degrees to either side.
            // They reach about 0.76 r along the arm, so the arm tips set the flake's size.
            const double ba = a + side * std::numbers::pi / 4;
            cairo_move_to(cr, cx + dx * r * 0.55, cy + dy * r * 0.55);
            cairo_line_to(cr, cx + dx * r * 0.55 + std::cos(ba) * r * 0.3, cy + dy * r * 0.55 + std::sin(ba) * r * 0.3);
        }
    }
    // A single stroke for the whole flake keeps a translucent colour even where the arms meet.
    cairo_stroke(cr);
}

// A 32-bit xorshift step; the shifts and their order define the sequence, so changing them changes
// every picture that uses noise. A state of 0 would stay 0, which the constructor's + 1 prevents
// for seed 0. Dividing the top 24 bits by 2^24 keeps the result below 1: state 1 becomes 270369,
// which gives 1056 / 16777216.
double Noise::Next()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ >> 8) / double(1u << 24);
}
