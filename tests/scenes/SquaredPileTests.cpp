/*
 * Checks the piles that keep their cards squared up: the waste with its fan of three and the four
 * foundations, alone and as a group. Cards are laid directly or moved through the record, the
 * stock tap or the foundation group, and Run then lets the moves and timed effects play out.
 * Results are read from card positions, the sounds played, the events posted and the popup pool,
 * so the timing of each Run is part of what is tested.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/core/RectTransform.h"

namespace {

class SquaredPileTest : public TableFixture {
protected:
    [[nodiscard]] std::vector<float> WasteXs() const {
        std::vector<float> xs;
        for (const CardView* card : table->waste->cards) xs.push_back(card->transform()->anchoredPosition().x);
        return xs;
    }
    [[nodiscard]] std::vector<std::string> Chimes() const {
        std::vector<std::string> chimes;
        for (const std::string& name : Played())
            if (name.starts_with("Sound/fon")) chimes.push_back(name.substr(6));
        return chimes;
    }
    void Draw(int times) {
        for (int i = 0; i < times; ++i) table->stockAndWaste->Tap();
        Run(0.3f);
    }
};

TEST_F(SquaredPileTest, WasteSpreadsItsTopThreeCardsWithTheTopRightmost) {
    Lay(table->stock, {"#AC", "#2C", "#3C", "#4C", "#5C"});
    // Only the last three cards fan out, at -55, 0 and 55. With five cards the older two share the
    // leftmost place with the third from the top, and a lone card lies at 0.
    const std::vector<std::vector<float>> expected = {
        {0}, {-55, 0}, {-55, 0, 55}, {-55, -55, 0, 55}, {-55, -55, -55, 0, 55}};
    for (const auto& xs : expected) {
        Draw(1);
        EXPECT_EQ(WasteXs(), xs) << "after drawing " << xs.size();
    }
}

TEST_F(SquaredPileTest, PlayingTheWastesTopRespreadsTheRest) {
    const auto waste = Lay(table->waste, {"AC", "2C", "3C", "4C"});
    // Pushing the action also carries it out: the four of clubs leaves the waste and the other
    // three spread again.
    table->record->Push(MoveAction(table->waste, table->foundations[0], {waste[3]}));
    Run(0.3f);
    EXPECT_EQ(WasteXs(), (std::vector<float>{-55, 0, 55}));
    table->waste->RemoveCard(waste[2]);
    table->waste->RemoveCard(waste[1]);
    Run(0.3f);
    EXPECT_EQ(WasteXs(), (std::vector<float>{0}));
}

TEST_F(SquaredPileTest, WasteAndFoundationHandOutOnlyTheirTopCard) {
    const auto waste = Lay(table->waste, {"AC", "2C", "3C"});
    // The bottom card is asked for, yet the top one is handed out and marked as selected. An empty
    // foundation hands out nothing.
    const auto picked = table->waste->RemainingCards(waste[0]);
    ASSERT_EQ(picked, (std::vector<CardView*>{waste[2]}));
    EXPECT_TRUE(waste[2]->Selected());
    EXPECT_TRUE(table->foundations[1]->RemainingCards(nullptr).empty());
}

TEST_F(SquaredPileTest, FoundationBuildsUpInOneSuitFromTheAce) {
    struct Case {
        std::vector<std::string> pile;
        std::string offered;
        bool accepted;
    };
    // An empty foundation takes an ace of either suit tried but not a two. On top of the five of
    // clubs only the six of clubs fits: the six of spades has the wrong suit, the seven skips a
    // rank and the five repeats one.
    const std::vector<Case> cases = {
        {{}, "AH", true},          {{}, "AS", true},          {{}, "2C", false},
        {{"AC", "2C", "3C", "4C", "5C"}, "6C", true},          {{"AC", "2C", "3C", "4C", "5C"}, "6S", false},
        {{"AC", "2C", "3C", "4C", "5C"}, "7C", false},         {{"AC", "2C", "3C", "4C", "5C"}, "5C", false},
    };
    for (const Case& c : cases) {
        FoundationStack* pile = table->foundations[2];
        // The same pile serves each case, so the cards of the case before must go first.
        pile->Clear();
        Lay(pile, c.pile);
        EXPECT_EQ(pile->CanAddCard(Card(c.offered)), c.accepted) << c.offered << " onto " << c.pile.size() << " cards";
    }
}

TEST_F(SquaredPileTest, EachFoundationChimesThroughItsOwnOddSeries) {
    FoundationStack* pile = table->foundations[0];
    for (int i = 0; i < 8; ++i) pile->AddCard(Card("AC"), true);
    table->foundations[1]->AddCard(Card("AH"), true);
    // The series has six chimes and then starts over, so the eighth arrival plays fon3 and the
    // index stands at 5 for the next. The last fon1 belongs to the other foundation, which keeps
    // its own place in the series.
    EXPECT_EQ(Chimes(), (std::vector<std::string>{"fon1", "fon3", "fon5", "fon7", "fon9", "fon11", "fon1", "fon3",
                                                  "fon1"}));
    EXPECT_EQ(pile->SoundIndex(), 5);
}

TEST_F(SquaredPileTest, AnimatedArrivalSchedulesCheckCollectAndReturnsItsPopup) {
    FoundationStack* pile = table->foundations[0];
    pile->AddCard(Card("AC"), true);
    // CHECK_COLLECT is delayed: it is not yet posted at 0.05 but has been posted once by 0.15.
    Run(0.05f);
    EXPECT_EQ(CountPosted(UBusEventType::CHECK_COLLECT), 0);
    Run(0.1f);
    EXPECT_EQ(CountPosted(UBusEventType::CHECK_COLLECT), 1);
    EXPECT_EQ(pile->Tips->text, "+2");
    Run(1.0f);
    EXPECT_EQ(pile->LastCard()->transform()->anchoredPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(table->pool->FreeCount(pile->CardCollectHint), 1u) << "the popup went back to the pool";
}

TEST_F(SquaredPileTest, ArrivalWithoutAnimationPlaysNoEffect) {
    table->foundations[3]->AddCard(Card("AD"), false);
    Run(0.5f);
    EXPECT_TRUE(Chimes().empty());
    EXPECT_EQ(CountPosted(UBusEventType::CHECK_COLLECT), 0);
    EXPECT_EQ(table->pool->CreatedCount(table->foundations[3]->CardCollectHint), 0u);
}

TEST_F(SquaredPileTest, DelayedArrivalWaitsThenCallsBackWithoutCheckCollect) {
    int done = 0;
    CardView* ace = Card("AS");
    // The delay is 0.5, so at 0.4 the foundation is still empty and at 0.9 the ace has landed.
    // This route chimes and calls back, but unlike an animated AddCard it posts no CHECK_COLLECT.
    table->foundationDeck->AutoCollect(ace, 0.5f, [&] { ++done; });
    Run(0.4f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(table->foundations[0]->Count(), 0);
    Run(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(table->foundations[0]->LastCard(), ace);
    EXPECT_EQ(CountPosted(UBusEventType::CHECK_COLLECT), 0);
    EXPECT_EQ(Chimes(), (std::vector<std::string>{"fon1"}));
}

TEST_F(SquaredPileTest, LeavingAFoundationShowsMinusTwo) {
    FoundationStack* pile = table->foundations[0];
    const auto cards = Lay(pile, {"AC", "2C"});
    pile->RemoveCard(cards[1]);
    EXPECT_EQ(pile->Tips->text, "-2");
    EXPECT_TRUE(pile->CollectHintShown->activeSelf());
    Run(1.0f);
    EXPECT_FALSE(pile->CollectHintShown->activeSelf()) << "hidden when its clip ends";
}

TEST_F(SquaredPileTest, FoundationGroupSendsAnAceToTheFirstEmptyFoundation) {
    Lay(table->foundations[0], {"AC"});
    // The first foundation already holds a club, so the ace of diamonds goes to the next one. A
    // king fits none of them and gets null.
    table->foundationDeck->AddCard(Card("AD"), false);
    EXPECT_EQ(table->foundations[1]->Count(), 1);
    CardView* onFoundation = table->foundations[0]->LastCard();
    EXPECT_FALSE(table->foundationDeck->CanAddCard(onFoundation)) << "never from one foundation to another";
    EXPECT_EQ(table->foundationDeck->GetAddCardTableu(Card("KS")), nullptr);
}

TEST_F(SquaredPileTest, WinCardsComeTopLayerFirst) {
    Lay(table->foundations[0], {"AC", "2C", "3C"});
    Lay(table->foundations[1], {"AH", "2H"});
    Lay(table->foundations[3], {"AS"});
    std::vector<std::string> order;
    for (engine::GameObject* card : table->foundationDeck->WinCards()) order.push_back(CardLabel(*card->GetComponent<CardView>()));
    // Cards come by depth from the top of their pile, and by foundation within each depth. The
    // three tops 3C, 2H and AS lead, then 2C and AH, then AC; the empty third foundation is passed
    // over.
    EXPECT_EQ(order, (std::vector<std::string>{"3C", "2H", "AS", "2C", "AH", "AC"}));
    EXPECT_FALSE(table->foundationDeck->IsFull());
}

}  // namespace
