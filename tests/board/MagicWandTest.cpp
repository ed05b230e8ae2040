// The magic wand: the board's column choice, then the wand's show that pulls the hidden cards
// out, turns them up and sends each to its place, never as an undoable move.
#include <map>

#include "board/CardBoardFixture.h"
#include "board/MagicWandView.h"
#include "engine/core/CanvasGroup.h"
#include "table/CardTableau.h"

namespace {

struct WandCase {
    const char* name;
    PileLayout layout;
    // Every hidden card of column0 and where it ends up.
    std::map<std::string, std::string> destinations;
    // Where the revealed cards stand in the display slot, in the order they are drawn.
    std::vector<float> slotX;
};

void PrintTo(const WandCase& c, std::ostream* os) { *os << c.name; }

const WandCase WandCases[] = {
    {"OneHiddenCardToFoundation", {{"column0", {"#AH", "5S"}}}, {{"AH", "foundation0"}}, {0}},
    {"TwoHiddenCardsSideBySide", {{"column0", {"#AH", "#9D", "5S"}}, {"column1", {"10C"}}},
     {{"AH", "foundation0"}, {"9D", "column1"}}, {-160, 160}},
    {"CardFittingNowhereGoesOnTopOfTheWaste", {{"column0", {"#7D", "5S"}}, {"waste", {"2C"}}}, {{"7D", "waste"}}, {0}},
    {"TwoAcesTakeTwoFoundations", {{"column0", {"#AH", "#AS", "5S"}}},
     {{"AH", "foundation0"}, {"AS", "foundation1"}}, {-160, 160}},
};

class WandFixture : public CardBoardFixture {
protected:
    // The menu bar's part: it starts the choice, and plays the wand on the drawn moves.
    void ChooseColumn(const std::string& pile) {
        UBus::Post(UBusEventType::MAGICWAND_SHOW);
        Tap(PileDropPoint(*Pile(pile)));
    }
    void PlayWand() { boardObjects.magicWand->Show(engine::Vec3{0, -8, 0}, wandMoves); }
};

class MagicWand : public WandFixture, public testing::WithParamInterface<WandCase> {};

TEST_P(MagicWand, RevealsHiddenCardsAndSendsThemHomeWithoutUndo) {
    const WandCase& c = GetParam();
    LayOut(c.layout);
    auto* column = static_cast<CardTableau*>(Pile("column0"));
    ChooseColumn("column0");
    ASSERT_EQ(wandMoves.size(), c.destinations.size());
    EXPECT_FALSE(board->MagicwandShow);
    EXPECT_EQ(CountPosted(UBusEventType::MAGICWAND_HIDE), 1);
    std::vector<CardView*> drawn;
    for (const MoveAction& move : wandMoves) drawn.push_back(move.Cards().front());

    PlayWand();
    // Every flight is over, the cards wait in the slot for the reveal.
    Run(0.95f * static_cast<float>(drawn.size()) + 0.1f);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i]->gameObject()->parent()->name, "Card");
        EXPECT_NEAR(drawn[i]->transform()->anchoredPosition().x, c.slotX[i], 1e-3);
    }
    Run(2);

    for (const auto& [label, pile] : c.destinations) {
        CardView* card = Find(label);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Pile(pile)->LastCard(), card) << label;
        EXPECT_TRUE(card->FrontVisable()) << label;
    }
    EXPECT_EQ(Labels(column), std::vector<std::string>{"5S"});
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(CountPosted(UBusEventType::CARD_OPEN), static_cast<int>(drawn.size()));
    // That was the table's last hidden card.
    EXPECT_TRUE(board->IsCollectOffered());
    EXPECT_FALSE(boardObjects.magicWand->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, MagicWand, testing::ValuesIn(WandCases),
                         [](const testing::TestParamInfo<WandCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(CardBoardFixture, WandChoiceOverAColumnWithoutHiddenCardsChangesNothing) {
    LayOut({{"column0", {"#AH", "5S"}}, {"column1", {"10C"}}});
    UBus::Post(UBusEventType::MAGICWAND_SHOW);
    EXPECT_TRUE(static_cast<CardTableau*>(Pile("column0"))->ArrowTop->activeSelf());
    EXPECT_FALSE(static_cast<CardTableau*>(Pile("column1"))->ArrowTop->activeSelf());

    Tap(PileDropPoint(*Pile("column1")));
    Tap(DeskBelowColumns());
    EXPECT_TRUE(board->MagicwandShow);
    EXPECT_EQ(CountPosted(UBusEventType::MAGICWAND_DRAW), 0);
    // No card moves while the wand is choosing.
    Drag(Find("5S"), {PileDropPoint(*Pile("column1"))});
    Run(1);
    EXPECT_EQ(Labels(Pile("column0")), (std::vector<std::string>{"#AH", "5S"}));
    EXPECT_EQ(banner.steps, 0);
}

TEST_F(CardBoardFixture, WandKeepsTheUndoRecordAsItWas) {
    LayOut({{"column0", {"#AH", "5S"}}, {"column2", {"9H"}}, {"column3", {"10S"}}});
    TapCardView(Find("9H"));
    Run(1);
    ASSERT_EQ(UndoCount(), 1);
    UBus::Post(UBusEventType::MAGICWAND_SHOW);
    Tap(PileDropPoint(*Pile("column0")));
    boardObjects.magicWand->Show({0, -8, 0}, wandMoves);
    Run(3);
    EXPECT_EQ(Find("AH")->tableau(), Pile("foundation0"));
    EXPECT_EQ(UndoCount(), 1);
    // Undo takes back the player's move, not the wand's.
    ActionRecord::Instance()->Undo();
    Run(1);
    EXPECT_EQ(Find("9H")->tableau(), Pile("column2"));
    EXPECT_EQ(Find("AH")->tableau(), Pile("foundation0"));
}

// The wand chose the drawn card's pile when it was cast and put the card there on landing, even
// when the player had laid another card there meanwhile: 9D ended on 9H.
TEST_F(WandFixture, ADrawnCardWhosePileWasTakenDuringTheFlightLandsOnTheWaste) {
    LayOut({{"column0", {"#9D", "5S"}}, {"column1", {"10C"}}, {"column2", {"9H"}}});
    ChooseColumn("column0");
    ASSERT_EQ(wandMoves.size(), 1U);
    ASSERT_EQ(wandMoves.front().To(), Pile("column1"));
    PlayWand();
    Drag(Find("9H"), {PileDropPoint(*Pile("column1"))});
    Run(3);
    EXPECT_EQ(Labels(Pile("column1")), (std::vector<std::string>{"10C", "9H"}));
    EXPECT_EQ(Pile("waste")->LastCard(), Find("9D"));
}

// Clearing the board for the home page while the wand flew left the show running: the drawn
// card landed afterwards on the cleared table, and on the next deal's.
TEST_F(WandFixture, ClearingTheBoardEndsTheWandsShow) {
    LayOut({{"column0", {"#AH", "5S"}}});
    ChooseColumn("column0");
    PlayWand();
    Run(0.6f);
    board->Clear();
    Run(3);
    EXPECT_TRUE(Pile("foundation0")->cards.empty());
    EXPECT_TRUE(Pile("waste")->cards.empty());
    EXPECT_FALSE(boardObjects.magicWand->gameObject()->activeSelf());
}

// The wand laid its card where the player's last move had come from, and undo then put that move
// back on top of it: 10H on 2H, and 2H turned face down under it.
TEST_F(WandFixture, AWandCardOnTheOriginOfAMoveEndsItsUndo) {
    LayOut({{"column0", {"#2H", "5S"}}, {"column1", {"#3C", "10H"}}, {"column2", {"JS"}}});
    Drag(Find("10H"), {PileDropPoint(*Pile("column2"))});
    Run(1);
    ASSERT_EQ(UndoCount(), 1);
    ChooseColumn("column0");
    PlayWand();
    Run(3);
    ASSERT_EQ(Labels(Pile("column1")), (std::vector<std::string>{"3C", "2H"}));
    EXPECT_EQ(UndoCount(), 0);
    ActionRecord::Instance()->Undo();
    Run(1);
    EXPECT_EQ(Labels(Pile("column1")), (std::vector<std::string>{"3C", "2H"}));
    EXPECT_EQ(Labels(Pile("column2")), (std::vector<std::string>{"JS", "10H"}));
}

}  // namespace
