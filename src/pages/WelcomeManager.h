#pragma once
// The daily welcome shown during start-up when it is due: a picture for the number of
// consecutive login days, an animation, and a callback once the animation says "finish".
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine
class AnimatorCallback;

class WelcomeManager : public engine::Component {
public:
    static constexpr int LastDay = 10;
    static constexpr const char* ShowState = "WelcomeShow";

    // Sprite names, by login day 0..10.
    std::vector<std::string> DaySprite;
    engine::Image* DayNum = nullptr;
    AnimatorCallback* triggers = nullptr;
    engine::Animator* WelcomeAnimation = nullptr;
    std::function<void()> OnCallback;

    void Popup(std::function<void()> callback);
    // "finish" ends the welcome; other events are ignored.
    void AnimationHandle(const std::string& evt);
    void Start() override { Listen(); }

private:
    // Templates set triggers after the component is added, so the relay is joined here.
    void Listen();
};
