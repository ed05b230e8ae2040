#pragma once
// The reward roulette: a wheel of six segments labelled with their rewards. One spin per showing
// draws the winning segment, turns the wheel three full turns plus that segment's angle, and
// then opens the reward panel.
#include <string>
#include <vector>

#include "deal/ConfigRecords.h"
#include "engine/core/Component.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class RoulettePage : public engine::Component {
public:
    static constexpr const char* LightState = "RouletteLightRun";
    static constexpr const char* FirstWinTips = "First win today! Congratulations on your chance of roulette!";
    static constexpr const char* Tips = "Congratulations on your chance of roulette!";
    static constexpr float SegmentAngle = 60;
    static constexpr int Turns = 3;
    static constexpr float MaxJitter = 10;
    static constexpr float SpinTime = 3.6f;
    static constexpr float RewardDelay = 0.5f;

    // The wheel's segment labels in table order; each has a child text.
    std::vector<engine::GameObject*> Rewards;
    engine::RectTransform* Wheel = nullptr;
    engine::Animator* RouletteLight = nullptr;
    engine::RectTransform* Reward = nullptr;
    std::vector<ConfRoulette> roulettes;
    engine::Animator* Light = nullptr;
    engine::Text* RewardAmount = nullptr;
    engine::Text* TipsText = nullptr;
    std::vector<engine::GameObject*> RewardProps;
    engine::Button* SpinButton = nullptr;

    // Each showing starts over: wheel at rest, spin button live, labels from the table.
    void OnEnable() override;
    // A page closed mid-spin must not open its reward panel behind the player's back.
    void OnDisable() override;
    void Spin();

    // The wheel's final z rotation for a segment: clockwise (negative) turns bring segment i
    // under the pointer; |jitter| <= MaxJitter keeps the pointer inside it.
    [[nodiscard]] static float LandingAngle(int index, float jitter);

protected:
    void ShowReward(const ConfRoulette& roulette);

private:
    void SetLight(bool on);
};
