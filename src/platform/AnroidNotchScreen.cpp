/*
 * Chooses between the notch's safe rectangle and the platform's, and converts between device
 * pixels and canvas units. Awake sends one query to the bridge, and its answer reaches
 * OnSafeAreaUpdate through HandleSafeReady.
 */
#include "platform/AnroidNotchScreen.h"

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "platform/NotchBridge.h"

engine::Rect AnroidNotchScreen::SafeArea() {
    return NotchScreenCallback::HasNotch ? NotchScreenCallback::SafeArea() : PlatformSafeArea();
}

engine::Rect AnroidNotchScreen::PlatformSafeArea() {
    const engine::SafeInsets& insets = engine::Screen::safeArea();
    const engine::Vec2 canvas = engine::Scene::Get().canvasSize();
    const engine::Vec2 pixels = engine::Screen::pixelSize();
    const float sx = pixels.x / canvas.x, sy = pixels.y / canvas.y;
    return {insets.left * sx, insets.top * sy, pixels.x - (insets.left + insets.right) * sx,
            pixels.y - (insets.top + insets.bottom) * sy};
}

// Scales back from pixels to canvas units, in the order top, bottom, left, right. On 1080 by 2400
// pixels with a 540 by 1200 canvas, {0, 100, 1080, 2300} gives a top inset of 50 and zeros
// elsewhere.
engine::SafeInsets AnroidNotchScreen::InsetsOf(engine::Rect safe) {
    const engine::Vec2 pixels = engine::Screen::pixelSize();
    const engine::Vec2 canvas = engine::Scene::Get().canvasSize();
    const float sx = canvas.x / pixels.x, sy = canvas.y / pixels.y;
    return {safe.y * sy, (pixels.y - safe.height - safe.y) * sy, safe.x * sx, (pixels.x - safe.width - safe.x) * sx};
}

void AnroidNotchScreen::Awake() {
    if (instance.Get() && instance.Get() != this) return;
    NotchBridge* bridge = NotchBridge::Get();
    if (!bridge) return;
    auto callback = std::make_shared<NotchScreenCallback>();
    // The answer may come after this object is gone.
    callback->OnSafeAreaReady.AddListener([self = engine::Handle<AnroidNotchScreen>(this)](engine::Rect rect) {
        if (const AnroidNotchScreen* live = self.Get()) live->HandleSafeReady(rect);
    });
    // Must follow AddListener: a bridge such as FixedNotchAnswer answers inside this call.
    bridge->SafeArea(std::move(callback));
}

void AnroidNotchScreen::HandleSafeReady(engine::Rect rect) const {
    if (OnSafeAreaUpdate.size() > 0) OnSafeAreaUpdate.Invoke(rect);
}
