/*
 * Drives the roulette page through showing, spinning and paying out, on a hand-built object tree
 * and the real roulette table. Activating the page resets it, Spin books a roll and draws a
 * segment, and advancing the clock turns the wheel and then opens the reward panel. The landing
 * test works on the bare angle formula, while the others share the fixture's page and the roulette
 * record. That record keeps its counts between showings, so the tests compare roll counts with a
 * value read earlier.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "deal/Configs.h"
#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Random.h"
#include "engine/time/AnimationClip.h"
#include "engine/time/Animator.h"
#include "flow/PopUpPage.h"
#include "pages/RoulettePage.h"
#include "pages/RouletteReward.h"

namespace {

TEST(RouletteLandingAngle, ThreeTurnsClockwisePlusTheSegmentMinusTheJitter) {
    struct Case {
        int index;
        float jitter;
        float angle;
    };
    // Clockwise is negative, and a segment spans 60 degrees. Index 2 with jitter 4 gives -(3 *
    // 360) - 2 * 60 + 4 = -1196, and index 0 with jitter -10 gives -1080 - 10 = -1090.
    for (const Case c : {Case{2, 4, -1196}, Case{0, -10, -1090}, Case{0, 10, -1070}, Case{5, 0, -1380},
                         Case{3, -7.5f, -1267.5f}}) {
        SCOPED_TRACE(c.index);
        EXPECT_FLOAT_EQ(RoulettePage::LandingAngle(c.index, c.jitter), c.angle);
    }
}

class RoulettePageTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        object = Make("RoulettePage");
        // The page stays inactive while its fields are wired, so its first activation comes from
        // ShowPage, after the wheel, texts and panel exist.
        object->SetActive(false);
        object->AddComponent<engine::Image>();
        object->AddComponent<PopUpPage>()->widget = PopupWidget::Roulette_PAGE;
        page = object->AddComponent<RoulettePage>();
        page->Wheel = Make("Wheel", object)->transform();
        // Six segments have to match the number of table rows, because the labels are checked
        // pairwise by index. The first page test asserts the two sizes before it loops.
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* segment = Make("Reward" + std::to_string(i), page->Wheel->gameObject());
            MakeText("Text", segment);
            page->Rewards.push_back(segment);
        }
        page->SpinButton = Make("Spin", object)->AddComponent<engine::Button>();
        page->TipsText = MakeText("TipsText", object);
        page->Light = Make("Lights", object)->AddComponent<engine::Animator>();
        page->Light->AddState(RoulettePage::LightState,
                              std::make_shared<engine::AnimationClip>(RoulettePage::LightState, 0.3f, true));
        engine::GameObject* panel = Make("Reward", object);
        reward = panel->AddComponent<RouletteReward>();
        reward->Quantity = MakeText("Quantity", panel);
        page->Reward = panel->transform();
    }

    // Switching off first makes the call a new showing even when the page is already active;
    // setting an active object active again would change nothing.
    void ShowPage() {
        object->SetActive(false);
        object->SetActive(true);
    }

    [[nodiscard]] static const std::vector<ConfRoulette>& Table() { return Configs::Instance().GetRoulettes(); }
    // Turns a table ID into the segment's position on the wheel, or -1 when no row has that ID.
    [[nodiscard]] static int IndexOf(int id) {
        for (std::size_t i = 0; i < Table().size(); ++i)
            if (Table()[i].ID == id) return static_cast<int>(i);
        return -1;
    }
    [[nodiscard]] float WheelAngle() const { return page->Wheel->localEulerAngles().z; }
    [[nodiscard]] bool RewardShown() const { return page->Reward->gameObject()->activeSelf(); }

    engine::GameObject* object = nullptr;
    RoulettePage* page = nullptr;
    RouletteReward* reward = nullptr;
};

TEST_F(RoulettePageTest, ShowingLabelsTheSegmentsAndResetsTheWheel) {
    DataManager::Instance().FirstWinInDay = true;
    ShowPage();
    ASSERT_EQ(Table().size(), page->Rewards.size());
    for (std::size_t i = 0; i < Table().size(); ++i)
        EXPECT_EQ(page->Rewards[i]->GetComponentInChildren<engine::Text>()->text,
                  "+" + std::to_string(Table()[i].Reward.Count));
    EXPECT_EQ(page->TipsText->text, "First win today! Congratulations on your chance of roulette!");
    EXPECT_TRUE(page->SpinButton->interactable());
    EXPECT_FALSE(RewardShown());
    EXPECT_FALSE(page->Light->enabled());
    EXPECT_EQ(WheelAngle(), 0);

    DataManager::Instance().FirstWinInDay = false;
    ShowPage();
    EXPECT_EQ(page->TipsText->text, "Congratulations on your chance of roulette!");
}

TEST_F(RoulettePageTest, SpinLandsInsideTheDrawnSegmentAndOpensItsReward) {
    // Several seeds make the draw vary. Each is set before the page is shown, so a failing round
    // can be repeated from the seed in its trace.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        ShowPage();
        EXPECT_EQ(WheelAngle(), 0) << "every showing starts from the wheel at rest";
        // Earlier rounds have already added rolls to the same record, so the count is checked as a
        // difference.
        const int rolls = RouletteDataManager::Instance().Data().RollCount;
        page->Spin();
        EXPECT_EQ(RouletteDataManager::Instance().Data().RollCount, rolls + 1) << "the spin is booked when it starts";
        EXPECT_EQ(RouletteDataManager::Instance().Data().WinChessCount, 0);
        EXPECT_FALSE(page->SpinButton->interactable());
        EXPECT_TRUE(page->Light->enabled());

        // The extra 0.02 seconds carries the clock just past the end of the spin. It also remains
        // in the total after the next Advance, so the panel's delay is passed by the same margin.
        Advance(RoulettePage::SpinTime + 0.02f);
        EXPECT_FALSE(page->Light->enabled());
        EXPECT_FALSE(RewardShown()) << "the panel waits half a second after the wheel stops";
        Advance(RoulettePage::RewardDelay);
        ASSERT_TRUE(RewardShown());
        // The drawn segment is known only through the reward it opened, so its ID is traced back
        // to an index and the wheel has to rest within that index's jitter range. The angle is
        // compared with its full turns: index 2 lies around -1200, not at an equivalent angle
        // between 0 and 360.
        const int index = IndexOf(reward->Roulette.ID);
        ASSERT_GE(index, 0);
        EXPECT_GE(WheelAngle(), RoulettePage::LandingAngle(index, -RoulettePage::MaxJitter));
        EXPECT_LE(WheelAngle(), RoulettePage::LandingAngle(index, RoulettePage::MaxJitter));
        EXPECT_EQ(reward->Quantity->text, "+" + std::to_string(Table()[index].Reward.Count));
    }
}

TEST_F(RoulettePageTest, OneSpinPerShowing) {
    ShowPage();
    page->Spin();
    // Read after the first spin, so both later calls have to leave it unchanged: one comes while
    // the wheel turns, the other after the reward has opened.
    const int rolls = RouletteDataManager::Instance().Data().RollCount;
    Advance(1);
    page->Spin();
    EXPECT_EQ(RouletteDataManager::Instance().Data().RollCount, rolls);
    Advance(RoulettePage::SpinTime + RoulettePage::RewardDelay);
    page->Spin();
    EXPECT_EQ(RouletteDataManager::Instance().Data().RollCount, rolls);
}

TEST_F(RoulettePageTest, ClosedMidSpinTheRewardNeverOpens) {
    ShowPage();
    page->Spin();
    Advance(1);
    object->SetActive(false);
    // Runs past the moment the reward would have opened, to catch a delayed step that outlives the
    // closed page.
    Advance(RoulettePage::SpinTime + RoulettePage::RewardDelay);
    EXPECT_FALSE(RewardShown());
    ShowPage();
    // A spin left over from the earlier showing would move the wheel or open the panel during this
    // second.
    Advance(1);
    EXPECT_FALSE(RewardShown());
    EXPECT_EQ(WheelAngle(), 0);
}

}  // namespace
