#pragma once
// Small drawing vocabulary shared by every picture of the bake: colours, rounded boxes,
// gradients, the four suit shapes, stars and the other simple figures.
#include <cairo.h>

#include <cstdint>

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
    [[nodiscard]] Rgb Alpha(double alpha) const { return {r, g, b, alpha}; }
    // Mixes toward white (t > 0) or black (t < 0) by |t|.
    [[nodiscard]] Rgb Shade(double t) const;
};
// 0xRRGGBB.
[[nodiscard]] Rgb Hex(std::uint32_t rgb, double alpha = 1);

void SetColor(cairo_t* cr, Rgb c);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A vertical linear gradient from `top` to `bottom` over [y0, y1] as the source.
void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
// A radial gradient from `inner` at (cx, cy) to `outer` at `radius` as the source.
void SetRadialGradient(cairo_t* cr, double cx, double cy, double radius, Rgb inner, Rgb outer);

enum class SuitShape { Club, Heart, Diamond, Spade };
// The path of a suit symbol filling a box of `size` centred on (cx, cy).
void SuitPath(cairo_t* cr, SuitShape suit, double cx, double cy, double size);
// A five-pointed star path with outer radius r and inner radius ri.
void StarPath(cairo_t* cr, double cx, double cy, double r, double ri, double rotation = 0);
// A crown path filling the box (x, y, w, h).
void CrownPath(cairo_t* cr, double x, double y, double w, double h);
// A snowflake of six strokes (stroked with the current line width).
void SnowflakeStroke(cairo_t* cr, double cx, double cy, double r);

// A deterministic noise source, so every bake draws the same pictures.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
    [[nodiscard]] double Next();  // uniform in [0, 1)
    [[nodiscard]] double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint32_t state_;
};
