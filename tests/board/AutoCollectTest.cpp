// The end game: the automatic foundation chain after a card lands on a foundation, the
// auto-collect offer, and the collection chain the button starts.
#include "board/CardBoardFixture.h"

namespace {

// Plays the end of a game on small hand-laid tables and checks where the cards go once foundations
// can take them. Each test lays out piles, sets the board going with a tap or a posted CARD_OPEN,
// steps the manual clock with Run and then reads piles, counters and recorded events. The
// hand-laid collect tests post CARD_OPEN first, because PressAutoCollect needs the offer to be
// standing.
class AutoCollect : public CardBoardFixture {
protected:
    void PressAutoCollect() {
        // A failed ASSERT leaves just this helper, so the calling test would run on without the
        // tap.
        ASSERT_TRUE(board->IsCollectOffered());
        Tap(engine::WorldToScreen(boardObjects.autoCollect->transform()->position()));
    }

    // Clubs, diamonds and spades complete on foundations 0-2.
    void FillThreeSuits() {
        Fill(0, 'C');
        Fill(1, 'D');
        Fill(2, 'S');
    }
};

TEST_F(AutoCollect, ChainStopsAfterFiveAutomaticMovesUntilThePlayerMovesAgain) {
    LayOut({{"waste", {"AH"}}, {"column0", {"2H"}}, {"column1", {"3H"}}, {"column2", {"4H"}}, {"column3", {"5H"}},
            {"column4", {"6H"}}, {"column5", {"7H"}}, {"column6", {"8H"}}});
    TapCardView(Find("AH"));
    Run(5);

    EXPECT_EQ(Labels(Pile("foundation0")), (std::vector<std::string>{"AH", "2H", "3H", "4H", "5H", "6H"}));
    EXPECT_EQ(Labels(Pile("column5")), std::vector<std::string>{"7H"});
    // The tap on AH is step 1 and 2H to 6H are the five automatic steps, so 7H waits although it
    // fits.
    EXPECT_EQ(banner.steps, 6);
    EXPECT_EQ(UndoCount(), 5);

    // The player's own move resets the count, and the chain goes on behind it.
    TapCardView(Find("7H"));
    Run(2);
    EXPECT_EQ(Pile("foundation0")->Count(), 8);
    EXPECT_EQ(banner.steps, 8);
}

TEST_F(AutoCollect, LastHiddenColumnCardOffersItAndUndoWithdrawsIt) {
    LayOut({{"column0", {"#5S", "9H"}}, {"column1", {"10S"}}});
    EXPECT_FALSE(board->IsCollectOffered());

    // 9H goes onto 10S and uncovers 5S, the last face-down card.
    TapCardView(Find("9H"));
    Run(1);
    EXPECT_TRUE(board->IsCollectOffered());
    EXPECT_TRUE(boardObjects.autoCollect->gameObject()->activeInHierarchy());
    EXPECT_FALSE(banner.running);
    EXPECT_EQ(CountPosted(UBusEventType::PROPDECK_DISABLE), 1);

    ActionRecord::Instance()->Undo();
    Run(1);
    EXPECT_FALSE(board->IsCollectOffered());
    EXPECT_EQ(CountPosted(UBusEventType::PROPDECK_ENABLE), 1);
    EXPECT_EQ(Labels(Pile("column0")), (std::vector<std::string>{"#5S", "9H"}));
    // The clock stays stopped.
    EXPECT_FALSE(banner.running);
}

TEST_F(AutoCollect, TakesColumnCardsBeforeWasteCards) {
    LayOut({{"foundation0", {"AS"}}, {"foundation1", {"AH"}}, {"column0", {"2S"}}, {"waste", {"2H"}}});
    UBus::Post(UBusEventType::CARD_OPEN);
    PressAutoCollect();
    // Long enough for one card to change piles but not two; a longer wait would hide which went
    // first.
    Run(0.04f);
    EXPECT_EQ(Labels(Pile("foundation0")), (std::vector<std::string>{"AS", "2S"}));
    EXPECT_EQ(Labels(Pile("foundation1")), std::vector<std::string>{"AH"});
    Run(1);
    EXPECT_EQ(Labels(Pile("foundation1")), (std::vector<std::string>{"AH", "2H"}));
}

TEST_F(AutoCollect, CollectsWasteAndStockCardsTurningStockCardsUp) {
    FillThreeSuits();
    // AH lies under 4H in the waste but has to go home first, so collecting must reach below the
    // top card.
    LayOut({{"column0", {"5H"}},
            {"waste", {"AH", "4H"}},
            {"stock", {"KH", "QH", "JH", "10H", "9H", "8H", "7H", "6H", "3H", "2H"}}});
    banner.steps = 40;
    UBus::Post(UBusEventType::CARD_OPEN);

    PressAutoCollect();
    Run(6);

    const std::vector<std::string> hearts = {"AH", "2H", "3H", "4H", "5H", "6H", "7H",
                                             "8H", "9H", "10H", "JH", "QH", "KH"};
    EXPECT_EQ(Labels(Pile("foundation3")), hearts);
    EXPECT_EQ(Pile("stock")->Count() + Pile("waste")->Count() + Pile("column0")->Count(), 0);
    // 40 plus one step for each of the 13 hearts.
    EXPECT_EQ(banner.steps, 53);
    EXPECT_EQ(winPages, 1);
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_FALSE(board->IsCollectOffered());
}

}  // namespace
