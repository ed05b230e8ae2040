// The view-free position model: layout of a deal code, pile rules, cloning, hidden-card draw-off.
#include <gtest/gtest.h>

#include "deal/solver/GameState.h"

namespace {

// All 52 letters once, in card order: clubs, hearts, diamonds, spades, each from Ace to King.
// Where a card lands therefore shows which place of the code it was read from.
constexpr const char* OrderedCode = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Lists a pile from its first card to its last, the top. A leading # marks a face-down card, and
// the final B or R is its colour.
std::vector<std::string> Names(const Table& pile) {
    std::vector<std::string> names;
    for (const auto& card : pile.Cards) names.push_back(card->ToString());
    return names;
}

CardPtr MakeCard(CardSuit suit, CardRange range, bool front = true) { return std::make_shared<Card>(suit, range, front); }

TEST(PositionModel, DecodeLaysTheCodeOutAsTheTableDeals) {
    GameState state;
    state.Decode(std::string(OrderedCode));
    EXPECT_EQ(Names(*state.PileTables()[0]), std::vector<std::string>{"ACB"});
    // The columns take 1 to 7 cards in turn, so the last one starts after 21: the 22nd card is 9H,
    // and its seventh, 2D, is the one face up.
    EXPECT_EQ(Names(*state.PileTables()[6]),
              (std::vector<std::string>{"#9HR", "#10HR", "#JHR", "#QHR", "#KHR", "#ADR", "2DR"}));
    EXPECT_EQ(state.GetStockTable().Count(), 24);
    // The 28 cards dealt leave 24, stocked in reverse: the 29th card, 3D, comes last in the pile
    // and the 52nd, KS, first.
    EXPECT_EQ(state.GetStockTable().LastCard()->ToString(), "#3DR");
    EXPECT_EQ(state.GetStockTable().FirstCard()->ToString(), "#KSB");
    EXPECT_FALSE(state.IsSolved());
    // Six numbers for seven columns: the first hides no card and is left out, not listed as 0.
    EXPECT_EQ(state.PileCloseCardCount(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(state.PileTables()[3]->Name(), "PileTable:3");
    EXPECT_EQ(state.Foundations()[2]->Name(), "Foundation#2");
}

TEST(PositionModel, DecodeRejectsALetterOutsideTheAlphabet) {
    GameState state;
    std::string code = OrderedCode;
    // The length stays 52, so only the strange letter can be the cause of the exception.
    code[10] = '#';
    EXPECT_THROW(state.Decode(code), std::out_of_range);
}

// Rows come in near pairs that differ in one property (colour, rank, suit or facing), so a wrong
// answer points at the rule that broke.
TEST(PositionModel, ColumnAndFoundationRules) {
    struct Case {
        const char* what;
        bool foundation;
        std::vector<CardPtr> pile;
        CardPtr card;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"red 9 on black 10", false, {MakeCard(CardSuit::Spade, CardRange::Range_10)}, MakeCard(CardSuit::Heart, CardRange::Range_9), true},
        {"black 9 on black 10", false, {MakeCard(CardSuit::Spade, CardRange::Range_10)}, MakeCard(CardSuit::Club, CardRange::Range_9), false},
        // The model used to lay a card on a face-down top card, a move the table refuses.
        {"red 9 on a face-down black 10", false, {MakeCard(CardSuit::Spade, CardRange::Range_10, false)}, MakeCard(CardSuit::Heart, CardRange::Range_9), false},
        {"red 8 on black 10", false, {MakeCard(CardSuit::Spade, CardRange::Range_10)}, MakeCard(CardSuit::Heart, CardRange::Range_8), false},
        {"King on empty column", false, {}, MakeCard(CardSuit::Club, CardRange::Range_K), true},
        {"Queen on empty column", false, {}, MakeCard(CardSuit::Club, CardRange::Range_Q), false},
        {"Ace on empty foundation", true, {}, MakeCard(CardSuit::Diamond, CardRange::Range_A), true},
        {"2 on empty foundation", true, {}, MakeCard(CardSuit::Diamond, CardRange::Range_2), false},
        {"2 on its Ace", true, {MakeCard(CardSuit::Diamond, CardRange::Range_A)}, MakeCard(CardSuit::Diamond, CardRange::Range_2), true},
        {"2 on another suit's Ace", true, {MakeCard(CardSuit::Diamond, CardRange::Range_A)}, MakeCard(CardSuit::Heart, CardRange::Range_2), false},
        {"3 on its Ace", true, {MakeCard(CardSuit::Diamond, CardRange::Range_A)}, MakeCard(CardSuit::Diamond, CardRange::Range_3), false},
    };
    for (const Case& c : cases) {
        // Both branches are converted to a pointer to Table because pointers to the two derived
        // types have no common type for the conditional.
        std::unique_ptr<Table> pile = c.foundation ? std::unique_ptr<Table>(std::make_unique<Foundation>())
                                                   : std::unique_ptr<Table>(std::make_unique<PileTable>());
        // AddCard does not ask CanAdd: a 10 is laid on an empty column here, though only a King
        // would be accepted there. Callers that want the rules kept must ask first.
        for (const auto& card : c.pile) pile->AddCard(card);
        EXPECT_EQ(pile->CanAdd(*c.card), c.accepted) << c.what;
    }
}

TEST(PositionModel, LeavingAColumnTurnsTheCardBelowButNotFromTheMiddle) {
    PileTable column("c");
    StockTable stock;
    auto bottom = MakeCard(CardSuit::Club, CardRange::Range_5, false);
    auto middle = MakeCard(CardSuit::Club, CardRange::Range_6, false);
    auto top = MakeCard(CardSuit::Heart, CardRange::Range_9);
    for (const auto& card : {bottom, middle, top}) column.AddCard(card);
    // AddCard also takes the card out of the pile it was in, so no separate removal is needed.
    // Here 9H still covers the middle card, which must stay hidden.
    stock.AddCard(bottom);  // from the middle of the pile: nothing turns
    EXPECT_FALSE(middle->Front);
    EXPECT_EQ(bottom->GetTable(), &stock);
    EXPECT_FALSE(bottom->Front);
    Foundation foundation;
    // The foundation is empty and would not accept a 9, but only the leaving matters here.
    foundation.AddCard(top);  // the top leaves: the card below turns
    EXPECT_TRUE(middle->Front);
    EXPECT_EQ(column.Count(), 1);
    EXPECT_EQ(column.CloseCount(), 0);
    EXPECT_TRUE(column.FirstOpenCard(*middle));
}

// The 3 of spades lies in the later column and the later suit, so taking it before the 5 of clubs
// shows that rank decides.
TEST(PositionModel, DrawCloseCardTakesTheLowestRankFirst) {
    GameState state;
    state.PileTables()[2]->AddCard(MakeCard(CardSuit::Club, CardRange::Range_5, false));
    state.PileTables()[2]->AddCard(MakeCard(CardSuit::Heart, CardRange::Range_Q));
    state.PileTables()[4]->AddCard(MakeCard(CardSuit::Spade, CardRange::Range_3, false));
    state.PileTables()[4]->AddCard(MakeCard(CardSuit::Diamond, CardRange::Range_J));
    state.DrawCloseCard();
    // The drawn card stays face down in the stock, and the Jack that lay on it stays in its
    // column.
    EXPECT_EQ(Names(state.GetStockTable()), std::vector<std::string>{"#3SB"});
    EXPECT_EQ(state.PileCloseCardCount(), std::vector<int>{1});
    state.DrawCloseCard();
    // Solved means that no column hides a card: two cards are still in the stock and the
    // foundations are empty.
    EXPECT_TRUE(state.IsSolved());
    state.DrawCloseCard();  // nothing hidden any more: nothing moves
    EXPECT_EQ(state.GetStockTable().Count(), 2);
}

TEST(PositionModel, CloneSharesNoCard) {
    GameState state;
    state.Decode(std::string(OrderedCode));
    auto copy = state.Clone();
    copy->DrawCloseCard();
    // The card must come from the copy's own column, since AddCard removes it from the pile it
    // belongs to. Were cards shared, the original's first column would lose its Ace and the count
    // of 1 below would fail.
    copy->Foundations()[0]->AddCard(copy->PileTables()[0]->LastCard());
    EXPECT_EQ(state.PileCloseCardCount(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(state.PileTables()[0]->Count(), 1);
    EXPECT_EQ(state.GetStockTable().Count(), 24);
    // One hidden card drawn off makes 25 in the copy, while the original keeps its 24.
    EXPECT_EQ(copy->GetStockTable().Count(), 25);
    EXPECT_EQ(copy->PileTables()[6]->Name(), "PileTable:6");
    EXPECT_EQ(copy->PileTables()[0]->Count(), 0);
}

}  // namespace
