// Touches on the table: what a tap, a drag and a second finger do to the cards.
#include "board/CardBoardFixture.h"

namespace {

// Drives the table with simulated fingers and checks which pile holds the cards afterwards. Two
// parameterised tests run the tap and drop tables; single tests cover the drop target, how a
// dragged card follows, a second finger, the clock and touches after Clear. Input is pushed as
// down, move and up events with a frame stepped after each, and Run then gives the cards time to
// settle before most piles and counters are read. A tap lets the board choose the destination,
// whereas a drag names it.
struct TapCase {
    const char* name;
    PileLayout layout;
    std::string tapped;
    // Where the tapped card lies afterwards; its own pile when the tap is refused.
    std::string expectedPile;
    // A refused tap must also leave the step counter and the undo record at 0.
    bool shakes;
};

// Examples of the choice: 9H fits 10S in column2 and 10C in column5 and takes the left one; the
// lone KS skips its own column and the filled columns 1 and 2, so it takes column3; 2H with AS on
// it passes over foundation0, which wants a single card, and goes to 3C.
const TapCase TapCases[] = {
    {"SingleAceGoesToFirstEmptyFoundation", {{"foundation0", {"AC"}}, {"column3", {"AH"}}}, "AH", "foundation1", false},
    {"FoundationBeatsColumnForSingleCard",
     {{"foundation0", {"AH"}}, {"column0", {"3S"}}, {"column1", {"2H"}}}, "2H", "foundation0", false},
    {"LeftMostAcceptingColumn", {{"column2", {"10S"}}, {"column5", {"10C"}}, {"column6", {"9H"}}}, "9H", "column2",
     false},
    {"WasteTopCardToColumn", {{"waste", {"5D", "9H"}}, {"column4", {"10S"}}}, "9H", "column4", false},
    {"LoneKingMovesToFirstOtherEmptyColumn",
     {{"column0", {"KS"}}, {"column1", {"5H"}}, {"column2", {"7D"}}}, "KS", "column3", false},
    {"LoneKingWithoutEmptyColumnShakes",
     {{"column0", {"KS"}}, {"column1", {"2C"}}, {"column2", {"3C"}}, {"column3", {"4C"}}, {"column4", {"5C"}},
      {"column5", {"6C"}}, {"column6", {"7C"}}},
     "KS", "column0", true},
    {"RunGoesToColumnThoughItsHeadFitsFoundation",
     {{"foundation0", {"AH"}}, {"column0", {"2H", "AS"}}, {"column1", {"3C"}}}, "2H", "column1", false},
    {"RunNeverTappedOntoFoundation", {{"foundation0", {"AH"}}, {"column0", {"2H", "AS"}}}, "2H", "column0", true},
    {"FoundationTopCardBackOntoColumn", {{"foundation0", {"AH", "2H"}}, {"column4", {"3S"}}}, "2H", "column4", false},
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class CardBoardTap : public CardBoardFixture, public testing::WithParamInterface<TapCase> {};

TEST_P(CardBoardTap, PrefersFoundationThenLeftMostColumnElseShakes) {
    const TapCase& c = GetParam();
    LayOut(c.layout);
    CardView* card = Find(c.tapped);
    // Sounds pile up in the backend's list, so the shake is judged against the count before the
    // tap.
    const int shakes = Played("card_shake");

    TapCardView(card);
    Run(1);

    EXPECT_EQ(card->tableau(), Pile(c.expectedPile));
    EXPECT_EQ(Played("card_shake") > shakes, c.shakes);
    EXPECT_EQ(banner.steps, c.shakes ? 0 : 1);
    EXPECT_EQ(UndoCount(), c.shakes ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardBoardTap, testing::ValuesIn(TapCases),
                         [](const testing::TestParamInfo<TapCase>& testCase) { return std::string(testCase.param.name); });

// Has no shake flag: whether the drag counts as a move follows from expectedPile differing from
// the starting pile.
struct DropCase {
    const char* name;
    PileLayout layout;
    std::string dragged;
    std::string onto;
    std::string expectedPile;
};

const DropCase DropCases[] = {
    {"SingleCardOntoFoundation", {{"foundation0", {"AH"}}, {"column0", {"2H"}}}, "2H", "foundation0", "foundation0"},
    {"RunOntoFoundationGoesHome", {{"foundation0", {"AH"}}, {"column0", {"2H", "AS"}}}, "2H", "foundation0", "column0"},
    {"FoundationToFoundationGoesHome", {{"foundation0", {"AH"}}}, "AH", "foundation1", "foundation0"},
    {"RunOntoAcceptingColumn", {{"column0", {"8S", "7H"}}, {"column3", {"9D"}}}, "8S", "column3", "column3"},
    {"RefusingColumnSendsHome", {{"column0", {"8S"}}, {"column3", {"9C"}}}, "8S", "column3", "column0"},
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class CardBoardDrop : public CardBoardFixture, public testing::WithParamInterface<DropCase> {};

TEST_P(CardBoardDrop, TakesOnlyWhatThePileAccepts) {
    const DropCase& c = GetParam();
    LayOut(c.layout);
    CardView* card = Find(c.dragged);
    const std::vector<CardView*> run = card->RemainingCards();
    // Read before the drag, since tableau() gives the new pile after a move.
    Tableau* from = card->tableau();

    // With a single waypoint the finger is lifted over the target pile itself.
    Drag(card, {PileDropPoint(*Pile(c.onto))});
    Run(1);

    const bool moved = Pile(c.expectedPile) != from;
    for (CardView* each : run) EXPECT_EQ(each->tableau(), Pile(c.expectedPile)) << CardLabel(*each);
    EXPECT_EQ(banner.steps, moved ? 1 : 0);
    // Cards sent home are back in their pile's content at full size.
    for (CardView* each : run) EXPECT_FLOAT_EQ(each->transform()->localScale().x, 1) << CardLabel(*each);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardBoardDrop, testing::ValuesIn(DropCases),
                         [](const testing::TestParamInfo<DropCase>& testCase) { return std::string(testCase.param.name); });

// The open desk under a pile, above the menu bar: no pile lies there.
engine::Vec2 DeskBelow(const Tableau* pile) { return {PileDropPoint(*pile).x, 1850}; }

TEST_F(CardBoardFixture, DropLandsOnTheLastPilePassedOver) {
    LayOut({{"column0", {"9H"}}, {"column1", {"10S"}}, {"column2", {"QD"}}});
    CardView* nine = Find("9H");

    // DeskBelow keeps the pile's x, so the second leg runs straight down and crosses no other
    // pile; column1 is still the target when the finger lifts over bare desk.
    Drag(nine, {PileDropPoint(*Pile("column1")), DeskBelow(Pile("column1"))});
    Run(1);
    EXPECT_EQ(nine->tableau(), Pile("column1"));

    // Passing on over a refusing pile makes that one the target: the card goes home.
    Drag(nine, {PileDropPoint(*Pile("column2")), DeskBelow(Pile("column2"))});
    Run(1);
    EXPECT_EQ(nine->tableau(), Pile("column1"));
    // Still 1, as the return home from QD is not a move.
    EXPECT_EQ(banner.steps, 1);
}

TEST_F(CardBoardFixture, DraggedCardsFollowTheFinger) {
    LayOut({{"column0", {"9H"}}});
    CardView* nine = Find("9H");
    const engine::Vec2 start = CardTouchPoint(*nine);
    Down(start);
    // The first 30 units and the wait get the drag under way, so that what is measured next is the
    // pure difference, 130 - 30 = 100 down.
    Move(start + engine::Vec2{0, 30});
    Run(0.2f);
    const engine::Vec3 before = nine->transform()->position();
    Move(start + engine::Vec2{200, 130});
    // 200 UI units right and 100 down are 2 and -1 world units.
    EXPECT_NEAR(nine->transform()->position().x - before.x, 2, 1e-3);
    EXPECT_NEAR(nine->transform()->position().y - before.y, -1, 1e-3);
    Up(start + engine::Vec2{200, 130});
}

TEST_F(CardBoardFixture, SecondFingerIsIgnored) {
    LayOut({{"column0", {"9H"}}, {"column1", {"10S"}}, {"column2", {"5D"}}});
    CardView* nine = Find("9H");
    CardView* five = Find("5D");

    Down(CardTouchPoint(*nine), 0);
    Down(CardTouchPoint(*five), 1);
    Up(CardTouchPoint(*five), 1);
    Run(0.5f);
    // Lifting finger 1 must not count as lifting finger 0, which still holds the nine.
    EXPECT_EQ(nine->tableau(), Pile("column0"));
    // Lifted where it went down, finger 0 completes a tap and 9H goes onto 10S.
    Up(CardTouchPoint(*nine), 0);
    Run(1);

    EXPECT_EQ(nine->tableau(), Pile("column1"));
    EXPECT_EQ(five->tableau(), Pile("column2"));
    EXPECT_EQ(banner.steps, 1);
}

TEST_F(CardBoardFixture, FirstTouchStartsTheClockEvenWhenNothingMoves) {
    LayOut({{"column0", {"#5C", "9H"}}});
    EXPECT_FALSE(board->ReallyStarted());
    // The front card is the face-down 5C, which a tap cannot move, so the clock's start comes from
    // the touch alone.
    TapCardView(Pile("column0")->cards.front());
    EXPECT_TRUE(board->ReallyStarted());
    EXPECT_TRUE(banner.running);
    EXPECT_EQ(Labels(Pile("column0")), (std::vector<std::string>{"#5C", "9H"}));
}

}  // namespace

// Clearing the board empties the piles but leaves the card objects where they lie: a drag that
// started on a card of the emptied waste picked the waste's missing top card, and the process died.
TEST_F(CardBoardFixture, ATouchOnACardNoPileHoldsPicksNothing) {
    LayOut({{"waste", {"5D", "9H"}}, {"column0", {"10S"}}});
    CardView* nine = Find("9H");
    CardView* ten = Find("10S");
    const engine::Vec2 onNine = CardTouchPoint(*nine);
    const engine::Vec2 onTen = CardTouchPoint(*ten);
    board->Clear();

    Down(onNine);
    // 200 units of travel make this a drag from the waste, while the tap on the ten tries a card
    // left over from a column.
    Move(onNine + engine::Vec2{0, 200});
    Up(onNine + engine::Vec2{0, 200});
    Tap(onTen);
    Run(1);
    EXPECT_TRUE(Pile("waste")->cards.empty());
    EXPECT_TRUE(Pile("column0")->cards.empty());
    EXPECT_EQ(banner.steps, 0);
}
