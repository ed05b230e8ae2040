/*
 * Deals a generated game and checks which card lands where, and when. Deal starts the game and
 * then fetches the same list again, so that piles can be compared with it entry by entry: the
 * first 28 entries fill the seven columns, and the other 24 stay in the stock. Right after the
 * start the stock still holds the 52 cards, and they leave as engine time runs. The tests
 * therefore run past the end of dealing or, for the timing, step through it by the millisecond.
 */
#include <gtest/gtest.h>

#include <map>

#include "TableFixture.h"
#include "deal/ChessData.h"
#include "engine/core/RectTransform.h"
#include "scenes/TableDriver.h"

namespace {

class DealTest : public TableFixture {
protected:
    // Starts a generated deal past the tutorial and hands back the list being dealt.
    std::vector<CardData> Deal() {
        DataManager::Instance().GamePersister->Stage = 1;
        DataManager::Instance().GamePersister->Tutorial = true;
        board->StartGame(GameType::Random, true);
        // A replay hands back the list just generated.
        std::vector<CardData> deck;
        // Has to come after StartGame, which generates the list. The entries are copied, so the
        // returned deck does not change with the generator's own cards.
        for (const CardDataPtr& card : ChessData::Instance()->GeneratorCards(false, "", GameType::Random))
            deck.push_back(*card);
        return deck;
    }
};

TEST_F(DealTest, DealIsColumnByColumnWithTheLastCardOfEachFaceUp) {
    const auto deck = Deal();
    ASSERT_EQ(deck.size(), 52u);
    EXPECT_EQ(table->stock->Count(), 52);
    Run(1.2f);
    // Runs on across the columns, because column i takes the next i + 1 entries. Column 0 gets
    // entry 0, column 1 gets 1 and 2, and column 2 gets 3 to 5.
    int dealt = 0;
    for (int i = 0; i < 7; ++i) {
        const CardTableau* column = table->columns[static_cast<std::size_t>(i)];
        ASSERT_EQ(column->Count(), i + 1);
        for (int j = 0; j <= i; ++j) {
            const CardView* card = column->GetCard(j);
            EXPECT_EQ(card->Data().Index(), deck[static_cast<std::size_t>(dealt++)].Index());
            EXPECT_EQ(card->FrontVisable(), j == i);
        }
    }
    // The columns took 1 + 2 + ... + 7 = 28 of the 52 cards. The rest lie in reverse, so that the
    // earliest remaining entry is on top.
    ASSERT_EQ(table->stock->Count(), 24);
    EXPECT_EQ(table->stock->LastCard()->Data().Index(), deck[28].Index()) << "entry 28 is drawn first";
    EXPECT_EQ(table->stock->FirstCard()->Data().Index(), deck[51].Index());
}

// Regression: the dealt stock's cards waited outside the stock, so a tap on them never reached
// the stock's tap and nothing could be drawn.
TEST_F(DealTest, TappingTheDealtStockDrawsItsTopCard) {
    const auto deck = Deal();
    ASSERT_EQ(deck.size(), 52u);
    Run(1.2f);
    // Sends a real tap through the table's gestures instead of calling the pile directly. An empty
    // result means that no problem was reported.
    ASSERT_FALSE(TapStock(TableGestures::Frames(Frame)).has_value());
    Run(0.3f);
    ASSERT_EQ(table->waste->Count(), 1);
    EXPECT_EQ(table->waste->LastCard()->Data().Index(), deck[28].Index());
}

TEST_F(DealTest, CardsLandThirtyUnitsApartWhileTheColumnIsFaceDown) {
    Deal();
    Run(1.2f);
    const CardTableau* column = table->columns[6];
    const float H = column->transform()->size().y;
    for (int k = 0; k < 7; ++k) {
        const CardView* card = column->GetCard(k);
        // The six cards before the last lie face down and add 30 each, so the last card starts at
        // 6 * 30 = 180.
        EXPECT_NEAR(card->transform()->anchoredPosition().y + card->Height() / 2, H / 2 - 30.0f * k, 1e-3) << k;
        EXPECT_NEAR(card->transform()->anchoredPosition().x, 0, 1e-3);
        EXPECT_NEAR(card->transform()->localEulerAngles().z, 0, 1e-3);
    }
}

TEST_F(DealTest, EachCardLeavesAtItsOwnMomentAndTheMenuFollows) {
    Deal();
    // Passes the wait before dealing, so that ms counts from the first moment of the deal.
    Run(CardBoard::DistributeDelay);
    // The moment each card is lifted for its flight, in ms after dealing begins.
    std::map<const CardView*, int> lifted;
    // Stays at -1 until the event is first seen, so a later repeat does not change the time.
    int propDeckAt = -1;
    for (int ms = 1; ms <= 700; ++ms) {
        engine::Step(0.001f);
        for (const CardTableau* column : table->columns)
            for (const CardView* card : column->cards)
                if (card->canvas->overrideSorting && !lifted.contains(card)) lifted[card] = ms;
        // A card stays lifted for many steps, and the contains test above keeps only the first of
        // them.
        if (propDeckAt < 0 && CountPosted(UBusEventType::PROPDECK_ENABLE) > 0) propDeckAt = ms;
    }
    // Pairs of deck entry and expected time. Columns 0 to 2 hold six cards, so column 3 begins
    // with entry 6. Its cards leave 11 ms apart: 145, 156, 167, 178.
    const std::vector<std::pair<int, int>> column3 = {{6, 145}, {7, 156}, {8, 167}, {9, 178}};
    for (std::size_t j = 0; j < column3.size(); ++j) {
        const CardView* card = table->columns[3]->GetCard(static_cast<int>(j));
        ASSERT_TRUE(lifted.contains(card)) << "card " << column3[j].first;
        // The tolerance equals one step, the finest difference this loop can see.
        EXPECT_NEAR(lifted[card], column3[j].second, 1) << "card " << column3[j].first;
    }
    EXPECT_NEAR(lifted[table->columns[0]->GetCard(0)], 42, 1);
    EXPECT_NEAR(lifted[table->columns[6]->GetCard(6)], 414, 1);
    EXPECT_NEAR(propDeckAt, 541, 1);
    EXPECT_EQ(std::count(Played().begin(), Played().end(), "Sound/deal"), 1);
}

TEST_F(DealTest, FlightTargetsCountTheCardsAlreadyInTheColumn) {
    CardTableau* column = table->columns[4];
    Lay(column, {"#9C", "5H"});
    CardView* flying = Card("#4S");
    const float H = column->transform()->size().y;
    // The place is worked out from the two cards already there: 30 for the face-down 9C and 70 for
    // 5H make 100. Counting the card at once lets the next one aim below it before this one has
    // landed.
    column->FlyTo(flying, 0.0f, false, true);
    EXPECT_EQ(column->LastCard(), flying) << "counted at once";
    Run(0.4f);
    EXPECT_NEAR(flying->transform()->anchoredPosition().y + flying->Height() / 2, H / 2 - 100, 1e-3);
    EXPECT_FALSE(flying->FrontVisable());
}

TEST_F(DealTest, ANewDealReusesTheSameCardObjects) {
    Deal();
    Run(1.2f);
    // A copy, not a reference, since otherwise the comparison after the second deal would compare
    // the cache with itself.
    const auto first = board->CardCache;
    Deal();
    Run(1.2f);
    EXPECT_EQ(board->CardCache, first);
    // After a deal the stock holds 24 cards, the columns 0 + 1 + ... + 6 = 21 face-down ones, and
    // the 7 are the face-up last cards.
    EXPECT_EQ(table->stock->Count() + table->cardRoot->GetCloseCards().size() + 7, 52u);
}

}  // namespace
