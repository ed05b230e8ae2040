#pragma once
// The result page's roulette strip: how many more won deals the next spin needs, a fill that
// grows by the deal just won, and, once enough deals are won, the call to open the roulette.
#include "engine/core/Component.h"

class ExpProgress;

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

class RouletteFather : public engine::Component {
public:
    static constexpr const char* MoveState = "RouletteMove";
    static constexpr const char* InfoFormat = "Win {0} more deals for next chance!";
    static constexpr float FillDelay = 0.55f;
    static constexpr float FillTime = 0.4f;
    // After a level-up the roulette waits this long, so the new level is seen before it opens.
    static constexpr float AfterLevelUp = 0.6f;

    engine::Animator* RouletteMove = nullptr;
    engine::Text* Info = nullptr;
    engine::Image* Progress = nullptr;
    // The page's level bar, whose banking (and level-up) the roulette does not open over.
    ExpProgress* LevelBar = nullptr;

    // Hides the strip while the roulette is locked.
    void Show();

private:
    void OnFilled();
    void OpenRoulette();
};
