/*
 * Fills a clip through calls that return the clip itself, so they chain; active keys and events
 * are put in time order as they arrive.
 */
#include "engine/time/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(0.0f, length)), loop_(loop) {}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
    curves_.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddActive(std::string path, std::vector<std::pair<float, bool>> keys) {
    // A stable sort keeps keys of equal time in the given order, and the later one wins when
    // sampled.
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.first < b.first; });
    active_.push_back({std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string eventName) {
    // upper_bound places a new event after those of equal time, so they fire in the order added.
    const auto at = std::upper_bound(events_.begin(), events_.end(), time,
                                     [](float t, const ClipEvent& e) { return t < e.time; });
    events_.insert(at, {time, std::move(eventName)});
    return *this;
}

}  // namespace engine
