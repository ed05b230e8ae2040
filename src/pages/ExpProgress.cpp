/*
 * Moves the pending experience in DataManager's CrownCount into the saved game and plays it on a
 * bar with a counting text. OnEnable draws the amount already banked and, with DoAnimation, banks
 * the rest after a delay; an UPDATE_EXP_AMOUNT event goes straight to ShowProgress. That method
 * either banks below the next level or raises the level by one. banking_ stays true until the last
 * fill ends, when EndBanking runs the callbacks WhenBanked has queued.
 */
#include "pages/ExpProgress.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/DataManager.h"
#include "deal/Configs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/time/Animator.h"
#include "engine/time/MainThread.h"
#include "engine/time/TweenShortcuts.h"
#include "pages/ExpItem.h"
#include "platform/MonoUtils.h"
#include "table/AudioManager.h"

LevelAnalytics::LevelUpReport LevelAnalytics::LevelUp;

void LevelAnalytics::Install(LevelUpReport levelUp) {
    static const bool registered = [] {
        // The static local registers the hook once however often Install runs; the hook drops the
        // report when the scene resets.
        engine::Scene::AddResetHook([] { LevelUp = nullptr; });
        return true;
    }();
    (void)registered;
    LevelUp = std::move(levelUp);
}

namespace {

GamePersister& Game() { return *DataManager::Instance().GamePersister; }

// Experience beyond the level is drawn as a full bar.
float FillOf(int exp, int needed) {
    // Guards the division; a level that needs nothing counts as full.
    if (needed <= 0) return 1;
    return std::clamp(static_cast<float>(exp) / static_cast<float>(needed), 0.0f, 1.0f);
}

}  // namespace

void ExpProgress::Awake() {
    UBus::Get().Listen(*this, [this](const UBusEvent& evt) { HandleUBusEvent(evt); });
}

void ExpProgress::OnEnable() {
    MonoUtils::Crown = Crown;
    if (Effect) Effect->SetEnabled(false);
    const ConfLevelUp levelUp = Configs::Instance().GetLevelUp(Game().LevelID);
    PreEnter(levelUp, Game().CrownCount);
    if (!DoAnimation) return;
    // Set before the wait, so a WhenBanked call during the delay is queued and not run at once.
    banking_ = true;
    // Whoever waited on a showing that was left before it ended waits no more.
    whenBanked_.clear();
    // Both amounts are read when the wait is over: the result page adds its rows after this.
    engine::MainThread::Get().Post(
        [this, levelUp] {
            ShowProgress(levelUp, Game().CrownCount, Game().CrownCount + DataManager::Instance().CrownCount);
        },
        deplay, this);
}

void ExpProgress::HandleUBusEvent(const UBusEvent& evt) {
    if (evt.type != UBusEventType::UPDATE_EXP_AMOUNT) return;
    ShowProgress(Configs::Instance().GetLevelUp(Game().LevelID), LastTargetExp, Game().CrownCount);
}

void ExpProgress::PreEnter(const ConfLevelUp& levelUp, int target) {
    if (Progress) Progress->SetFillAmount(FillOf(target, levelUp.Exp));
    if (LevelTip) LevelTip->text = FormatText("Level {0}", {std::to_string(levelUp.ID)});
    ShowExp(target, levelUp.Exp);
}

void ExpProgress::ShowProgress(const ConfLevelUp& levelUp, int fromExp, int toExp) {
    banking_ = true;
    // Reaching the need exactly levels up: 100 of 100 takes the second branch.
    if (toExp < levelUp.Exp)
        BankWithoutLevelUp(levelUp, fromExp, toExp);
    else
        BankLevelUp(levelUp, fromExp);
}

void ExpProgress::BankWithoutLevelUp(const ConfLevelUp& levelUp, int fromExp, int toExp) {
    // Banked and saved before the animation starts, so an interrupted fill loses no experience.
    Game().CrownCount = toExp;
    DataManager::Instance().CrownCount = 0;
    DataManager::Instance().Save(DataManager::GameTag);
    Enter(levelUp, fromExp, toExp, FillTime, [this] {
        PlayEffect();
        EndBanking();
    });
}

