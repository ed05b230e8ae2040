/*
 * Draws six small effect figures, each pairing a kind with a sprite name and a base colour.
 * DrawParticle picks the figure by kind and scales its parts from half the requested size, so it
 * works at any resolution. It expects an empty path and may leave the source, line width and line
 * cap changed.
 */
#include "Particles.h"

#include <cmath>
#include <numbers>

const std::array<ParticleInfo, 6>& EffectParticles()
{
    static const std::array<ParticleInfo, 6> particles = {{
        {ParticleKind::Spark, "fx_spark", Hex(0xFFD54F)},
        {ParticleKind::Snow, "fx_snow", Hex(0xE3F2FD)},
        {ParticleKind::Heart, "fx_heart", Hex(0xFF5C8A)},
        {ParticleKind::Bubble, "fx_bubble", Hex(0x80DEEA)},
        {ParticleKind::Flower, "fx_flower", Hex(0xFFB74D)},
        {ParticleKind::Flame, "fx_flame", Hex(0xFF7043)},
    }};
    return particles;
}

namespace {

// The glow reaches zero opacity exactly at the circle's edge, so no rim shows.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c)
{
    SetRadialGradient(cr, cx, cy, r, c.Alpha(0.55), c.Alpha(0));
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
}

void Flower(cairo_t* cr, double cx, double cy, double r, Rgb c)
{
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * std::numbers::pi / 5;
        cairo_arc(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5, r * 0.38, 0, 2 * std::numbers::pi);
        SetColor(cr, c);
        cairo_fill(cr);
    }
    // The centre is painted last to cover the inner ends of the petals, which reach out to 0.88 r.
    cairo_arc(cr, cx, cy, r * 0.25, 0, 2 * std::numbers::pi);
    SetColor(cr, Hex(0xFFF59D));
    cairo_fill(cr);
}

void Flame(cairo_t* cr, double cx, double cy, double r, Rgb c)
{
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + r * 0.9, cy - r * 0.1, cx + r * 0.7, cy + r, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.7, cy + r, cx - r * 0.9, cy - r * 0.1, cx, cy - r);
    // The bright spot sits low in the flame. The tip is 1.4 r away from it, beyond the gradient's
    // radius, and so has the plain colour c.
    SetRadialGradient(cr, cx, cy + r * 0.4, r, Hex(0xFFF176), c);
    cairo_fill(cr);
}

}  // namespace

void DrawParticle(cairo_t* cr, const ParticleInfo& p, double cx, double cy, double size)
{
    const double r = size / 2;
    switch (p.kind) {
    case ParticleKind::Spark:
        Glow(cr, cx, cy, r, p.color);
        StarPath(cr, cx, cy, r * 0.8, r * 0.3);
        SetColor(cr, p.color.Shade(0.4));
        cairo_fill(cr);
        break;
    case ParticleKind::Snow:
        SetColor(cr, p.color);
        cairo_set_line_width(cr, size * 0.08);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Arms of 0.9 r plus a round cap of 0.08 r end at 0.98 r, just inside the requested size.
        SnowflakeStroke(cr, cx, cy, r * 0.9);
        break;
    case ParticleKind::Heart:
        SuitPath(cr, SuitShape::Heart, cx, cy, size * 0.9);
        SetColor(cr, p.color);
        cairo_fill(cr);
        break;
    case ParticleKind::Bubble:
        cairo_arc(cr, cx, cy, r * 0.85, 0, 2 * std::numbers::pi);
        SetRadialGradient(cr, cx - r * 0.3, cy - r * 0.3, r * 1.2, Hex(0xFFFFFF, 0.9), p.color.Alpha(0.35));
        // Preserving the path lets the same circle be stroked as the rim below.
        cairo_fill_preserve(cr);
        SetColor(cr, p.color.Shade(0.3));
        cairo_set_line_width(cr, size * 0.05);
        cairo_stroke(cr);
        break;
    case ParticleKind::Flower: Flower(cr, cx, cy, r * 0.95, p.color); break;
    case ParticleKind::Flame: Flame(cr, cx, cy, r * 0.9, p.color); break;
    }
}
