/*
 * Tests the page shown after a won deal: the experience it grants for time, moves and the day's
 * first win, and the timed order in which its parts appear. The first fixture calls the two tier
 * functions directly and needs no page. The second builds a small page by hand, puts a result into
 * DataManager and shows the page, then steps time with Advance and looks just before and just
 * after a part is due. The rewards add up in DataManager's CrownCount, which ShowWin resets but a
 * plain Show does not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/time/AnimationClip.h"
#include "engine/time/Animator.h"
#include "pages/ChessResultPage.h"
#include "pages/ExpItem.h"
#include "pages/RouletteFather.h"
#include "support/Required.h"

namespace {

// What CrownCount holds before a showing, kept above zero so that a page which overwrites the
// count instead of adding to it fails.
constexpr int WinCrowns = 104;

// One row for either tier table. The value is seconds or moves; it is a float because times such
// as 90.5 fall between two whole bounds.
struct TierCase {
    float value;
    int exp;
    int shown;
    const char* format;
};

class ChessResultRewards : public MenuFixture {};

// An upper bound belongs to its own tier: 90 still earns 35, while 90.5 earns 30 and shows 120.
// Past 240 the number shown is minutes rounded up, so 250 and 300 both give 5 and 301 gives 6.
TEST_F(ChessResultRewards, TimeTiersIncludeTheirBounds) {
    const std::vector<TierCase> cases = {
        {0, 35, 90, "Within {0} seconds"},      {90, 35, 90, "Within {0} seconds"},
        {90.5f, 30, 120, "Within {0} seconds"}, {95, 30, 120, "Within {0} seconds"},
        {150, 25, 150, "Within {0} seconds"},   {180, 20, 180, "Within {0} seconds"},
        {210, 15, 210, "Within {0} seconds"},   {240, 10, 240, "Within {0} seconds"},
        {240.5f, 5, 5, "{0} minutes to complete"}, {250, 5, 5, "{0} minutes to complete"},
        {300, 5, 5, "{0} minutes to complete"}, {301, 5, 6, "{0} minutes to complete"},
    };
    for (const TierCase& c : cases) {
        SCOPED_TRACE(c.value);
        DataManager::Instance().Time = c.value;
        // No case expects -1, so an output the function leaves unset fails the comparison.
        int exp = -1, seconds = -1;
        std::string format;
        ChessResultPage::GetTimeExpAndTime(exp, seconds, format);
        EXPECT_EQ(exp, c.exp);
        EXPECT_EQ(seconds, c.shown);
        EXPECT_EQ(format, c.format);
    }
}

// Up to 160 moves the number shown is the bound of the tier. Beyond that it is the move count
// rounded up to the next ten: 161 gives 170, 175 gives 180, and 180 stays as it is.
TEST_F(ChessResultRewards, MoveTiersIncludeTheirBounds) {
    const std::vector<TierCase> cases = {
        {0, 35, 110, "Within {0} moves"},   {110, 35, 110, "Within {0} moves"}, {111, 30, 120, "Within {0} moves"},
        {115, 30, 120, "Within {0} moves"}, {130, 25, 130, "Within {0} moves"}, {140, 20, 140, "Within {0} moves"},
        {150, 15, 150, "Within {0} moves"}, {160, 10, 160, "Within {0} moves"}, {161, 5, 170, "{0} moves to complete"},
        {175, 5, 180, "{0} moves to complete"}, {180, 5, 180, "{0} moves to complete"},
    };
    for (const TierCase& c : cases) {
        SCOPED_TRACE(c.value);
        DataManager::Instance().MoveCount = static_cast<int>(c.value);
        int exp = -1, steps = -1;
        std::string format;
        ChessResultPage::GetMoveExpAndMove(exp, steps, format);
        EXPECT_EQ(exp, c.exp);
        EXPECT_EQ(steps, c.shown);
        EXPECT_EQ(format, c.format);
    }
}

// Builds the page with the references that these tests read or that the showing fills in. Tests go
// through ShowWin when they need a known result and call Show directly when the count must carry
// over.
class ChessResultPageTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        object = Make("ChessResultPage");
        // The object stays inactive while its parts are wired, so it first comes up in the test's
        // own Show.
        object->SetActive(false);
        object->AddComponent<engine::Image>();
        page = object->AddComponent<ChessResultPage>();
        page->widget = PopupWidget::CHESS_RESULT;
        page->Move = MakeText("Move", object);
        page->Timer = MakeText("Timer", object);
        page->WinDealExp = Make("WinDealExp", object)->AddComponent<engine::CanvasGroup>();
        page->ButtonGroup = Make("ButtonGroup", object)->AddComponent<engine::CanvasGroup>();
        // The order matters: the tests take index 0 as the time row, 1 as the move row and 2 as
        // the first-win row.
        for (const char* name : {"TimeRow", "MoveRow", "FirstWinRow"}) page->ExpResult.push_back(MakeRow(name));
        engine::GameObject* strip = Make("RouletteFather", object);
        page->RouletteFather = strip->AddComponent<RouletteFather>();
        page->RouletteFather->Info = MakeText("Info", strip);
        page->RouletteFather->Progress = Make("Fill", strip)->AddComponent<engine::Image>();
        (void)RouletteDataManager::Instance().Data();
    }

    engine::GameObject* MakeRow(const char* name) {
        engine::GameObject* row = Make(name, object);
        auto* item = row->AddComponent<ExpItem>();
        item->Info = MakeText("Info", row);
        item->Amount = MakeText("Amount", row);
        item->RewardAni = row->AddComponent<engine::Animator>();
        // The state is registered under the name the page test later asks for with IsInState.
        item->RewardAni->AddState(ExpItem::RewardState, std::make_shared<engine::AnimationClip>(ExpItem::RewardState, 0.3f));
        return row;
    }

    // A win of `seconds` and `moves`; the day's first win unless a win was recorded today.
    void ShowWin(float seconds, int moves, bool firstWin) {
        DataManager::Instance().Time = seconds;
        DataManager::Instance().MoveCount = moves;
        DataManager::Instance().CrownCount = WinCrowns;
        DataManager::Instance().FirstWinInDay = firstWin;
        page->Show(false);
    }

    [[nodiscard]] ExpItem& Row(int index) const { return ComponentOf<ExpItem>(page->ExpResult[index]); }
    // MakeRow adds no CanvasGroup itself, so this relies on the row having one by the time it is
    // read.
    [[nodiscard]] float RowAlpha(int index) const {
        return ComponentOf<engine::CanvasGroup>(page->ExpResult[index]).alpha;
    }

    engine::GameObject* object = nullptr;
    ChessResultPage* page = nullptr;
};

TEST_F(ChessResultPageTest, RowsShowTheRewardsAndAddThemToThePendingExperience) {
    ShowWin(95, 115, false);
    // 95 seconds falls in the tier up to 120 and 115 moves in the tier up to 120, each worth 30,
    // so the count goes from 104 to 164.
    EXPECT_EQ(DataManager::Instance().CrownCount, WinCrowns + 30 + 30);
    EXPECT_EQ(Row(0).Info->text, "Within 120 seconds");
    EXPECT_EQ(Row(0).Amount->text, "+30");
    EXPECT_EQ(Row(1).Info->text, "Within 120 moves");
    EXPECT_EQ(Row(1).Amount->text, "+30");
    EXPECT_FALSE(page->ExpResult[2]->activeSelf()) << "no first-win row after an earlier win today";
    EXPECT_EQ(page->Move->text, "115");
    EXPECT_EQ(page->Timer->text, "01:35");
}

TEST_F(ChessResultPageTest, SlowDealsShowMinutesAndRoundedMoves) {
    ShowWin(250, 175, false);
    EXPECT_EQ(Row(0).Info->text, "5 minutes to complete");
    EXPECT_EQ(Row(0).Amount->text, "+5");
    EXPECT_EQ(Row(1).Info->text, "180 moves to complete");
    EXPECT_EQ(Row(1).Amount->text, "+5");
    // Both slow tiers still pay 5 each, so a win is never worth nothing here.
    EXPECT_EQ(DataManager::Instance().CrownCount, WinCrowns + 10);
}

TEST_F(ChessResultPageTest, TheDaysFirstWinAddsItsBonusRow) {
    // Both values sit exactly on the bound of the best tier, giving 35 + 35 + 20 on top of 104,
    // which is 194.
    ShowWin(90, 110, true);
    EXPECT_TRUE(page->ExpResult[2]->activeSelf());
    EXPECT_EQ(Row(2).Info->text, "First win of today");
    EXPECT_EQ(Row(2).Amount->text, "+20");
    EXPECT_EQ(DataManager::Instance().CrownCount, WinCrowns + 35 + 35 + 20);
}

TEST_F(ChessResultPageTest, EveryShowingAddsTheRowsAgain) {
    ShowWin(95, 115, false);
    page->Hide(true);
    Advance(0.3f);
    EXPECT_FALSE(object->activeSelf());
    // Called directly and not through ShowWin, which would set the count back to 104. The second
    // showing adds another 60, making 224.
    page->Show(false);
    EXPECT_EQ(DataManager::Instance().CrownCount, WinCrowns + 60 + 60);
}

TEST_F(ChessResultPageTest, RowsAppearOneAfterAnotherThenTheButtons) {
    // A first win is used so that all three rows take part in the sequence.
    ShowWin(95, 115, true);
    EXPECT_FLOAT_EQ(ComponentOf<engine::Image>(object).color.a, ChessResultPage::BackdropAlpha);
    // Seconds after the showing at which each row is due, 0.35 apart.
    const std::vector<float> rowTimes = {1.28f, 1.63f, 1.98f};
    float now = 0;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        // Moves to 0.03 before the row is due, counted from the showing. For the second row that
        // is 1.63 - 0.03 - 1.31 = 0.29, and the 0.06 below then steps across the moment.
        Advance(rowTimes[row] - 0.03f - now);
        EXPECT_EQ(RowAlpha(row), 0);
        EXPECT_FALSE(Row(row).RewardAni->enabled());
        Advance(0.06f);
        EXPECT_EQ(RowAlpha(row), 1);
        EXPECT_TRUE(Row(row).RewardAni->enabled());
        EXPECT_TRUE(Row(row).RewardAni->IsInState(ExpItem::RewardState));
        // Must match the total time advanced so far, or the later checks drift away from their
        // moments.
        now = rowTimes[row] + 0.03f;
    }
    EXPECT_EQ(page->WinDealExp->alpha, 1);
    // Goes from 2.01 to 2.25, just before the buttons are due; the 0.15 after it leaves time for
    // them to reach full opacity.
    Advance(2.28f - 0.03f - now);
    EXPECT_EQ(page->ButtonGroup->alpha, 0);
    Advance(0.15f);
    EXPECT_EQ(page->ButtonGroup->alpha, 1);
    EXPECT_FALSE(page->RouletteFather->gameObject()->activeSelf()) << "the roulette is locked";
}

TEST_F(ChessResultPageTest, UnlockedRouletteStripComesBeforeTheLaterButtons) {
    // This stage has the roulette unlocked. The sequence test above leaves the stage alone and
    // expects the strip to stay hidden.
    Game().Stage = 7;
    RouletteDataManager::Instance().Data().RouletteCount = 3;
    RouletteDataManager::Instance().Data().WinChessCount = 1;
    ShowWin(95, 115, false);
    // The strip has to appear between 2.35 and 2.41 seconds after the showing.
    Advance(2.35f);
    EXPECT_FALSE(page->RouletteFather->gameObject()->activeSelf());
    Advance(0.06f);
    EXPECT_TRUE(page->RouletteFather->gameObject()->activeSelf());
    EXPECT_EQ(page->RouletteFather->Info->text, "Win 2 more deals for next chance!");
    // 2.41 seconds have passed, so this stops at 2.65. The buttons are due at 2.68 here, after the
    // strip.
    Advance(2.68f - 0.03f - 2.41f);
    EXPECT_EQ(page->ButtonGroup->alpha, 0);
    Advance(0.15f);
    EXPECT_EQ(page->ButtonGroup->alpha, 1);
}

TEST_F(ChessResultPageTest, FadesInThenReportsAndFadesOutToClosed) {
    bool shown = false;
    DataManager::Instance().CrownCount = WinCrowns;
    page->Show(true, [&] { shown = true; });
    // Held by reference, so the later checks read the current opacity and not a copy from the
    // start of the fade.
    const auto& group = ComponentOf<engine::CanvasGroup>(object);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(group.alpha, 0);
    Advance(ChessResultPage::FadeTime + 0.02f);
    EXPECT_TRUE(shown);
    EXPECT_EQ(group.alpha, 1);
    page->Hide(false);
    // Half way through the fade the object must still be active; only the end of the fade may
    // switch it off.
    Advance(ChessResultPage::FadeTime / 2);
    EXPECT_TRUE(object->activeSelf());
    Advance(ChessResultPage::FadeTime);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(ChessResultPageTest, ClosingBeforeTheStripIsDueKeepsItHidden) {
    // Without the unlocked stage the strip would stay hidden anyway and the test would prove
    // nothing.
    Game().Stage = 7;
    ShowWin(95, 115, false);
    page->Hide(true);
    // Runs well past the 2.41 seconds by which an open page shows the strip, so a step left
    // pending by the close would be noticed.
    Advance(3);
    EXPECT_FALSE(page->RouletteFather->gameObject()->activeSelf());
}

}  // namespace
