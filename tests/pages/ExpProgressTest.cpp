/*
 * Tests the level bar, which moves pending experience from DataManager's CrownCount into the
 * player's record and animates the change. ShowWith sets both amounts and then activates the bar;
 * after the wait in deplay the sum is banked at once, while fill, labels and flashes follow over
 * time. Most tests therefore check the record right after the wait and the picture only later.
 * Amounts are given relative to what the level table asks for, so level-up cases hold whatever
 * those numbers are.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MenuFixture.h"
#include "deal/Configs.h"
#include "engine/core/Image.h"
#include "engine/time/AnimationClip.h"
#include "engine/time/AnimationEvents.h"
#include "engine/time/Animator.h"
#include "pages/ExpItem.h"
#include "pages/ExpProgress.h"
#include "platform/MonoUtils.h"

namespace {

// Seconds between the showing and the banking; the tests step to just before or just after it.
constexpr float Deplay = 0.5f;

// Counts the flashes of the level bar: its clip says "flash" just after it starts.
class FlashCounter final : public engine::Component, public engine::IAnimationEventReceiver {
public:
    int count = 0;
    // The comparison counts as 1 or 0, so other event names leave the count unchanged.
    void OnAnimationEvent(const std::string& name) override { count += name == "flash"; }
};

class ExpProgressTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        object = Make("ExpProgress");
        object->SetActive(false);
        bar = object->AddComponent<ExpProgress>();
        bar->Progress = Make("Fill", object)->AddComponent<engine::Image>();
        bar->Crown = Make("Crown", object)->transform();
        bar->LevelTip = MakeText("LevelTip", object);
        bar->ExpTip = MakeText("ExpTip", object);
        engine::GameObject* flash = Make("Flash", object);
        auto clip = std::make_shared<engine::AnimationClip>(ExpProgress::EffectState, 0.3f);
        // Placed just after the clip's start, so a play is counted almost as soon as it begins.
        clip->AddEvent(0.01f, "flash");
        bar->Effect = flash->AddComponent<engine::Animator>();
        bar->Effect->AddState(ExpProgress::EffectState, clip);
        // Sits on the same object as the animator whose clip raises the event.
        flashes = flash->AddComponent<FlashCounter>();
        bar->deplay = Deplay;
        // Records each reported level-up as a pair of stage and new level, so tests can check both
        // that one was reported and that none was.
        LevelAnalytics::Install([this](int stage, int levelId) { levelUps.emplace_back(stage, levelId); });
    }

    // The player holds `collected` of level `levelId` and the last result left `pending`.
    void ShowWith(int levelId, int collected, int pending) {
        // The record and the pending amount must be in place before the activation, because the
        // showing draws from them.
        Game().LevelID = levelId;
        Game().CrownCount = collected;
        DataManager::Instance().CrownCount = pending;
        object->SetActive(true);
    }

    [[nodiscard]] static int Needed(int levelId) { return Configs::Instance().GetLevelUp(levelId).Exp; }
    [[nodiscard]] static std::string Tip(int exp, int levelId) {
        return std::to_string(exp) + "/" + std::to_string(Needed(levelId));
    }
    [[nodiscard]] static std::string Label(int levelId) {
        // Uses the ID from the level table and not the index passed in, as the two need not be
        // equal.
        return "Level " + std::to_string(Configs::Instance().GetLevelUp(levelId).ID);
    }
    [[nodiscard]] float Fill() const { return bar->Progress->fillAmount(); }

    engine::GameObject* object = nullptr;
    ExpProgress* bar = nullptr;
    FlashCounter* flashes = nullptr;
    std::vector<std::pair<int, int>> levelUps;
};

TEST_F(ExpProgressTest, ShowingDrawsTheStoredLevelAndBecomesTheCrownTarget) {
    ShowWith(3, 150, 0);
    EXPECT_EQ(bar->LevelTip->text, Label(3));
    EXPECT_EQ(bar->ExpTip->text, Tip(150, 3));
    EXPECT_FLOAT_EQ(Fill(), 150.0f / static_cast<float>(Needed(3)));
    EXPECT_EQ(MonoUtils::Crown.Get(), bar->Crown);
}

TEST_F(ExpProgressTest, PendingExperienceIsBankedAfterTheWaitAndSaved) {
    ShowWith(0, 100, 164);
    // Stops 0.05 before the wait ends; the next step of 0.1 crosses it.
    Advance(Deplay - 0.05f);
    EXPECT_EQ(Game().CrownCount, 100) << "nothing is banked before the wait is over";
    EXPECT_EQ(DataManager::Instance().CrownCount, 164);
    Advance(0.1f);
    // 100 held plus 164 pending. The pending amount must drop to zero in the same step, or the
    // next showing would bank it again.
    EXPECT_EQ(Game().CrownCount, 264);
    EXPECT_EQ(DataManager::Instance().CrownCount, 0);
    Advance(ExpProgress::FillTime);
    EXPECT_FLOAT_EQ(Fill(), 264.0f / static_cast<float>(Needed(0)));
    EXPECT_EQ(bar->ExpTip->text, Tip(264, 0));
    EXPECT_EQ(flashes->count, 1);
    EXPECT_TRUE(levelUps.empty());

    // Makes the next reads come from what was saved and not from the values still in memory.
    DropRecords();
    EXPECT_EQ(Game().CrownCount, 264) << "the banked experience is in the saved record";
    EXPECT_EQ(Game().LevelID, 0);
}

TEST_F(ExpProgressTest, CountUpStepsFromTheStartToTheTarget) {
    ShowWith(0, 100, 164);
    Advance(Deplay - 0.05f);
    // Taken before the banking, so the list starts with the undisturbed 100.
    std::vector<std::string> shown{bar->ExpTip->text};
    for (int frame = 0; frame < 120; ++frame) {
        Advance(1.0f / 60);
        // Repeated frames with the same text are left out, so only the steps themselves are
        // compared and not how long each one stays.
        if (bar->ExpTip->text != shown.back()) shown.push_back(bar->ExpTip->text);
    }
    // 164 to go: steps of ceil(164 / 15) = 11 up to the last one below the target, then the target.
    std::vector<std::string> expected;
    // Runs 100, 111 and so on to 254; the next step would be 265, past the target, so 264 is added
    // on its own.
    for (int v = 100; v <= 264; v += 11) expected.push_back(Tip(v, 0));
    expected.push_back(Tip(264, 0));
    EXPECT_EQ(shown, expected);
}

TEST_F(ExpProgressTest, NothingPendingKeepsTheBarAndStillFlashesOnce) {
    ShowWith(2, 200, 0);
    const float before = Fill();
    Advance(Deplay + ExpProgress::FillTime + 1);
    EXPECT_FLOAT_EQ(Fill(), before);
    EXPECT_EQ(bar->ExpTip->text, Tip(200, 2));
    EXPECT_EQ(Game().CrownCount, 200);
    // The flash belongs to the end of the wait and not to a gain, so it plays even when there is
    // nothing to add.
    EXPECT_EQ(flashes->count, 1);
}

TEST_F(ExpProgressTest, LevelUpKeepsTheRemainderAndRefillsUnderTheNextLevel) {
    const int needed = Needed(0);
    // 20 short with 40 pending passes the level by 20, and that remainder has to be kept for the
    // next level.
    ShowWith(0, needed - 20, 40);
    Advance(Deplay + 0.01f);
    EXPECT_EQ(Game().LevelID, 1);
    EXPECT_EQ(Game().CrownCount, 20);
    EXPECT_EQ(DataManager::Instance().CrownCount, 0);
    // The level reported is the new one, and it is reported once.
    EXPECT_EQ(levelUps, (std::vector<std::pair<int, int>>{{Game().Stage, 1}}));

    // The record already holds level 1 here, but the picture first fills the old level to the end.
    Advance(ExpProgress::LevelUpFillTime + 0.05f);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(bar->LevelTip->text, Label(0)) << "the old level stays on the label while the bar is full";
    EXPECT_EQ(flashes->count, 1);

    // Only after this pause does the label change and the second fill, from the remainder, begin.
    Advance(ExpProgress::NextLevelDelay);
    EXPECT_EQ(bar->LevelTip->text, Label(1));
    Advance(ExpProgress::FillTime + 0.05f);
    EXPECT_FLOAT_EQ(Fill(), 20.0f / static_cast<float>(Needed(1)));
    EXPECT_EQ(bar->ExpTip->text, Tip(20, 1));
    // One flash for each of the two fills.
    EXPECT_EQ(flashes->count, 2);

    DropRecords();
    EXPECT_EQ(Game().LevelID, 1);
    EXPECT_EQ(Game().CrownCount, 20);
}

TEST_F(ExpProgressTest, ReachingTheLevelExactlyLeavesTheBarFullUnderTheOldLabel) {
    const int needed = Needed(0);
    // 40 short with 40 pending meets the need exactly, so the level rises with nothing left over.
    ShowWith(0, needed - 40, 40);
    Advance(Deplay + 0.01f);
    EXPECT_EQ(Game().LevelID, 1);
    EXPECT_EQ(Game().CrownCount, 0);
    EXPECT_EQ(levelUps.size(), 1u);
    // Waits as long as a level-up with a remainder would take, to show that no second fill follows
    // when the remainder is zero.
    Advance(ExpProgress::LevelUpFillTime + ExpProgress::NextLevelDelay + ExpProgress::FillTime + 1);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_EQ(bar->LevelTip->text, Label(0));
    EXPECT_EQ(bar->ExpTip->text, Tip(needed, 0));

    // Hiding and showing again is what brings the label and the tip up to the stored level.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(bar->LevelTip->text, Label(1)) << "the next showing draws the new level";
    EXPECT_EQ(bar->ExpTip->text, Tip(0, 1));
}

TEST_F(ExpProgressTest, OneLevelPerBankingTheRestStaysCollected) {
    const int needed = Needed(0);
    // Enough for two levels and 10 more. Only one level is taken, so level 1 is left holding more
    // than it needs.
    ShowWith(0, 0, needed + Needed(1) + 10);
    Advance(Deplay + 0.01f);
    EXPECT_EQ(Game().LevelID, 1);
    EXPECT_EQ(Game().CrownCount, Needed(1) + 10);
    Advance(3);
    EXPECT_FLOAT_EQ(Fill(), 1) << "more than the level is drawn as a full bar";
}

TEST_F(ExpProgressTest, WithoutAnimationTheBarOnlyDisplays) {
    // Has to be set before the showing, which is when the banking would be started.
    bar->DoAnimation = false;
    ShowWith(0, 100, 164);
    Advance(Deplay + 2);
    EXPECT_EQ(Game().CrownCount, 100);
    EXPECT_EQ(DataManager::Instance().CrownCount, 164);
    EXPECT_EQ(bar->ExpTip->text, Tip(100, 0));
}

TEST_F(ExpProgressTest, ExperienceAddedElsewhereIsDrawnOnTheUpdateEvent) {
    ShowWith(0, 100, 0);
    // Lets the showing's own wait and fill finish first, so that what follows is caused by the
    // event alone.
    Advance(Deplay + ExpProgress::FillTime + 0.1f);
    // Added straight to the record and not to the pending amount, as another part of the game
    // would do it.
    Game().CrownCount += 150;
    UBus::Post(UBusEventType::UPDATE_EXP_AMOUNT);
    Advance(ExpProgress::FillTime + 0.1f);
    EXPECT_EQ(bar->LastTargetExp, 250);
    EXPECT_FLOAT_EQ(Fill(), 250.0f / static_cast<float>(Needed(0)));
    EXPECT_EQ(bar->ExpTip->text, Tip(250, 0));
    EXPECT_EQ(Game().LevelID, 0);
}

TEST_F(ExpProgressTest, UpdateEventPastTheLevelLevelsUp) {
    const int needed = Needed(0);
    ShowWith(0, needed - 50, 0);
    Advance(Deplay + ExpProgress::FillTime + 0.1f);
    Game().CrownCount += 100;
    UBus::Post(UBusEventType::UPDATE_EXP_AMOUNT);
    // No time is advanced after the event, so the level-up must already be in the record when Post
    // returns.
    EXPECT_EQ(Game().LevelID, 1);
    // 50 short plus 100 passes the level by 50.
    EXPECT_EQ(Game().CrownCount, 50);
}

TEST(FormatTextTest, FillsNumberedMarkersInOrder) {
    EXPECT_EQ(FormatText("{0}/{1}", {"20", "340"}), "20/340");
    EXPECT_EQ(FormatText("Within {0} moves", {"110"}), "Within 110 moves");
    // Markers are matched by number, so they may come in another order and repeat.
    EXPECT_EQ(FormatText("{1} then {0} and {0}", {"a", "b"}), "b then a and a");
    // A marker without a matching value stays in the text as it stands.
    EXPECT_EQ(FormatText("no marker {2}", {"x"}), "no marker {2}");
}

}  // namespace

namespace {

// The result page's roulette waits on the bar: what waits runs once the banking, a level-up
// included, has ended, and not before.
TEST_F(ExpProgressTest, WaitersRunWhenTheLastFillOfTheBankingEnds) {
    struct Case {
        const char* name;
        int collectedShort;  // below the level's need
        int pending;
        float lasts;  // from the end of the wait to the end of the banking
    };
    // The durations differ by path: a plain gain is one fill, a level-up with a remainder is a
    // fill, a pause and a second fill, and an exact level-up ends with its first fill.
    const Case cases[] = {
        {"no level-up", 100, 40, ExpProgress::FillTime},
        {"level-up", 20, 40, ExpProgress::LevelUpFillTime + ExpProgress::NextLevelDelay + ExpProgress::FillTime},
        {"level reached exactly", 40, 40, ExpProgress::LevelUpFillTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bar is still active from the previous case, and only a fresh activation starts a new
        // wait and banking.
        object->SetActive(false);
        ShowWith(0, Needed(0) - c.collectedShort, c.pending);
        EXPECT_TRUE(bar->IsBanking()) << "from the showing on";
        int ran = 0;
        bar->WhenBanked([&ran] { ++ran; });
        // Stops 0.05 before the expected end, where the waiter must not have run; the next step
        // goes 0.05 past it.
        Advance(Deplay + c.lasts - 0.05f);
        EXPECT_EQ(ran, 0);
        Advance(0.1f);
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(bar->IsBanking());
        bar->WhenBanked([&ran] { ++ran; });
        // The count of 2 also shows that the first waiter was dropped after its run and not called
        // again.
        EXPECT_EQ(ran, 2) << "with no banking under way it runs at once";
    }
}

}  // namespace
