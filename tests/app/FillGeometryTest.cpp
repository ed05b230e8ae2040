// The part of an image a fill amount keeps, checked by area and by which points it covers.
#include <cmath>

#include <gtest/gtest.h>

#include "app/FillGeometry.h"

namespace {

using app::FillShape;
using app::FillTriangles;
using engine::FillMethod;
using engine::Vec2;

// Adds up half the cross product of two sides of each triangle. The absolute value makes winding
// irrelevant, and triangles that overlap count twice, so an overlap shows up as too large an area.
float Area(const std::vector<app::FillTriangle>& triangles) {
    float area = 0;
    for (const auto& t : triangles) {
        const Vec2 ab = t.b - t.a, ac = t.c - t.a;
        area += std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
    }
    return area;
}

// A point is inside a triangle when it lies on the same side of all three edges, whichever way the
// triangle winds. A point exactly on an edge gives zero and counts as covered, so the outside
// points of the cases stay clear of the fill's border.
bool Covers(const std::vector<app::FillTriangle>& triangles, Vec2 p) {
    const auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
    for (const auto& t : triangles) {
        const float d1 = side(t.a, t.b, p), d2 = side(t.b, t.c, p), d3 = side(t.c, t.a, p);
        const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) return true;
    }
    return false;
}

// One fill with a point it must keep, a point it must drop and the area left. For the radial
// amount 0.2, the turn is 72 degrees from the bottom towards the left; its edge meets the left
// side at v = 0.5 - 0.5 / tan 72, about 0.3375, so the quadrant of 0.25 loses a triangle of about
// 0.0406 and 0.2094 stays.
struct FillCase {
    const char* what;
    FillShape shape;
    Vec2 inside;
    Vec2 outside;
    // A radial amount is a share of the full turn, not of the area, once it stops at a side.
    float area;
};

// Points in the unit square: u to the right, v up.
const FillCase Cases[] = {
    {"horizontal from the left", {FillMethod::Horizontal, 0.3f, 0, true}, {0.2f, 0.5f}, {0.4f, 0.5f}, 0.3f},
    {"horizontal from the right", {FillMethod::Horizontal, 0.3f, 1, true}, {0.8f, 0.5f}, {0.6f, 0.5f}, 0.3f},
    {"vertical from the bottom", {FillMethod::Vertical, 0.6f, 0, true}, {0.5f, 0.5f}, {0.5f, 0.7f}, 0.6f},
    {"vertical from the top", {FillMethod::Vertical, 0.6f, 1, true}, {0.5f, 0.5f}, {0.5f, 0.3f}, 0.6f},
    {"radial from the bottom, clockwise", {FillMethod::Radial360, 0.25f, 0, true}, {0.2f, 0.2f}, {0.8f, 0.2f}, 0.25f},
    {"radial from the bottom, counter-clockwise",
     {FillMethod::Radial360, 0.25f, 0, false},
     {0.8f, 0.2f},
     {0.2f, 0.2f},
     0.25f},
    {"radial from the right, clockwise", {FillMethod::Radial360, 0.25f, 1, true}, {0.8f, 0.2f}, {0.8f, 0.8f}, 0.25f},
    {"radial from the top, clockwise", {FillMethod::Radial360, 0.25f, 2, true}, {0.8f, 0.8f}, {0.2f, 0.8f}, 0.25f},
    {"radial from the left, clockwise", {FillMethod::Radial360, 0.25f, 3, true}, {0.2f, 0.8f}, {0.2f, 0.2f}, 0.25f},
    {"radial three quarters leaves one quadrant",
     {FillMethod::Radial360, 0.75f, 0, true},
     {0.8f, 0.8f},
     {0.8f, 0.2f},
     0.75f},
    {"radial past a corner", {FillMethod::Radial360, 0.2f, 0, true}, {0.1f, 0.3f}, {0.1f, 0.48f}, 0.209375f},
};

// The checks need each other: the area alone would pass a fill that starts from the wrong side,
// and the two points alone would pass one of the wrong size.
TEST(FillGeometry, KeepsTheFilledPartOnly) {
    for (const auto& c : Cases) {
        const auto triangles = FillTriangles(c.shape);
        EXPECT_NEAR(Area(triangles), c.area, 1e-4) << c.what;
        EXPECT_TRUE(Covers(triangles, c.inside)) << c.what;
        EXPECT_FALSE(Covers(triangles, c.outside)) << c.what;
    }
}

// Zero and negative amounts give no triangles, and a full amount gives the whole square for each
// method, even with origin 2. An amount of 0.999 must stay just short of whole, so it may not be
// rounded up to a full image.
TEST(FillGeometry, AmountsAtTheEnds) {
    for (const auto method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
        EXPECT_TRUE(FillTriangles({method, 0, 0, true}).empty());
        EXPECT_TRUE(FillTriangles({method, -1, 0, true}).empty());
        EXPECT_NEAR(Area(FillTriangles({method, 1, 2, false})), 1, 1e-5);
        const float almostWhole = Area(FillTriangles({method, 0.999f, 3, true}));
        EXPECT_GT(almostWhole, 0.99f);
        EXPECT_LT(almostWhole, 1.0f);
    }
}

TEST(FillGeometry, MapsTheUnitSquareOntoTurnedCorners) {
    // A 100 x 50 rect turned a quarter counter-clockwise on the screen (y down).
    const engine::Corners corners{Vec2{100, 100}, Vec2{150, 100}, Vec2{150, 0}, Vec2{100, 0}};
    // Unit (0, 0) is the first corner and (1, 1) the third, the one opposite. The middle falls
    // halfway between them: (100 + 150) / 2 = 125 and (100 + 0) / 2 = 50.
    EXPECT_EQ(app::MapUnitPoint({0, 0}, corners), (Vec2{100, 100}));
    EXPECT_EQ(app::MapUnitPoint({1, 1}, corners), (Vec2{150, 0}));
    EXPECT_EQ(app::MapUnitPoint({0.5f, 0.5f}, corners), (Vec2{125, 50}));
}

}  // namespace
