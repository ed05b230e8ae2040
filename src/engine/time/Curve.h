#pragma once
// A curve drawn as keyframes with tangents, evaluated by cubic Hermite segments: the editor-made
// easing curves of the game, and the tracks of animation clips. Before the first key and after
// the last one the curve holds that key's value.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight segments through the given (time, value) points.
    [[nodiscard]] static AnimationCurve Linear(std::initializer_list<std::pair<float, float>> points);
    // From (t0, v0) to (t1, v1), flat at both ends.
    [[nodiscard]] static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    void AddKey(Keyframe key);
    [[nodiscard]] float Evaluate(float t) const;
    [[nodiscard]] const std::vector<Keyframe>& keys() const { return keys_; }
    [[nodiscard]] bool empty() const { return keys_.empty(); }
    // Time of the last key (0 without keys).
    [[nodiscard]] float Length() const;

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace engine
