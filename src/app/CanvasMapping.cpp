/*
 * Scales pointer positions to canvas units, each axis by its own ratio: x 270 in a window 540 wide
 * becomes 540 on a canvas 1080 wide.
 */
#include "app/CanvasMapping.h"

namespace app {

engine::Vec2 WindowToCanvas(engine::Vec2 windowPoint, WindowSize window, engine::Vec2 canvasSize) {
    if (window.width <= 0 || window.height <= 0) return {};
    return {windowPoint.x * canvasSize.x / static_cast<float>(window.width),
            windowPoint.y * canvasSize.y / static_cast<float>(window.height)};
}

engine::Vec2 TouchToCanvas(engine::Vec2 normalized, engine::Vec2 canvasSize) {
    return {normalized.x * canvasSize.x, normalized.y * canvasSize.y};
}

}  // namespace app
