/*
 * Checks the column pile: which cards it takes, where it places them, when it turns its last card,
 * and which moves it finds in another column. Lay fills a pile from its first card to its last,
 * with "#" for a face-down card. Places are compared as top edges measured from the top of the
 * column, so the expected numbers are plain sums of the gaps between cards. Sliding and turning
 * take engine time, so most results are read after Run, while events are checked from a freshly
 * cleared list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Random.h"

namespace {

class CardTableauTest : public TableFixture {
protected:
    CardTableau* column(int i) { return table->columns[static_cast<std::size_t>(i)]; }
    // The content's y is counted from its middle, so the top of the column is at half this height.
    static float H(const Tableau* pile) { return pile->transform()->size().y; }
    // The y of the card's top edge in its column's content.
    static float TopEdge(const CardView* card) { return card->transform()->anchoredPosition().y + card->Height() / 2; }
};

struct RuleCase {
    std::vector<std::string> column;
    std::string offered;
    bool accepted;
};

TEST_F(CardTableauTest, ColumnRuleAlternatesColoursAndDescends) {
    // An empty column takes only a King. Otherwise the last card must be one rank higher and of
    // the other colour: QH fits on KS, but not on KH (same colour) or JS (lower).
    const std::vector<RuleCase> cases = {
        {{}, "KH", true},         {{}, "KS", true},          {{}, "QS", false},
        {{"KS"}, "QH", true},     {{"KC"}, "QH", true},      {{"KH"}, "QH", false},
        {{"KD"}, "QH", false},    {{"JS"}, "QH", false},     {{"KS"}, "JH", false},
        // A face-down top card used to take any card, so a card landing in the moment before
        // the column turned its top up stayed there against the rules.
        {{"#2C"}, "9D", false},   {{"#KH", "#3S"}, "AC", false}, {{"#KH", "3S"}, "2H", true},
    };
    for (const RuleCase& c : cases) {
        CardTableau* pile = column(0);
        // The same column serves each case, so the cards of the previous one have to go first.
        pile->Clear();
        Lay(pile, c.column);
        EXPECT_EQ(pile->CanAddCard(Card(c.offered)), c.accepted) << c.offered << " onto a column of " << c.column.size();
    }
    EXPECT_FALSE(column(1)->CanAddCard(nullptr));
    EXPECT_FALSE(column(0)->CanAddCard(column(0)->LastCard())) << "a card already in the column";
}

TEST_F(CardTableauTest, CardsFanSeventyPerFaceUpAndThirtyPerFaceDownCard) {
    CardTableau* pile = column(2);
    const auto cards = Lay(pile, {"#5C", "#9H", "#2S", "8D"});
    // Each offset is the sum of the gaps of the cards before it. Three face-down cards give 30 +
    // 30 + 30 = 90 for 8D.
    const std::vector<float> expected = {0, 30, 60, 90};
    for (std::size_t i = 0; i < cards.size(); ++i) EXPECT_FLOAT_EQ(TopEdge(cards[i]), H(pile) / 2 - expected[i]);
    CardView* added = Card("7S");
    pile->AddCard(added, false);
    Run(0.45f);
    // 8D is face up and adds 70, so 7S starts at 90 + 70 = 160. The next free place, below 7S, is
    // at 160 + 70 = 230.
    EXPECT_FLOAT_EQ(TopEdge(added), H(pile) / 2 - 160);
    EXPECT_FLOAT_EQ(pile->ContentOffset(), H(pile) / 2 - 230);
}

TEST_F(CardTableauTest, UncoveredCardTurnsUpOnceWithOneCardOpen) {
    CardTableau* pile = column(0);
    Lay(pile, {"#5C", "#9H", "4D"});
    posted.clear();
    table->record->Push(MoveAction(pile, column(1), {pile->LastCard()}));
    Run(0.5f);
    EXPECT_EQ(Labels(pile), (std::vector<std::string>{"#5C", "9H"}));
    // Only 9H is uncovered; 5C beneath it stays down. One event and one sound show that the turn
    // is not started twice, once for the removal and again for the move.
    EXPECT_EQ(CountPosted(UBusEventType::CARD_OPEN), 1);
    EXPECT_EQ(std::count(Played().begin(), Played().end(), "Sound/card_flip"), 1);
}

TEST_F(CardTableauTest, RemovingAMiddleCardTurnsNothingAndClosesTheGapQuickly) {
    CardTableau* pile = column(0);
    const auto cards = Lay(pile, {"#5C", "9H", "8S", "7D"});
    posted.clear();
    pile->RemoveCard(cards[2]);
    // Read before any time runs. 9H is still covered by 7D and was face up already, so there is
    // nothing to turn.
    EXPECT_TRUE(posted.empty());
    Run(0.07f);
    // 7D lay at 30 + 70 + 70 = 170. Without 8S only 5C and 9H lie before it, which gives 30 + 70 =
    // 100.
    EXPECT_FLOAT_EQ(TopEdge(cards[3]), H(pile) / 2 - 100) << "slid into the gap within 0.06 s";
    EXPECT_EQ(pile->LastCard(), cards[3]);
}

TEST_F(CardTableauTest, RemovingACardNotInTheColumnDoesNothing) {
    CardTableau* pile = column(0);
    Lay(pile, {"#5C", "9H"});
    // Made outside any pile, so the column has no place to remove it from.
    CardView* stranger = Card("3D");
    posted.clear();
    pile->RemoveCard(stranger);
    EXPECT_EQ(pile->Count(), 2);
    EXPECT_TRUE(posted.empty());
}

TEST_F(CardTableauTest, CanSwapOntoAnEmptyColumnListsEveryFaceUpKing) {
    CardTableau* other = column(1);
    Lay(other, {"KS", "QH", "#4C", "KD", "QC"});
    // The search goes from the last card backwards: QC, then KD, which is listed with the QC on
    // it, then the face-down 4C, where it ends. KS behind it is not reached.
    const auto moves = column(0)->CanSwap(other);
    ASSERT_EQ(moves.size(), 1u) << "the walk stops at the face-down card";
    EXPECT_EQ(CardLabel(*moves[0].Cards().front()), "KD");
    EXPECT_EQ(moves[0].Cards().size(), 2u);

    CardTableau* kingsOnly = column(2);
    Lay(kingsOnly, {"KH"});
    // Checks the end of the search, where the first card of the column must still be looked at.
    const auto atBottom = column(0)->CanSwap(kingsOnly);
    ASSERT_EQ(atBottom.size(), 1u) << "a King at index 0 is listed too";
}

TEST_F(CardTableauTest, CanSwapFindsTheRunThatFitsTheLastCard) {
    Lay(column(0), {"#2C", "9S"});
    CardTableau* other = column(1);
    Lay(other, {"#KD", "10D", "9C", "8H", "7S"});
    // The column ends in 9S and needs a red eight. 8H fits and brings 7S along; 7S, 9C and 10D do
    // not fit.
    const auto moves = column(0)->CanSwap(other);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(CardLabel(*moves[0].Cards().front()), "8H");
    EXPECT_EQ(moves[0].From(), other);
    EXPECT_EQ(moves[0].To(), column(0));
}

TEST_F(CardTableauTest, DrawCardPicksAtMostTwoDistinctFaceDownCards) {
    // A fixed seed makes the draw the same on each run.
    engine::Random::InitState(7);
    const std::vector<std::pair<std::vector<std::string>, std::size_t>> cases = {
        {{"#AC", "#2C", "#3C", "#4C", "#5C", "6H"}, 2}, {{"#AC", "#2C", "3H"}, 2}, {{"AC"}, 0}};
    for (const auto& [labels, expected] : cases) {
        CardTableau* pile = column(3);
        pile->Clear();
        Lay(pile, labels);
        const auto drawn = pile->DrawCard();
        ASSERT_EQ(drawn.size(), expected);
        for (const CardView* card : drawn) EXPECT_FALSE(card->FrontVisable());
        if (drawn.size() == 2) {
            EXPECT_NE(drawn[0], drawn[1]);
        }
    }
}

TEST_F(CardTableauTest, IsLastOpenOnlyWhenTheCardAboveLiesFaceDown) {
    CardTableau* pile = column(0);
    const auto cards = Lay(pile, {"9S", "#5C", "8H", "7C"});
    EXPECT_FALSE(pile->IsLastOpen(cards[0])) << "the first card uncovers nothing";
    // 8H lies directly on the face-down 5C, so taking it away would uncover a card. 7C lies on 8H,
    // which is already face up.
    EXPECT_TRUE(pile->IsLastOpen(cards[2]));
    EXPECT_FALSE(pile->IsLastOpen(cards[3]));
}

TEST_F(CardTableauTest, UndoTurnsTheLastCardBackWithCardClose) {
    CardTableau* pile = column(0);
    Lay(pile, {"#5C", "9H"});
    posted.clear();
    // The flag, the events and the sound are checked without running time, so they must change
    // within the call.
    pile->CloseLastCard();
    // The board answers a column card turned down again by bringing the prop bar back.
    EXPECT_THAT(posted, testing::UnorderedElementsAre(UBusEventType::CARD_CLOSE, UBusEventType::PROPDECK_ENABLE));
    EXPECT_FALSE(pile->LastCard()->FrontVisable());
    EXPECT_EQ(Played().back(), "Sound/card_fold");
}

}  // namespace
