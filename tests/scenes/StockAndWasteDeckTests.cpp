/*
 * Taps the stock through draws, recycles and empty piles, and checks the card order, the step
 * counter, the move record and the magic wand tip. Most tests tap the deck directly through the
 * fixture's Tap, which ends with a Run so the cards settle; the last one goes through the touch
 * area instead.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/io/Clock.h"

namespace {

class StockAndWasteDeckTest : public TableFixture {
protected:
    void Tap(int times = 1) {
        for (int i = 0; i < times; ++i) table->stockAndWaste->Tap();
        Run(0.35f);
    }
};

TEST_F(StockAndWasteDeckTest, RecycleRestoresTheDrawOrderAndCountsAMove) {
    std::vector<std::string> stock;
    for (int r = 0; r < 13; ++r) stock.push_back("#" + std::string(CardRangeNames[static_cast<std::size_t>(r)]) + "D");
    Lay(table->stock, stock);
    const auto before = Labels(table->stock);
    Tap(13);
    EXPECT_EQ(table->stock->Count(), 0);
    // Counted after the draws and before the recycle, so the later difference holds only the
    // recycle's own folds.
    const auto fromFold = std::count(Played().begin(), Played().end(), "Sound/card_fold");
    Tap();
    EXPECT_EQ(Labels(table->stock), before);
    EXPECT_TRUE(table->waste->cards.empty());
    EXPECT_EQ(std::count(Played().begin(), Played().end(), "Sound/card_fold") - fromFold, 13) << "each card folds";
    // Thirteen draws and one recycle make 14 steps.
    EXPECT_EQ(topBanner->StepCounter(), 14);
    EXPECT_EQ(table->record->Count(), 5) << "the recycle is not recorded";
}

TEST_F(StockAndWasteDeckTest, EmptyStockAndWasteStillCountTheTap) {
    Tap();
    EXPECT_EQ(topBanner->StepCounter(), 1);
    EXPECT_EQ(table->record->Count(), 0);
}

struct TipCase {
    const char* name;
    int stage;
    double secondsSinceLastTip;
    int draws;
    bool posted;
};

TEST_F(StockAndWasteDeckTest, MagicWandTipNeedsMoreDrawsThanCardsAfterTwoMinutes) {
    // Stock and waste hold 5 cards together: the tip needs more than 7 draws.
    const std::vector<TipCase> cases = {
        {"eighth draw", 2, 121, 8, true},
        {"seventh draw", 2, 121, 7, false},
        {"first deals", 1, 121, 8, false},
        {"tip given lately", 2, 100, 8, false},
    };
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.name);
        table->stock->Clear();
        table->waste->Clear();
        Lay(table->stock, {"#AC", "#2C", "#3C", "#4C", "#5C"});
        DataManager::Instance().GamePersister->Stage = c.stage;
        board->FlipCount = 0;
        // The last tip is dated back instead of waiting: 121 seconds is just past the two minutes,
        // 100 is short of them.
        table->stockAndWaste->lastTipTime = engine::Clock::Get().RealtimeSinceStartup() - c.secondsSinceLastTip;
        posted.clear();
        int draws = 0;
        while (draws < c.draws) {
            // A tap on an empty stock recycles and is not a draw. Eight draws from five cards take
            // nine taps: five draws, a recycle and three more draws.
            if (table->stock->Count() > 0) ++draws;
            Tap();
        }
        EXPECT_EQ(CountPosted(UBusEventType::MAGICWAND_NOTICE), c.posted ? 1 : 0);
    }
}

TEST_F(StockAndWasteDeckTest, TapLandsThroughTheStocksTouchArea) {
    Lay(table->stock, {"#AC", "#2C"});
    ASSERT_FALSE(TapStock(TableGestures::Frames(Frame)).has_value());
    Run(0.3f);
    // The card laid last is on top of the stock, so it is drawn first and lands face up.
    EXPECT_EQ(Labels(table->waste), (std::vector<std::string>{"2C"}));
}

}  // namespace
