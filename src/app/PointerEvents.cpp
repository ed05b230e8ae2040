/*
 * Turns SDL mouse and finger events into pointer presses, moves and releases on the engine's input
 * queue. Handle sorts events by kind; the mouse path remembers whether its button is down, and the
 * finger path keeps a map from SDL finger to pointer id. Both use that state to drop moves and
 * releases that have no press before them.
 */
#include "app/PointerEvents.h"

#include <algorithm>

#include "engine/core/Input.h"

namespace app {
namespace {

// Finger ids start at 1, so the mouse never shares an id with a finger.
constexpr int MousePointer = 0;

engine::Vec2 MousePoint(int x, int y, WindowSize window, engine::Vec2 canvasSize) {
    return WindowToCanvas({static_cast<float>(x), static_cast<float>(y)}, window, canvasSize);
}

}  // namespace

bool PointerEvents::Handle(const SDL_Event& event, WindowSize window, engine::Vec2 canvasSize) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return HandleMouse(event, window, canvasSize);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return HandleFinger(event, canvasSize);
        default:
            return false;
    }
}

bool PointerEvents::HandleMouse(const SDL_Event& event, WindowSize window, engine::Vec2 canvasSize) {
    auto& input = engine::Input::Get();
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
        // Movement with the button up is not queued, yet the event still counts as handled.
        if (mouseDown_)
            input.PushPointerMove(MousePoint(event.motion.x, event.motion.y, window, canvasSize), MousePointer);
        return true;
    }
    const auto& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
    const auto point = MousePoint(button.x, button.y, window, canvasSize);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // A release without a press (the press happened outside the window) is not passed on.
    if (down == mouseDown_) return true;
    // Only a real change of state gets this far, so presses and releases of pointer 0 strictly
    // alternate.
    mouseDown_ = down;
    if (down)
        input.PushPointerDown(point, MousePointer);
    else
        input.PushPointerUp(point, MousePointer);
    return true;
}

bool PointerEvents::HandleFinger(const SDL_Event& event, engine::Vec2 canvasSize) {
    const auto& touch = event.tfinger;
    if (touch.touchId == SDL_MOUSE_TOUCHID) return false;
    // SDL gives finger positions as fractions of the window, not in pixels, so they need a
    // different conversion from the mouse and no window size.
    const auto point = TouchToCanvas({touch.x, touch.y}, canvasSize);
    auto& input = engine::Input::Get();
    if (event.type == SDL_FINGERDOWN) {
        input.PushPointerDown(point, FingerId(touch.fingerId));
        return true;
    }
    // Only a press creates an id. A move or release of an unknown finger is swallowed as handled.
    const auto it = fingers_.find(touch.fingerId);
    if (it == fingers_.end()) return true;
    if (event.type == SDL_FINGERMOTION) {
        input.PushPointerMove(point, it->second);
    } else {
        // The release is queued before the entry is erased because it needs the id; erasing then
        // frees the id for the next finger.
        input.PushPointerUp(point, it->second);
        fingers_.erase(it);
    }
    return true;
}

int PointerEvents::FingerId(SDL_FingerID finger) {
    if (const auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    const auto inUse = [this](int id) {
        return std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; });
    };
    // If ids 1 and 3 are held, the new finger gets 2.
    int id = 1;
    while (inUse(id)) ++id;
    fingers_[finger] = id;
    return id;
}

}  // namespace app
