/*
 * Checks a single card: its draw order while lifted, the points where it can be picked, its
 * turning, moving and shaking, its reset and its pictures. Flags change at once while faces and
 * positions follow over engine time, so the tests read flags directly and the rest after Run.
 * Whether a card can be picked depends on its pile and the cards around it, so those tests lay
 * real piles first. Lifted cards take their draw order from a counter shared by the cards, which
 * makes the order of lifting and landing matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "TableFixture.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Sprites.h"
#include "platform/MonoUtils.h"
#include "support/Required.h"

namespace {

using engine::Vec2;
using engine::Vec3;

class CardViewTest : public TableFixture {
protected:
    // A world point on the card, `below` units under its top edge.
    static Vec3 Below(const CardView* card, float below) {
        // Local points are counted from the card's middle, so the top edge is at half the height
        // and lower points have a smaller y. TransformPoint then gives the world position that
        // IsCanSelected expects.
        return card->transform()->TransformPoint({0, card->Height() / 2 - below, 0});
    }
};

TEST_F(CardViewTest, DrawOrderCounterLiftsLaterCardsAboveEarlierOnes) {
    CardView* a = Card("AC");
    CardView* b = Card("2C");
    // The numbers below build on this starting value: the first card lifted gets 22 and the next
    // 23.
    ASSERT_EQ(MonoUtils::CanvasSortingLayerId, 21);
    a->SetLayout(true, false);
    b->SetLayout(true, false);
    EXPECT_EQ(a->canvas->sortingOrder, 22);
    EXPECT_EQ(b->canvas->sortingOrder, 23);
    EXPECT_TRUE(a->canvas->overrideSorting);

    // Landing in the reverse order of lifting gives both numbers back, so the counter ends where
    // it began.
    b->SetLayout(false, false);
    a->SetLayout(false, false);
    EXPECT_EQ(MonoUtils::CanvasSortingLayerId, 21) << "landing B then A";
    EXPECT_FALSE(a->canvas->overrideSorting);

    a->SetLayout(true, false);
    b->SetLayout(true, false);
    a->SetLayout(false, false);
    // Landing leaves the number on the canvas and only stops it from overriding the sorting.
    EXPECT_EQ(a->canvas->sortingOrder, 22);
    b->SetLayout(false, false);
    EXPECT_EQ(MonoUtils::CanvasSortingLayerId, 22) << "landing A first: B's 23 is above the counter";
}

TEST_F(CardViewTest, CoveredColumnCardIsPickedOnlyInItsTopStrip) {
    const auto cards = Lay(table->columns[0], {"9H", "8S"});
    // The strip is 80 units high and its lower limit is excluded: 79 still picks the card and 80
    // does not.
    EXPECT_TRUE(cards[0]->IsCanSelected(Below(cards[0], 79)));
    EXPECT_FALSE(cards[0]->IsCanSelected(Below(cards[0], 80)));
    EXPECT_TRUE(cards[1]->IsCanSelected(Below(cards[1], 150))) << "the last card anywhere";
}

TEST_F(CardViewTest, PickTestRefusesFaceDownAndCoveredCardsOfSquaredPiles) {
    const auto column = Lay(table->columns[0], {"#9H", "8S"});
    // This point is inside the top strip, so the refusal can only come from the card lying face
    // down.
    EXPECT_FALSE(column[0]->IsCanSelected(Below(column[0], 10)));
    const auto waste = Lay(table->waste, {"3D", "4S"});
    EXPECT_TRUE(waste[0]->IsCanSelected(Below(waste[0], 10))) << "the board takes the waste's top card instead";
    const auto foundation = Lay(table->foundations[0], {"AC", "2C"});
    // The same point picks a covered card in the waste but not one in a foundation, so the kind of
    // pile decides.
    EXPECT_FALSE(foundation[0]->IsCanSelected(Below(foundation[0], 10)));
    EXPECT_FALSE(Card("5H")->IsCanSelected({0, 0, 0})) << "a card in no pile";
}

TEST_F(CardViewTest, TutorialRaisedCardMustHeadItsFaceUpRun) {
    const auto cards = Lay(table->columns[0], {"#KC", "9H", "8S"});
    table->columns[0]->SetTutorial(true, true);
    EXPECT_TRUE(cards[1]->IsTutorialRaised());
    EXPECT_FALSE(cards[2]->IsCanSelected(Below(cards[2], 10))) << "last, but not the run's first card";
    // 9H is covered by 8S and the point is far below the 80-unit strip. A raised card that heads
    // its run can still be picked there.
    EXPECT_TRUE(cards[1]->IsCanSelected(Below(cards[1], 150)));
}

TEST_F(CardViewTest, FrontVisableWritesTheFlagAndOnlyTrueShowsTheFront) {
    CardView* card = Card("7D");
    ASSERT_TRUE(card->FrontSide->activeSelf());
    card->SetFrontVisable(false);
    EXPECT_FALSE(card->FrontVisable());
    Run(0.3f);
    // Enough time has passed for a turn to finish, so the front is not merely waiting to be
    // hidden.
    EXPECT_TRUE(card->FrontSide->activeSelf()) << "false changes only the flag";

    CardView* hidden = Card("#7C");
    // The other direction does more: setting true also swaps the faces once time has run.
    hidden->SetFrontVisable(true);
    Run(0.3f);
    EXPECT_TRUE(hidden->FrontSide->activeSelf());
    EXPECT_FALSE(hidden->BackSide->activeSelf());
}

TEST_F(CardViewTest, AnimatedTurnSwapsTheFacesHalfwayThroughTheClip) {
    CardView* card = Card("#QS");
    card->TurnOpen(true);
    EXPECT_TRUE(card->FrontVisable()) << "the flag changes at once";
    EXPECT_TRUE(card->animator->GetBool("Turn"));
    // At 0.05 s the turn has not reached its middle, so the back still shows although the flag
    // already says open.
    Run(0.05f);
    EXPECT_TRUE(card->BackSide->activeInHierarchy());
    EXPECT_FALSE(card->FrontSide->activeInHierarchy());
    // Now 0.25 s into the turn, past the swap. Both faces are checked at each stage, so neither
    // two visible faces nor none would pass.
    Run(0.2f);
    EXPECT_FALSE(card->BackSide->activeInHierarchy());
    EXPECT_TRUE(card->FrontSide->activeInHierarchy());
    card->TurnClose(true);
    EXPECT_FALSE(card->animator->GetBool("Turn"));
    Run(0.25f);
    EXPECT_TRUE(card->BackSide->activeInHierarchy());
    EXPECT_FALSE(card->FrontSide->activeInHierarchy());
}

TEST_F(CardViewTest, PlacementWithoutAnimationSkipsItsCallback) {
    CardView* card = Card("4H");
    int calls = 0;
    card->MoveTo(100.0f, 0.4f, [&] { ++calls; }, false, false);
    // The first call places the card within the call itself, with no time run.
    EXPECT_EQ(card->transform()->anchoredPosition(), (Vec2{0, 0}));
    card->MoveTo(100.0f, 0.4f, [&] { ++calls; }, true, false);
    Run(0.5f);
    // One and not two: only the animated move reports its end. Code that waits for the callback
    // must therefore ask for the animation.
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(card->transform()->anchoredPosition().y, 0);
}

TEST_F(CardViewTest, SecondMoveFinishesTheFirstAtOnce) {
    CardView* card = Card("4H");
    int firstDone = 0;
    card->MoveTo(Vec2{300, 0}, 1.0f, [&] { ++firstDone; }, true);
    Run(0.1f);
    // Called 0.1 s into a move of one second. The first move has to jump to its end and report
    // before the second begins, or whoever waits for the first would never hear from it.
    card->MoveTo(Vec2{0, -300}, 1.0f, {}, true);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(card->transform()->anchoredPosition(), (Vec2{300, 0})) << "the first move's end position";
    Run(1.1f);
    // The second move starts from where the first would have ended and still takes its own full
    // time.
    EXPECT_EQ(card->transform()->anchoredPosition(), (Vec2{0, -300}));
}

TEST_F(CardViewTest, ShakeReturnsToItsStartEvenWhenStopped) {
    CardView* card = Card("4H");
    card->transform()->SetAnchoredPosition({12, 34});
    card->DoShake();
    Run(0.05f);
    // Makes sure the shake has really moved the card, since otherwise the check after
    // StopAnimation would prove nothing.
    EXPECT_NE(card->transform()->anchoredPosition().x, 12);
    card->StopAnimation();
    // Stopping puts the card back at once. Left where it was, each interrupted shake would shift
    // it a little further.
    EXPECT_EQ(card->transform()->anchoredPosition(), (Vec2{12, 34}));
    card->DoShake();
    Run(0.5f);
    EXPECT_EQ(card->transform()->anchoredPosition(), (Vec2{12, 34}));
    EXPECT_EQ(Played().back(), "Sound/card_shake");
}

TEST_F(CardViewTest, StraightFallGetsNoTiltAndTurnsUprightAfterTheMove) {
    CardTableau* column = table->columns[0];
    CardView* card = Card("#5S");
    card->gameObject()->SetParent(column->Content, false);
    card->transform()->SetAnchoredPosition({0, 500});
    // Starts tilted, so the check shows that the move sets the angle itself and does not just
    // leave it alone.
    card->transform()->SetLocalEulerAngles({0, 0, 30});
    card->MoveTo(column->ContentOffset(), 0.0f, false, true);
    Run(Frame * 3);
    EXPECT_NEAR(card->transform()->localEulerAngles().z, 0, 1e-3) << "x = 0 gives no tilt";

    CardView* slanted = Card("#6S");
    slanted->gameObject()->SetParent(column->Content, false);
    // Starts to the left of the column, so the path is slanted and the card leans while it falls.
    slanted->transform()->SetAnchoredPosition({-300, 300});
    slanted->MoveTo(column->ContentOffset(), 0.0f, true, true);
    Run(0.2f);
    EXPECT_GT(std::fabs(slanted->transform()->localEulerAngles().z), 1) << "tilted while falling";
    // Together 0.35 s, enough for the move to end and for the card to turn upright after it.
    Run(0.15f);
    EXPECT_NEAR(slanted->transform()->localEulerAngles().z, 0, 1e-3);
    EXPECT_TRUE(slanted->FrontVisable()) << "visable turns it up at the end";
}

TEST_F(CardViewTest, ResetMakesAFreshFaceDownCard) {
    CardView* card = Card("JD");
    // Scale, position and selection are changed first, so that Reset has something to undo in
    // each.
    card->transform()->SetLocalScale({1.2f, 1.2f, 1});
    card->transform()->SetAnchoredPosition({40, 40});
    card->SetSelectedFlag(true);
    card->Reset();
    EXPECT_FALSE(card->FrontVisable());
    EXPECT_FALSE(card->Selected());
    EXPECT_TRUE(card->BackSide->activeSelf());
    EXPECT_EQ(card->transform()->localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(card->transform()->localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(CardViewTest, FacesComeFromTheThemesAtlasesAndFollowItsRefresh) {
    const auto atlas = [](const char* sprite) {
        return nlohmann::json{{"image", "a.png"}, {"width", 8}, {"height", 8},
                              {"sprites", {{sprite, {{"x", 0}, {"y", 0}, {"w", 8}, {"h", 8}}}}}};
    };
    // Each front atlas holds just one card: 10 of hearts in poker_1, King of spades in poker_2.
    // Changing the set must therefore swap which of the two has a picture.
    engine::Sprites::Get().LoadIndex(
        {{"atlases", {{"poker_1", atlas("CARD_Heart_10")}, {"poker_2", atlas("CARD_Spade_K")},
                      {"card_back", atlas("card_back_Halloween")}}}},
        saves.path(), "test index");
    DataManager::Instance().Theme->CardBackGround = CardBackGround::card_back_Halloween;
    const auto front = [](CardView* card) {
        return ComponentOf<engine::Image>(card->FrontSide->Find("CardFront/Background")).sprite;
    };
    CardView* ten = Card("10H");
    EXPECT_EQ(front(ten), "poker_1/CARD_Heart_10");
    EXPECT_EQ(ComponentOf<engine::Image>(ten->BackSide->Find("CardBack")).sprite, "card_back/card_back_Halloween");
    EXPECT_EQ(front(Card("KS")), "") << "no such picture in the set: no picture";

    DataManager::Instance().Theme->PokeType = PokeType::poker_2;
    // Existing cards pick up the new set through this event. The ten has no picture there, so its
    // old one is cleared instead of being kept.
    UBus::Post(UBusEventType::CARD_FRONT_REFRESH);
    EXPECT_EQ(front(ten), "");
    // This card is made after the change and reads the current set without needing the event.
    EXPECT_EQ(front(Card("KS")), "poker_2/CARD_Spade_K");
}

TEST_F(CardViewTest, NameJoinsSuitAndRankNames) { EXPECT_EQ(Card("10H")->Name(), "Heart_Range_10"); }

}  // namespace
