// Moves made by key: the same rules as a drop or a tap decide, and a refused one shakes the
// cards and records nothing.
#include "board/CardBoardFixture.h"

namespace {

// Sends cards with KeyHome and KeyMove and casts the wand with CastWandOn, with no pointer input
// for the move itself. The parameterised test lays out a KeyMoveCase, makes one key move and
// compares the return value, the cards' pile, the shake sound, the step counter and the undo
// count. Two further tests cover the states that block a key: a finger down, a running deal and a
// wand not yet pressed. A blocked key must leave the board ready to accept the same key later.
struct KeyMoveCase {
    const char* name;
    PileLayout layout;
    std::string card;
    // Empty for the card sent home (A), else the pile it is put down on.
    std::string onto;
    // Where the card lies afterwards; its own pile when the move is refused.
    std::string expectedPile;
    // Also settles the other expectations: a refusal returns false with 0 steps and 0 undo
    // entries, a move returns true with 1 and 1.
    bool shakes;
};

// 2H covered by AS is refused by the foundation although AH awaits it there, because a foundation
// takes single cards.
const KeyMoveCase KeyMoveCases[] = {
    {"RunOntoAcceptingColumn", {{"column0", {"8S", "7H"}}, {"column3", {"9D"}}}, "8S", "column3", "column3", false},
    {"RefusingColumnShakes", {{"column0", {"8S"}}, {"column3", {"9C"}}}, "8S", "column3", "column0", true},
    {"RunOntoFoundationShakes", {{"foundation0", {"AH"}}, {"column0", {"2H", "AS"}}}, "2H", "foundation0", "column0",
     true},
    {"FoundationToFoundationShakes", {{"foundation0", {"AH"}}}, "AH", "foundation1", "foundation0", true},
    {"FoundationTopBackOntoColumn", {{"foundation0", {"AH", "2H"}}, {"column4", {"3S"}}}, "2H", "column4", "column4",
     false},
    {"WasteTopOntoColumn", {{"waste", {"5D", "9H"}}, {"column4", {"10S"}}}, "9H", "column4", "column4", false},
    {"KingOntoEmptyColumn", {{"column0", {"5H", "KS"}}}, "KS", "column2", "column2", false},
    {"SendHomeAnAce", {{"foundation0", {"AC"}}, {"column3", {"AH"}}}, "AH", "", "foundation1", false},
    {"SendHomeFromTheWaste", {{"foundation2", {"AD"}}, {"waste", {"9C", "2D"}}}, "2D", "", "foundation2", false},
    {"SendHomeACoveredCardShakes", {{"foundation0", {"AH"}}, {"column0", {"2H", "AS"}}}, "2H", "", "column0", true},
    {"SendHomeWithNoPlaceShakes", {{"column3", {"5H"}}}, "5H", "", "column3", true},
};

void PrintTo(const KeyMoveCase& c, std::ostream* os) { *os << c.name; }

class CardBoardKeys : public CardBoardFixture, public testing::WithParamInterface<KeyMoveCase> {};

TEST_P(CardBoardKeys, FollowTheTableRulesAndShakeWhatTheyRefuse) {
    const KeyMoveCase& c = GetParam();
    LayOut(c.layout);
    CardView* card = Find(c.card);
    // Collected before the move, so that the whole run is followed to its new pile.
    const std::vector<CardView*> run = card->RemainingCards();
    const int shakes = Played("card_shake");

    const bool moved = c.onto.empty() ? board->KeyHome(card) : board->KeyMove(card, Pile(c.onto));
    Run(1);

    EXPECT_EQ(moved, !c.shakes);
    for (const CardView* moving : run) EXPECT_EQ(moving->tableau(), Pile(c.expectedPile)) << CardLabel(*moving);
    EXPECT_EQ(Played("card_shake") > shakes, c.shakes);
    EXPECT_EQ(banner.steps, c.shakes ? 0 : 1);
    EXPECT_EQ(UndoCount(), c.shakes ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardBoardKeys, testing::ValuesIn(KeyMoveCases),
                         [](const testing::TestParamInfo<KeyMoveCase>& testCase) { return std::string(testCase.param.name); });

// 8S onto 9D is legal throughout, so the refusals come from the finger and the Dealing flag, and
// the last call proves it.
TEST_F(CardBoardFixture, KeysMoveNothingWhileAFingerIsDownOrTheDealIsDealt) {
    LayOut({{"column0", {"8S"}}, {"column3", {"9D"}}});
    CardView* card = Find("8S");
    // The finger is on the nine, whose tap has nowhere to send it.
    const engine::Vec2 finger = CardTouchPoint(*Find("9D"));
    Down(finger);
    EXPECT_FALSE(board->KeyMove(card, Pile("column3"))) << "a finger on the table";
    Up(finger);
    Run(1);
    board->Dealing = true;
    EXPECT_FALSE(board->KeyMove(card, Pile("column3"))) << "while dealing";
    board->Dealing = false;
    EXPECT_TRUE(board->KeyMove(card, Pile("column3")));
}

}  // namespace

namespace {

TEST_F(CardBoardFixture, KeysCastTheWaitingWandOnlyOnAColumnWithHiddenCards) {
    LayOut({{"column0", {"#AH", "5S"}}, {"column1", {"10C"}}});
    EXPECT_FALSE(board->CastWandOn(Pile("column0"))) << "the wand was not pressed";
    UBus::Post(UBusEventType::MAGICWAND_SHOW);
    // These refusals must not use up the pressed wand, since the cast on column0 below still has
    // to work.
    EXPECT_FALSE(board->CastWandOn(Pile("column1")));
    EXPECT_FALSE(board->CastWandOn(Pile("waste")));
    EXPECT_EQ(CountPosted(UBusEventType::MAGICWAND_DRAW), 0);
    EXPECT_TRUE(board->CastWandOn(Pile("column0")));
    // The fixture fills wandMoves from the MAGICWAND_DRAW event; the ASSERT keeps front() from
    // being called on an empty list.
    ASSERT_EQ(wandMoves.size(), 1u);
    EXPECT_EQ(CardLabel(*wandMoves.front().Cards().front()), "AH");
    EXPECT_TRUE(board->used.wand);
}

}  // namespace
