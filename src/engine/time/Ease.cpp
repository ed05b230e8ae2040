/*
 * Maps progress t from 0 to 1 onto eased progress between the same ends; t is not clamped, and the
 * back eases leave that range on the way.
 */
#include "engine/time/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The overshoot of the back eases: about 10 % past the end value.
constexpr float BackOvershoot = 1.70158f;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Each later arc is the same parabola, moved to its own low point. Since n is d squared,
        // this one falls from 1 to 0.75 and is back at 1 when t reaches 2 / d.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InOutBack(float t) {
    constexpr float c = BackOvershoot * 1.525f;
    if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((c + 1) * u - c) / 2;
    }
    // Runs from -1 to 0; both halves give 0.5 at the middle, so they join without a jump.
    const float u = 2 * t - 2;
    return (u * u * ((c + 1) * u + c) + 2) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::OutQuart: {
        const float u = 1 - t;
        return 1 - u * u * u * u;
    }
    case Ease::OutBack: {
        const float u = t - 1;
        return 1 + (BackOvershoot + 1) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack: return InOutBack(t);
    case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace engine