// One level per call: what lies beyond the next level stays collected for the next banking.
void ExpProgress::BankLevelUp(const ConfLevelUp& levelUp, int fromExp) {
    DataManager& data = DataManager::Instance();
    GamePersister& game = Game();
    // What is left over starts the next level: 80 banked plus 45 pending against 100 needed leaves
    // 25.
    const int remain = game.CrownCount + data.CrownCount - levelUp.Exp;
    data.CrownCount = 0;
    game.CrownCount = remain;
    game.LevelID += 1;
    const int levelId = game.LevelID;
    AudioManager::Instance()->PlayNewSound("level_up");
    if (LevelAnalytics::LevelUp) LevelAnalytics::LevelUp(game.Stage, levelId);
    data.Save(DataManager::GameTag);
    // Fills the old level's bar to its end, although LevelID is already the new one.
    Enter(levelUp, fromExp, levelUp.Exp, LevelUpFillTime, [this, levelId, remain] {
        // Reached exactly: the full bar stays under the old label until the bar is shown again.
        if (remain != 0)
            ShowNextLevel(levelId, remain);
        else
            EndBanking();
    });
}

void ExpProgress::ShowNextLevel(int levelId, int remain) {
    const ConfLevelUp next = Configs::Instance().GetLevelUp(levelId);
    PlayEffect();
    engine::MainThread::Get().Post(
        [this, next, remain] {
            PreEnter(next, 0);
            // If the remainder exceeds this level's need too, the bar is drawn full while the text
            // shows the real amount, such as 130/120.
            Enter(next, 0, remain, FillTime, [this] {
                if (Effect) Effect->Play(EffectState);
                EndBanking();
            });
        },
        NextLevelDelay, this);
}

void ExpProgress::Enter(const ConfLevelUp& levelUp, int fromExp, int toExp, float duration,
                        std::function<void()> onFilled) {
    LastTargetExp = toExp;
    if (Progress) {
        auto fill = engine::DOFillAmount(Progress, FillOf(toExp, levelUp.Exp), duration)->SetOwner(this);
        if (onFilled) fill->OnComplete(std::move(onFilled));
    } else if (onFilled) {
        // Without a bar the callback runs at once, so banking still ends.
        onFilled();
    }
    if (!gameObject()->activeInHierarchy()) return;
    // Two counts running together would overwrite each other's text.
    engine::StopCoroutine(countUp_);
    countUp_ = engine::StartCoroutine(this, CountUp(this, fromExp, toExp, levelUp.Exp, duration));
}

engine::Routine ExpProgress::CountUp(ExpProgress* bar, int fromExp, int toExp, int needed, float duration) {
    const int diff = toExp - fromExp;
    if (diff > 0) {
        // Rounded up, so a large gain is covered in at most CountUpSteps steps; smaller gains
        // count one by one.
        const int step = diff >= CountUpSteps ? (diff + CountUpSteps - 1) / CountUpSteps : 1;
        const float pause = duration / static_cast<float>(diff);
        for (int v = fromExp; v <= toExp; v += step) {
            bar->ShowExp(v, needed);
            co_await engine::WaitForSeconds{pause};
        }
    }
    // Steps can miss the target: 0 to 25 by twos stops at 24, and this line writes 25. It also
    // covers a gain of zero or less.
    bar->ShowExp(toExp, needed);
}

void ExpProgress::WhenBanked(std::function<void()> then) {
    if (!then) return;
    if (banking_)
        whenBanked_.push_back(std::move(then));
    else
        then();
}

void ExpProgress::EndBanking() {
    banking_ = false;
    // The list is emptied before the callbacks run, so one that starts a new banking can queue
    // again without disturbing this loop.
    for (auto& then : std::exchange(whenBanked_, {})) then();
}

void ExpProgress::PlayEffect() {
    if (!Effect) return;
    Effect->SetEnabled(true);
    Effect->Play(EffectState);
}

void ExpProgress::ShowExp(int exp, int needed) {
    if (ExpTip) ExpTip->text = FormatText("{0}/{1}", {std::to_string(exp), std::to_string(needed)});
}
