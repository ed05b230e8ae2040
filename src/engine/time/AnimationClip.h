#pragma once
// An animation clip defined in code: a length, keyframed curves on properties of its object or
// of objects below it (addressed by a child path, "" for the object itself), stepped tracks of
// their active flags, and named events at given times. An Animator plays it.
#include <string>
#include <utility>
#include <vector>

#include "engine/time/Curve.h"

namespace engine {

enum class AnimatedProperty {
    LocalPositionX, LocalPositionY, LocalPositionZ,
    AnchoredPositionX, AnchoredPositionY,
    ScaleX, ScaleY, ScaleZ,
    RotationX, RotationY, RotationZ,  // local Euler degrees
    ColorR, ColorG, ColorB, ColorA,   // the object's image or text
    GroupAlpha,                       // its canvas group
};

struct ClipCurve {
    std::string path;
    AnimatedProperty property;
    AnimationCurve curve;
};

// The object is active from each key's time until the next key.
struct ClipActiveTrack {
    std::string path;
    std::vector<std::pair<float, bool>> keys;
};

struct ClipEvent {
    float time;
    std::string name;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    AnimationClip& AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    AnimationClip& AddActive(std::string path, std::vector<std::pair<float, bool>> keys);
    AnimationClip& AddEvent(float time, std::string eventName);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] float length() const { return length_; }
    [[nodiscard]] bool loop() const { return loop_; }
    [[nodiscard]] const std::vector<ClipCurve>& curves() const { return curves_; }
    [[nodiscard]] const std::vector<ClipActiveTrack>& activeTracks() const { return active_; }
    // In time order.
    [[nodiscard]] const std::vector<ClipEvent>& events() const { return events_; }

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<ClipCurve> curves_;
    std::vector<ClipActiveTrack> active_;
    std::vector<ClipEvent> events_;
};

}  // namespace engine
