#include "app/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {
namespace {

using engine::Vec2;

std::vector<FillTriangle> Quad(Vec2 min, Vec2 max) {
    const Vec2 bl = min, tl{min.x, max.y}, tr = max, br{max.x, min.y};
    return {{bl, tl, tr}, {bl, tr, br}};
}

std::vector<FillTriangle> LinearFill(const FillShape& shape) {
    const float f = shape.amount;
    const bool fromStart = shape.origin == 0;
    const float lo = fromStart ? 0.0f : 1.0f - f;
    const float hi = fromStart ? f : 1.0f;
    if (shape.method == engine::FillMethod::Horizontal) return Quad({lo, 0}, {hi, 1});
    return Quad({0, lo}, {1, hi});
}

// Where a ray from the centre at this angle leaves the unit square.
Vec2 SquareEdgePoint(float angle) {
    const Vec2 dir{std::cos(angle), std::sin(angle)};
    const float reach = 0.5f / std::max(std::abs(dir.x), std::abs(dir.y));
    return {0.5f + dir.x * reach, 0.5f + dir.y * reach};
}

std::vector<FillTriangle> RadialFill(const FillShape& shape) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float quarter = pi / 2;
    // Origins bottom, right, top, left as angles; clockwise on screen is a falling angle here
    // because v points up.
    const float start = -quarter + quarter * static_cast<float>(std::clamp(shape.origin, 0, 3));
    const float sweep = 2 * pi * shape.amount;
    const float sign = shape.clockwise ? -1.0f : 1.0f;

    // Break the sweep at every square corner it passes so that each piece is a true triangle.
    std::vector<float> steps{0};
    for (int k = 0; k < 4; ++k) {
        const float corner = pi / 4 + quarter * static_cast<float>(k);
        float offset = std::fmod(sign * (corner - start), 2 * pi);
        if (offset < 0) offset += 2 * pi;
        if (offset > 0 && offset < sweep) steps.push_back(offset);
    }
    steps.push_back(sweep);
    std::sort(steps.begin(), steps.end());

    std::vector<FillTriangle> triangles;
    const Vec2 centre{0.5f, 0.5f};
    for (std::size_t i = 1; i < steps.size(); ++i)
        triangles.push_back({centre, SquareEdgePoint(start + sign * steps[i - 1]),
                             SquareEdgePoint(start + sign * steps[i])});
    return triangles;
}

}  // namespace

std::vector<FillTriangle> FillTriangles(const FillShape& shape) {
    if (shape.amount <= 0) return {};
    if (shape.amount >= 1) return Quad({0, 0}, {1, 1});
    if (shape.method == engine::FillMethod::Radial360) return RadialFill(shape);
    return LinearFill(shape);
}

Vec2 MapUnitPoint(Vec2 unit, const engine::Corners& corners) {
    const Vec2 bl = corners[0], tl = corners[1], tr = corners[2];
    const Vec2 right = tr - tl;
    const Vec2 up = tl - bl;
    return bl + right * unit.x + up * unit.y;
}

}  // namespace app
