#pragma once
// The level bar: level number, experience as collected/needed and its fill. Shown, it banks the
// pending experience of the last result into the player's level (animating a level-up), and it
// draws the experience other rewards add when told to.
#include <functional>
#include <vector>

#include "deal/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "platform/UBus.h"

namespace engine {
class Animator;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The level-up analytics live above the pages; the game's set-up fills the slot (Scene::Reset
// empties it). An empty slot logs nothing.
struct LevelAnalytics {
    using LevelUpReport = std::function<void(int stage, int levelId)>;

    static LevelUpReport LevelUp;

    static void Install(LevelUpReport levelUp);
};

class ExpProgress : public engine::Component {
public:
    static constexpr const char* EffectState = "LevelUp";
    static constexpr float FillTime = 0.5f;
    static constexpr float LevelUpFillTime = 0.6f;
    static constexpr float NextLevelDelay = 1.2f;
    // Below this difference the count-up shows every value; above it about this many steps.
    static constexpr int CountUpSteps = 15;

    engine::Image* Progress = nullptr;
    engine::RectTransform* Crown = nullptr;
    engine::Text* LevelTip = nullptr;
    engine::Text* ExpTip = nullptr;
    engine::Animator* Effect = nullptr;
    float deplay = 0;
    int LastTargetExp = 0;
    bool DoAnimation = true;

    void Awake() override;
    void OnEnable() override;

    // Draws `target` of the level at once.
    void PreEnter(const ConfLevelUp& levelUp, int target);
    // Banks the pending experience: from and to are the bar's start and the collected total.
    void ShowProgress(const ConfLevelUp& levelUp, int fromExp, int toExp);
    // Fills the bar toward toExp over `duration`, counting the text up; onFilled runs at the end.
    void Enter(const ConfLevelUp& levelUp, int fromExp, int toExp, float duration, std::function<void()> onFilled = {});

    // Banking is under way, a level-up included: from the showing until its last fill has ended.
    [[nodiscard]] bool IsBanking() const { return banking_; }
    // Runs `then` when the banking under way ends; at once when none is.
    void WhenBanked(std::function<void()> then);

private:
    void HandleUBusEvent(const UBusEvent& evt);
    void BankWithoutLevelUp(const ConfLevelUp& levelUp, int fromExp, int toExp);
    void BankLevelUp(const ConfLevelUp& levelUp, int fromExp);
    void ShowNextLevel(int levelId, int remain);
    void PlayEffect();
    void EndBanking();
    void ShowExp(int exp, int needed);
    static engine::Routine CountUp(ExpProgress* bar, int fromExp, int toExp, int needed, float duration);

    engine::RoutineId countUp_ = 0;
    bool banking_ = false;
    std::vector<std::function<void()>> whenBanked_;
};
