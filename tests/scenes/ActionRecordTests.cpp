/*
 * Checks the undo history of card moves. Pushing a MoveAction carries out the move and records it,
 * and Undo takes the latest one back. The tests lay out piles, with "#" marking a face-down card
 * and the last label being the top card, then run engine time so that flights and turns can finish
 * before the labels are read. Where events matter, the posted list is cleared just before the
 * undo, so that it holds only what the undo caused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace {

class ActionRecordTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        // Attached after the base setup, so that building the table leaves nothing in the list.
        record()->StackChange = [this](bool canUndo) { changes.push_back(canUndo); };
    }
    ActionRecord* record() { return ActionRecord::Instance(); }

    // One entry for each notification, in order; true means there is now something to undo.
    std::vector<bool> changes;
};

TEST_F(ActionRecordTest, AtMostFiveMovesInARowCanBeTakenBack) {
    Lay(table->stock, {"#AC", "#2C", "#3C", "#4C", "#5C", "#6C", "#7C"});
    // The taps come without engine time between them, so each draw must work while earlier cards
    // are still in flight. 7C is on top and is drawn first.
    for (int i = 0; i < 7; ++i) table->stockAndWaste->Tap();
    Run(0.3f);
    EXPECT_EQ(record()->Count(), 5);
    // Seven moves give a single notification, because only the change from nothing to something is
    // reported.
    EXPECT_EQ(changes, (std::vector<bool>{true}));
    // Also without time between them. Only the last of the five empties the history, so a single
    // false follows.
    for (int i = 0; i < 5; ++i) record()->Undo();
    Run(0.5f);
    EXPECT_EQ(record()->Count(), 0);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(record()->Stacks.empty()) << "moves 1 and 2 are forgotten";
    EXPECT_EQ(Labels(table->waste), (std::vector<std::string>{"7C", "6C"})) << "moves 7 to 3 were taken back";
    EXPECT_EQ(Labels(table->stock), (std::vector<std::string>{"#AC", "#2C", "#3C", "#4C", "#5C"}));
    record()->Undo();
    EXPECT_EQ(table->waste->Count(), 2) << "a sixth undo does nothing";
}

TEST_F(ActionRecordTest, ClearFiresOnlyWhenSomethingCouldBeUndone) {
    record()->Clear();
    EXPECT_TRUE(changes.empty());
    // The cards play no part in the count: an empty move can be undone and is enough to make Clear
    // report false.
    record()->Push(MoveAction(table->columns[0], table->columns[1], {}));
    EXPECT_EQ(record()->Count(), 1) << "a move without cards is still counted";
    record()->Clear();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ActionRecordTest, UndoTurnsTheUncoveredCardDownBeforeTheMoveComesBack) {
    CardTableau* from = table->columns[0];
    CardTableau* to = table->columns[1];
    Lay(from, {"#5C", "9H"});
    Lay(to, {"10S"});
    // 9H lies on a face-down card, so the move notes that it uncovers one. This has to be known
    // before the push: afterwards 5C is face up, and the column alone no longer shows that it was
    // ever turned.
    const MoveAction move(from, to, {from->LastCard()});
    EXPECT_TRUE(move.LastOpen());
    record()->Push(move);
    Run(0.5f);
    EXPECT_EQ(Labels(from), (std::vector<std::string>{"5C"}));
    posted.clear();
    record()->Undo();
    Run(0.5f);
    EXPECT_EQ(Labels(from), (std::vector<std::string>{"#5C", "9H"}));
    EXPECT_EQ(Labels(to), (std::vector<std::string>{"10S"}));
    // The board answers a column card turned down again by bringing the prop bar back.
    EXPECT_THAT(posted, testing::UnorderedElementsAre(UBusEventType::CARD_CLOSE, UBusEventType::PROPDECK_ENABLE));
}

TEST_F(ActionRecordTest, UndoingAMoveThatUncoveredNothingTurnsNoCard) {
    CardTableau* from = table->columns[0];
    // JD under the moved card is already face up. Turning it down on undo would hide a card the
    // player had seen, so no event may be posted.
    Lay(from, {"#5C", "JD", "10C"});
    Lay(table->columns[1], {"JH"});
    record()->Push(MoveAction(from, table->columns[1], {from->LastCard()}));
    Run(0.5f);
    posted.clear();
    record()->Undo();
    Run(0.5f);
    EXPECT_EQ(Labels(from), (std::vector<std::string>{"#5C", "JD", "10C"}));
    EXPECT_TRUE(posted.empty());
}

TEST_F(ActionRecordTest, UndoingAStockDrawPutsTheCardBackFaceDownOnTop) {
    Lay(table->stock, {"#AC", "#2C"});
    table->stockAndWaste->Tap();
    Run(0.3f);
    EXPECT_EQ(Labels(table->waste), (std::vector<std::string>{"2C"}));
    record()->Undo();
    Run(0.4f);
    // The card was face up in the waste, so the undo has to turn it as well as move it.
    EXPECT_EQ(Labels(table->stock), (std::vector<std::string>{"#AC", "#2C"}));
    EXPECT_EQ(Played().back(), "Sound/card_fold");
}

TEST_F(ActionRecordTest, UndoingAMoveOffAFoundationSchedulesCheckCollect) {
    Lay(table->foundations[0], {"AC", "2C"});
    Lay(table->columns[0], {"3H"});
    // Takes the 2C off the foundation onto the red 3.
    record()->Push(MoveAction(table->foundations[0], table->columns[0], {table->foundations[0]->LastCard()}));
    Run(0.5f);
    posted.clear();
    record()->Undo();
    Run(0.5f);
    EXPECT_EQ(Labels(table->foundations[0]), (std::vector<std::string>{"AC", "2C"}));
    // Counted only after time has run, so a check posted with a delay is included, and a second
    // one would fail the test.
    EXPECT_EQ(CountPosted(UBusEventType::CHECK_COLLECT), 1);
}

TEST_F(ActionRecordTest, RunMovesTogetherAndComesBackInOrder) {
    CardTableau* from = table->columns[0];
    Lay(from, {"#KD", "9H", "8S", "7D"});
    Lay(table->columns[1], {"10C"});
    // GetCard(1) is 9H, and RemainingCards gives that card with those after it: 9H, 8S, 7D. The
    // uncovered KD turns up, and the undo must turn it down again.
    record()->Push(MoveAction(from, table->columns[1], from->RemainingCards(from->GetCard(1))));
    Run(0.5f);
    EXPECT_EQ(Labels(table->columns[1]), (std::vector<std::string>{"10C", "9H", "8S", "7D"}));
    EXPECT_EQ(Labels(from), (std::vector<std::string>{"KD"}));
    record()->Undo();
    Run(0.5f);
    EXPECT_EQ(Labels(from), (std::vector<std::string>{"#KD", "9H", "8S", "7D"}));
}

}  // namespace
