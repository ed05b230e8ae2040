/*
 * Keeps keyframes sorted by time whenever they are given or added, which lets Evaluate find the
 * segment around a time by binary search and blend its two keys.
 */
#include "engine/time/Curve.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

AnimationCurve AnimationCurve::Linear(std::initializer_list<std::pair<float, float>> points) {
    std::vector<Keyframe> keys;
    for (auto [time, value] : points) keys.push_back({time, value, 0, 0});
    std::sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float span = keys[i + 1].time - keys[i].time;
        // A segment's slope goes to both its ends, so a key may arrive and leave differently:
        // points (0, 0), (2, 4), (3, 4) give the middle key 2 in and 0 out. Points at equal times
        // get 0 instead of a division by zero.
        const float slope = span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return AnimationCurve(std::move(keys));
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

void AnimationCurve::AddKey(Keyframe key) {
    keys_.push_back(key);
    Sort();
}

void AnimationCurve::Sort() {
    std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

float AnimationCurve::Length() const { return keys_.empty() ? 0 : keys_.back().time; }

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The checks above leave t strictly inside the curve, so a key exists on both sides and the
    // span is above zero.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float time, const Keyframe& k) { return time < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    const float s = (t - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes over time while s runs from 0 to 1, hence the factor span. Flat keys (0,
    // 0) and (2, 4) at t = 0.5 give s = 0.25 and the value 0.625.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
