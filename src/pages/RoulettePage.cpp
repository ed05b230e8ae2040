/*
 * Runs the spin of the reward wheel. Enabling the page resets the wheel and copies the reward
 * table that the labels and the spin share. A spin takes the winning index from the roulette data
 * first and then animates to the matching angle, so the motion does not decide the result. When
 * the turn ends, a named timer opens the reward panel; disabling the page stops both the tween and
 * that timer.
 */
#include "pages/RoulettePage.h"

#include "data/DataManager.h"
#include "data/RouletteDataManager.h"
#include "deal/Configs.h"
#include "engine/core/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/io/Random.h"
#include "engine/time/Animator.h"
#include "engine/time/Timers.h"
#include "engine/time/TweenShortcuts.h"
#include "pages/RouletteReward.h"
#include "table/AudioManager.h"

namespace {

constexpr const char* RewardTimer = "ShowReward";

}  // namespace

// Index 2 with a jitter of 5 gives 5 - 120 - 1080 = -1195 degrees.
float RoulettePage::LandingAngle(int index, float jitter) {
    return jitter - SegmentAngle * static_cast<float>(index) - 360.0f * Turns;
}

void RoulettePage::OnEnable() {
    if (SpinButton) SpinButton->SetInteractable(true);
    AudioManager::Instance()->PlayNewSound("popup");
    if (Reward) Reward->gameObject()->SetActive(false);
    SetLight(false);
    if (Wheel) {
        engine::KillAll(Wheel);
        Wheel->SetLocalEulerAngles({0, 0, 0});
    }
    roulettes = Configs::Instance().GetRoulettes();
    // Stops at the shorter of table and label list, so neither is read past its end.
    for (std::size_t i = 0; i < roulettes.size() && i < Rewards.size(); ++i)
        if (auto* label = Rewards[i] ? Rewards[i]->GetComponentInChildren<engine::Text>(true) : nullptr)
            label->text = "+" + std::to_string(roulettes[i].Reward.Count);
    if (TipsText) TipsText->text = DataManager::Instance().FirstWinInDay ? FirstWinTips : Tips;
}

void RoulettePage::OnDisable() {
    engine::CancelInvoke(this, RewardTimer);
    if (Wheel) engine::KillAll(Wheel);
    SetLight(false);
}

void RoulettePage::Spin() {
    // The button's interactable state is the lock against a second spin; in this class only
    // OnEnable releases it.
    if (SpinButton && !SpinButton->interactable()) return;
    if (SpinButton) SpinButton->SetInteractable(false);
    AudioManager::Instance()->PlayNewSound("mouse_click");
    SetLight(true);
    const int index = RouletteDataManager::Instance().Roulette();
    // Copied, because the closure that uses it runs after the turn, when the table may have been
    // replaced. An index outside the table makes at() throw.
    const ConfRoulette won = roulettes.at(static_cast<std::size_t>(index));
    const float angle = LandingAngle(index, engine::Random::Range(-MaxJitter, MaxJitter, engine::RandomStream::Looks));
    auto finish = [this, won] {
        SetLight(false);
        ShowReward(won);
    };
    if (!Wheel) {
        finish();
        return;
    }
    Wheel->SetLocalEulerAngles({0, 0, 0});
    engine::DOLocalRotate(Wheel, {0, 0, angle}, SpinTime, engine::RotateMode::FastBeyond360)
        ->SetEase(engine::Ease::OutQuart)
        ->SetOwner(this)
        ->OnComplete(finish);
}

void RoulettePage::ShowReward(const ConfRoulette& roulette) {
    // The timer carries a name so that OnDisable can cancel it. The record is captured by value,
    // since the reference need not live until the delay ends.
    engine::Invoke(this, RewardTimer, RewardDelay, [this, roulette] {
        if (!Reward) return;
        Reward->gameObject()->SetActive(true);
        if (auto* panel = Reward->gameObject()->GetComponent<RouletteReward>()) panel->Show(roulette);
    });
}

void RoulettePage::SetLight(bool on) {
    if (!Light) return;
    Light->SetEnabled(on);
    if (on) Light->Play(LightState);
}
