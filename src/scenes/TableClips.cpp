/*
 * Builds the table's animation clips as keyframed curves, active switches and events on named
 * child objects, an empty name being used where no child is named. Each accessor builds its clip
 * on the first call, keeps it in a function-local static and returns the same shared pointer
 * afterwards. The clips are const because their users share them. The two flips come from one
 * helper with the faces exchanged.
 */
#include "scenes/TableClips.h"

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::AnimationCurve;

namespace TableClips {
namespace {

using ClipPtr = std::shared_ptr<const AnimationClip>;

// A face narrows to nothing while the other widens from nothing, swapping at the middle.
ClipPtr Flip(const char* name, const char* from, const char* to) {
    constexpr float half = FlipTime / 2;
    auto clip = std::make_shared<AnimationClip>(name, FlipTime);
    // With FlipTime at 0.2 both faces reach zero width at 0.1 s, which is when the active flags
    // swap, so the change of face is not seen. Both curves end at 1, leaving neither face
    // narrowed.
    clip->AddCurve(from, AnimatedProperty::ScaleX, AnimationCurve::Linear({{0, 1}, {half, 0}, {FlipTime, 1}}))
        .AddCurve(to, AnimatedProperty::ScaleX, AnimationCurve::Linear({{0, 1}, {half, 0}, {FlipTime, 1}}))
        .AddActive(from, {{0, true}, {half, false}})
        .AddActive(to, {{0, false}, {half, true}});
    return clip;
}

}  // namespace

ClipPtr CardTurn() {
    static const ClipPtr clip = Flip("CardTurn", "BackSide", "FrontSide");
    return clip;
}

ClipPtr CardClose() {
    static const ClipPtr clip = Flip("CardClose", "FrontSide", "BackSide");
    return clip;
}

ClipPtr CardOpen() {
    static const ClipPtr clip = [] {
        auto open = std::make_shared<AnimationClip>("CardOpen", 0.1f);
        // Both faces are set at time 0, and the back's width is put back to 1 even though it is
        // hidden, so that a later flip finds it at full width.
        open->AddActive("BackSide", {{0, false}})
            .AddActive("FrontSide", {{0, true}})
            .AddCurve("FrontSide", AnimatedProperty::ScaleX, AnimationCurve::Linear({{0, 0.9f}, {0.1f, 1}}))
            .AddCurve("BackSide", AnimatedProperty::ScaleX, AnimationCurve::Linear({{0, 1}}));
        return open;
    }();
    return clip;
}

ClipPtr Idle() {
    static const ClipPtr clip = std::make_shared<AnimationClip>("Idle", 0.0f);
    return clip;
}

ClipPtr CloseCardScore() {
    static const ClipPtr clip = [] {
        auto score = std::make_shared<AnimationClip>("CloseCardScore", 0.8f);
        // The rise runs over the whole clip while the alpha holds at 1 until 0.5 s, when the popup
        // is 50 units up, and fades in the last 0.3 s. The event sits on the final key.
        score->AddCurve("", AnimatedProperty::AnchoredPositionY, AnimationCurve::Linear({{0, 0}, {0.8f, 80}}))
            .AddCurve("", AnimatedProperty::GroupAlpha, AnimationCurve::Linear({{0, 1}, {0.5f, 1}, {0.8f, 0}}))
            .AddEvent(0.8f, "finished");
        return score;
    }();
    return clip;
}

ClipPtr ArrowFloating() {
    static const ClipPtr clip = [] {
        auto arrow = std::make_shared<AnimationClip>("ArrowFloating", 1.0f, true);
        // The first and last keys are equal, so the loop restarts without a jump.
        arrow->AddCurve("", AnimatedProperty::AnchoredPositionY, AnimationCurve::Linear({{0, 0}, {0.5f, -20}, {1, 0}}));
        return arrow;
    }();
    return clip;
}

}  // namespace TableClips
