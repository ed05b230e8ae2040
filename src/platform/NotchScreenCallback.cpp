/*
 * Stores the device's answer in static fields and derives the safe rectangle from it on request.
 */
#include "platform/NotchScreenCallback.h"

#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

engine::Rect NotchScreenCallback::Cutout;
bool NotchScreenCallback::HasNotch = false;

namespace {

// No positive float is below denorm_min, so only an exact zero passes.
bool IsZero(float product) { return std::abs(product) < std::numeric_limits<float>::denorm_min(); }

void RegisterReset() {
    static const bool registered = [] {
        engine::Scene::AddResetHook([] {
            NotchScreenCallback::Cutout = {};
            NotchScreenCallback::HasNotch = false;
        });
        return true;
    }();
    (void)registered;
}

}  // namespace

void NotchScreenCallback::onResult(bool hasNotch, const NotchScreen& screen) {
    RegisterReset();
    HasNotch = hasNotch;
    // Without a notch no listener is called, and the platform's area stays in use.
    if (!hasNotch) return;
    Cutout = {static_cast<float>(screen.left), static_cast<float>(screen.top),
              static_cast<float>(screen.right - screen.left), static_cast<float>(screen.bottom - screen.top)};
    if (OnSafeAreaReady.size() > 0) OnSafeAreaReady.Invoke(SafeArea());
}

engine::Rect NotchScreenCallback::SafeArea() { return SafeAreaOn(engine::Screen::pixelSize()); }

engine::Rect NotchScreenCallback::SafeAreaOn(engine::Vec2 screenPixels) {
    const float left = Cutout.x, right = Cutout.x + Cutout.width;
    const float top = Cutout.y, bottom = Cutout.y + Cutout.height;
    // A zero product means the cutout touches that axis's starting edge. On 1080 by 2400 pixels, a
    // cutout from 400 to 680 across and 0 to 90 down gives x 0 and y 90, so the safe size is 1080
    // by 2310.
    const float x = IsZero(top * bottom) ? 0 : right;
    const float y = IsZero(left * right) ? 0 : bottom;
    // nearbyint follows the default rounding mode, which rounds halves to the even neighbour.
    return {x, y, std::nearbyint(screenPixels.x - x), std::nearbyint(screenPixels.y - y)};
}
