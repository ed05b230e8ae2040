#pragma once
// The part of an image its fill amount keeps, as triangles in the image's own unit square
// (u from its left edge to its right, v from its bottom edge to its top). The renderer maps
// each point both onto the drawn corners and into the sprite's pixels, so a horizontal or
// vertical fill clips the picture and a radial fill cuts it as a pie, whatever the rotation.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Renderer.h"

namespace app {

struct FillTriangle {
    engine::Vec2 a, b, c;
};

struct FillShape {
    engine::FillMethod method = engine::FillMethod::Horizontal;
    float amount = 1;
    int origin = 0;
    bool clockwise = true;
};

// Empty for an amount of 0 (or less); the whole square, as two triangles, for 1 (or more).
[[nodiscard]] std::vector<FillTriangle> FillTriangles(const FillShape& shape);

// A point of the unit square on a parallelogram given by the corners bottom-left, top-left,
// top-right, bottom-right (the bottom-right one follows from the other three).
[[nodiscard]] engine::Vec2 MapUnitPoint(engine::Vec2 unit, const engine::Corners& corners);

}  // namespace app
