#pragma once
// Where a pointer lands on the UI canvas. The canvas takes the window's shape (Scene's
// SetCanvasSizeFromWindow keeps it 1080 units wide), so one canvas unit is windowWidth / 1080
// window points in both directions. Mouse positions come in window points, touch positions as
// fractions of the window.
#include "engine/core/Math.h"

namespace app {

struct WindowSize {
    int width = 0, height = 0;
};

// A point in window points (origin top left, y down) to canvas points (the same orientation).
// A window without area (minimised) maps everything to the origin.
[[nodiscard]] engine::Vec2 WindowToCanvas(engine::Vec2 windowPoint, WindowSize window, engine::Vec2 canvasSize);
// A touch position given as 0..1 fractions of the window to canvas points.
[[nodiscard]] engine::Vec2 TouchToCanvas(engine::Vec2 normalized, engine::Vec2 canvasSize);

}  // namespace app
