/*
 * Keeps one shared record of safe-area insets and window pixels behind static functions. Insets
 * are checked against the scene's canvas before they are stored, and a version number tells
 * readers when to lay out again. SafeRect is computed from the current canvas on each call.
 */
#include "engine/core/Screen.h"

#include <cmath>

#include "engine/core/Scene.h"

namespace engine {
namespace {

struct SafeAreaState {
    SafeInsets insets;
    unsigned version = 0;
    std::optional<Vec2> pixels;
};

SafeAreaState& State() {
    static SafeAreaState state;
    return state;
}

bool Usable(float inset) { return std::isfinite(inset) && inset >= 0; }

}  // namespace

const SafeInsets& Screen::safeArea() { return State().insets; }

unsigned Screen::safeAreaVersion() { return State().version; }

std::optional<std::string> Screen::SetSafeArea(const SafeInsets& insets) {
    if (!Usable(insets.top) || !Usable(insets.bottom) || !Usable(insets.left) || !Usable(insets.right))
        return "every inset must be a number 0 or more";
    const Vec2 canvas = Scene::Get().canvasSize();
    // On a 1080 x 1920 canvas top and bottom may total 960 and left and right 540; exactly half is
    // still accepted.
    if (insets.top + insets.bottom > canvas.y / 2 || insets.left + insets.right > canvas.x / 2)
        return "the insets leave less than half of the canvas";
    State().insets = insets;
    ++State().version;
    return std::nullopt;
}

Rect Screen::SafeRect() {
    const SafeInsets& insets = State().insets;
    const Vec2 canvas = Scene::Get().canvasSize();
    return {insets.left, insets.bottom, canvas.x - insets.left - insets.right, canvas.y - insets.top - insets.bottom};
}

Vec2 Screen::pixelSize() { return State().pixels.value_or(Scene::Get().canvasSize()); }

void Screen::SetPixelSize(int width, int height) {
    State().pixels = Vec2{static_cast<float>(width), static_cast<float>(height)};
}

void Screen::Reset() {
    State().pixels.reset();
    // The version goes up rather than back to 0, so a panel that remembers an older number notices
    // the change. Insets already at zero cause no new layout.
    if (State().insets == SafeInsets{}) return;
    State().insets = {};
    ++State().version;
}

}  // namespace engine
