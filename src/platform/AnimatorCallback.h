#pragma once
// The relay through which an animation clip tells the page that owns the animated object that a
// named moment ("finished") has been reached. The owner sets one handler; setting another
// replaces it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/time/AnimationEvents.h"

class AnimatorCallback : public engine::Component, public engine::IAnimationEventReceiver {
public:
    std::function<void(const std::string&)> OnAnimatorTrigger;

    // Called at the clip's keyed moments; does nothing while no handler is set.
    void AnimatorTrigger(const std::string& type);

    void OnAnimationEvent(const std::string& name) override { AnimatorTrigger(name); }
};
