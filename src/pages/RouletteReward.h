#pragma once
// The roulette's reward panel: the amount won with its icon, claimed once, or twice over after a
// rewarded ad. A claim adds the reward to the game record, saves, sends it flying to its counter
// and closes the roulette page.
#include <vector>

#include "deal/ConfigRecords.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class RouletteReward : public engine::Component {
public:
    static constexpr const char* AdPosition = "Roulette";
    static constexpr const char* AdGameType = "default";
    static constexpr const char* ExpIcon = "prop_exp";
    static constexpr const char* MagicIcon = "prop_magic";
    static constexpr float FadeTime = 0.2f;
    static constexpr float SlideTime = 0.3f;
    static constexpr float SlideFrom = 1600;

    engine::Image* BG = nullptr;
    // 0 crowns, 1 magic wand.
    std::vector<engine::GameObject*> Props;
    engine::Text* Quantity = nullptr;
    engine::RectTransform* Content = nullptr;
    ConfRoulette Roulette;

    void Show(const ConfRoulette& roulette);
    // 1 claims the reward; 2 claims it twice over once a rewarded ad has been watched.
    void OnClaim(int factor);

private:
    void SaveClaim(int factor);
    void CloseRoulette();

    // One claim per showing: the buttons stay live while the page fades out.
    bool claimed_ = false;
};
