// The hints: where the automatic arrow points and when, and the hint prop's playback.
#include "board/CardBoardFixture.h"
#include "board/HandWidget.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/time/Timers.h"
#include "scenes/LeftHandedTable.h"
#include "scenes/TableLayout.h"
#include "table/StarterTableau.h"

namespace {

// What the arrow should frame: a card (with the run lying on it), or the empty stock's slot.
struct ArrowCase {
    const char* name;
    PileLayout layout;
    std::string marked;  // empty for the stock's slot
    int runLength;
};

void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

// The first three rows put a less preferred move beside the expected one: in the third, AD in the
// waste could go to a foundation, yet 9H with 8S onto 10S comes first. The later rows take the
// better moves away until the stock is all that remains.
const ArrowCase ArrowCases[] = {
    {"AceAtTheEndOfAColumnFirst",
     {{"column0", {"AH"}}, {"column1", {"9H"}}, {"column2", {"10S"}}, {"waste", {"AC"}}}, "AH", 1},
    {"ColumnCardToFoundation",
     {{"foundation0", {"AH"}}, {"column1", {"9H"}}, {"column2", {"10S"}}, {"column3", {"2H"}}}, "2H", 1},
    {"RunBetweenColumnsBeforeWaste",
     {{"column0", {"#3C", "9H", "8S"}}, {"column1", {"10S"}}, {"waste", {"AD"}}}, "9H", 2},
    {"WasteToFoundation", {{"column0", {"5S"}}, {"waste", {"AD"}}}, "AD", 1},
    {"WasteToColumn", {{"column0", {"5S"}}, {"waste", {"4H"}}}, "4H", 1},
    {"StockTopCard", {{"column0", {"5S"}}, {"waste", {"9D"}}, {"stock", {"KC", "2D"}}}, "2D", 1},
    {"EmptyStockSlot", {{"column0", {"5S"}}, {"waste", {"9D"}}}, "", 1},
};

// Works out the frame from the layout alone and compares it with where the arrow's frame really
// stands.
class AutoHintArrow : public CardBoardFixture, public testing::WithParamInterface<ArrowCase> {
protected:
    [[nodiscard]] CardArea Expected(const ArrowCase& c) const {
        if (c.marked.empty()) {
            const engine::RectTransform* slot = table->stock->EmptyCard->transform();
            return {slot->position(), slot->size().x, slot->size().y};
        }
        CardArea area = Find(c.marked)->cardArea();
        // A run of 2 is 70 UI units taller than one card and its centre lies 35 lower, which is
        // 0.35 world units; height is in UI units but position in world units, hence the division.
        const float extra = 70.0f * static_cast<float>(c.runLength - 1);
        area.height += extra;
        area.position.y -= extra / 2 / engine::UnitsPerWorldUnit;
        return area;
    }
};

TEST_P(AutoHintArrow, MarksTheMostPreferredMove) {
    const ArrowCase& c = GetParam();
    LayOut(c.layout);
    // Called directly to skip the 15 second wait after a touch.
    board->CheckAutoHint();

    const CardArea area = Expected(c);
    const engine::RectTransform* frame = boardObjects.autoHint->transform();
    ASSERT_TRUE(frame->gameObject()->activeSelf());
    EXPECT_NEAR(frame->position().x, area.position.x, 1e-3);
    EXPECT_NEAR(frame->position().y, area.position.y - 0.02f, 1e-3);
    // 25 and 22 are the whole margins across the width and height, not per side.
    EXPECT_NEAR(frame->size().x, area.width + 25, 1e-3);
    EXPECT_NEAR(frame->size().y, area.height + 22, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoHintArrow, testing::ValuesIn(ArrowCases),
                         [](const testing::TestParamInfo<ArrowCase>& testCase) { return std::string(testCase.param.name); });

class Hints : public CardBoardFixture {
protected:
    [[nodiscard]] bool ArrowShown() const { return boardObjects.autoHint->gameObject()->activeSelf(); }
    [[nodiscard]] engine::GameObject* Tips() const { return boardObjects.hintHelper->Tips; }
    [[nodiscard]] std::string Caption() const {
        // An empty string stands for hidden tips, so the tests can read the end of the playback as
        // a caption.
        return Tips()->activeSelf() ? Tips()->GetComponentInChildren<engine::Text>(true)->text : "";
    }
    // The caption at the middle of each 1.35 s step, then after the playback.
    std::vector<std::string> Captions(int steps) {
        std::vector<std::string> seen;
        Run(0.6f);
        // For three steps the samples fall at 0.6, 1.95, 3.3 and 4.65 s; the steps end at 4.05 s,
        // so the last sample is taken after the playback.
        for (int i = 0; i <= steps; ++i) {
            seen.push_back(Caption());
            Run(1.35f);
        }
        return seen;
    }
};

TEST_F(Hints, ArrowFollowsFifteenSecondsAfterATouchThenPulsesFiveTimes) {
    LayOut({{"column0", {"AH"}}});
    Tap(DeskBelowColumns());
    // Counted from the tap, the arrow is absent at about 14.9 s, up at 15.1 and 18.7 s and gone at
    // 19 s.
    Run(14.9f);
    EXPECT_FALSE(ArrowShown());
    Run(0.2f);
    EXPECT_TRUE(ArrowShown());
    Run(3.6f);
    EXPECT_TRUE(ArrowShown());
    Run(0.3f);
    EXPECT_FALSE(ArrowShown());
    // The next touch hides it at once and cancels the pending one.
    Run(34);
    EXPECT_TRUE(ArrowShown());
    // Just the press has happened here, so hiding and cancelling cannot wait for the lift.
    Down(DeskBelowColumns());
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(engine::IsInvoking(board, "CheckAutoHint"));
    Up(DeskBelowColumns());
}

TEST_F(Hints, TutorialSilencesTheArrowAndStopsItsRearming) {
    LayOut({{"column0", {"AH"}}});
    tutorialShowing = true;
    // AH could go to a foundation, so the missing arrow comes from the tutorial alone.
    board->CheckAutoHint();
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(engine::IsInvoking(board, "CheckAutoHint"));
}

TEST_F(Hints, PlaysAtMostThreeMovesCaptionedWithTheirNumber) {
    // Three Aces to the foundations, a column move and the waste's Ace: five moves.
    LayOut({{"column0", {"AH"}}, {"column1", {"AS"}}, {"column2", {"AD"}}, {"column3", {"10S"}}, {"column4", {"9H"}},
            {"waste", {"AC"}}});
    board->Hint();
    EXPECT_EQ(Captions(3), (std::vector<std::string>{"Move 1 of 3", "Move 2 of 3", "Move 3 of 3", ""}));
    // Ghosts only: the real cards stay.
    EXPECT_EQ(Labels(Pile("column0")), std::vector<std::string>{"AH"});
    EXPECT_EQ(Pile("foundation0")->Count(), 0);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(Hints, WasteCardFittingFoundationAndColumnGivesTwoMovesFoundationFirst) {
    LayOut({{"foundation0", {"AD"}}, {"column0", {"3S"}}, {"waste", {"2D"}}});
    board->Hint();
    Run(0.6f);
    EXPECT_EQ(Caption(), "Move 1 of 2");
    // Two steps of 1.35 s end at 2.7 s, so at 3.3 s the playback is over and the ghost rests at
    // the second step's target in column0.
    Run(1.35f * 2);
    EXPECT_EQ(Caption(), "");
    // Each step's ghost glides to where that step's card would land.
    EXPECT_NEAR(boardObjects.hintHelper->Exchange->transform()->position().x,
                Pile("column0")->GetHintTarget({Find("2D")}).x, 1e-3);
}

TEST_F(Hints, GhostGlideFramesTheWholeRun) {
    LayOut({{"column0", {"10S"}}, {"column1", {"9H", "8S", "7H"}}});
    CardView* nine = Find("9H");
    const CardArea area = nine->cardArea();
    const engine::Vec3 target = Pile("column0")->GetHintTarget(nine->RemainingCards());
    board->Hint();
    Run(0.1f);

    const engine::RectTransform* glow = boardObjects.hintHelper->Glow->transform();
    EXPECT_NEAR(glow->size().x, area.width + 22, 1e-3);
    // Two cards lie on the nine at 70 each, which gives 140, plus a margin of 22.
    EXPECT_NEAR(glow->size().y, area.height + 140 + 22, 1e-3);
    // 70 down is half of the extra 140, and the frame sits one unit lower still.
    EXPECT_NEAR(glow->anchoredPosition().y, -71, 1e-3);
    // At 1.15 s the first step is not over, but the ghost has finished its glide.
    Run(1.05f);
    const engine::Vec3 carried = boardObjects.hintHelper->Exchange->transform()->position();
    EXPECT_NEAR(carried.x, target.x, 1e-3);
    EXPECT_NEAR(carried.y, target.y, 1e-3);
    EXPECT_EQ(Labels(Pile("column1")), (std::vector<std::string>{"9H", "8S", "7H"}));
}

TEST_F(Hints, TouchStopsThePlayback) {
    LayOut({{"column0", {"AH"}}, {"column1", {"AS"}}});
    board->Hint();
    Run(0.6f);
    Tap(DeskBelowColumns());
    EXPECT_FALSE(boardObjects.hintHelper->HintShowing);
    EXPECT_EQ(Caption(), "");
    // About 2.6 s after the start the second step would still be captioned, so the empty text
    // shows that the playback was stopped and did not just run out.
    Run(2);
    EXPECT_EQ(Caption(), "");
}

TEST_F(Hints, WithoutMovesTheHandPointsAtTheStock) {
    // 5S has nowhere to go, but a card can still be drawn from the stock.
    LayOut({{"column0", {"5S"}}, {"stock", {"9D"}}});
    board->Hint();
    const engine::RectTransform* hand = boardObjects.hand->transform();
    ASSERT_TRUE(hand->gameObject()->activeSelf());
    EXPECT_NEAR(hand->position().y, table->stock->transform()->position().y - 1, 1e-3);
}

TEST_F(Hints, WithNothingLeftTheHandTapsTheWandButtonFiveTimes) {
    LayOut({{"column0", {"5S"}}});
    board->Hint();
    const engine::RectTransform* hand = boardObjects.hand->transform();
    ASSERT_TRUE(hand->gameObject()->activeSelf());
    EXPECT_NEAR(hand->position().y, boardObjects.magicHand->transform()->position().y - 0.3f, 1e-3);
    EXPECT_EQ(Played("mouse_click"), 1);
    // At 2.5 s the hand is still tapping, and at 3.1 s, past five beats of 0.6 s, it is gone.
    Run(4 * 0.6f + 0.1f);
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    Run(0.6f);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
    EXPECT_EQ(Played("mouse_click"), 6);
}

// The hints on either table: a ghost leaves the waste and lands on the foundation where that
// table puts them, and the hand taps the stock on its side.
struct HintHand {
    const char* name;
    bool leftHanded;
    float side;  // the sign the row's right-handed places take
};

void PrintTo(const HintHand& hand, std::ostream* os) { *os << hand.name; }

class HandedHints : public CardBoardFixture, public testing::WithParamInterface<HintHand> {
protected:
    // Turns a world position into UI units, the scale the TableLayout constants use.
    [[nodiscard]] static float UiX(const engine::RectTransform* rect) {
        return rect->position().x * engine::UnitsPerWorldUnit;
    }
};

TEST_P(HandedHints, GhostFliesFromTheWasteToTheFoundationOnItsSide) {
    const HintHand& hand = GetParam();
    // Set before the piles are filled and the hint starts, so that both use this table's places.
    LeftHandedTable::Set(hand.leftHanded);
    LayOut({{"waste", {"AD"}}, {"column0", {"9S"}}});
    board->Hint();
    Run(Frame);
    const engine::RectTransform* carrier = boardObjects.hintHelper->Exchange->transform();
    // One frame in, the ghost is still over the waste; for the left hand the expected x is
    // -WasteX.
    EXPECT_NEAR(UiX(carrier), hand.side * TableLayout::WasteX, 0.5f);
    // After the lift and the glide together the ghost stands on foundation 0, the first empty one
    // for AD.
    Run(HintHelper::LiftTime + HintHelper::GlideTime);
    EXPECT_NEAR(UiX(carrier), hand.side * TableLayout::FoundationX[0], 0.5f);
}

TEST_P(HandedHints, HandTapsTheStockOnItsSide) {
    const HintHand& hand = GetParam();
    LeftHandedTable::Set(hand.leftHanded);
    LayOut({{"column0", {"5S"}}, {"stock", {"9D"}}});
    board->Hint();
    const engine::RectTransform* shown = boardObjects.hand->transform();
    ASSERT_TRUE(shown->gameObject()->activeSelf());
    // The sign mirrors the expected place, so the left-handed case looks for the hand at -StockX.
    EXPECT_NEAR(UiX(shown), hand.side * TableLayout::StockX, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Hands, HandedHints, testing::Values(HintHand{"RightHanded", false, 1}, HintHand{"LeftHanded", true, -1}),
                         [](const testing::TestParamInfo<HintHand>& hand) { return std::string(hand.param.name); });

}  // namespace
