#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "board/CardBoard.h"
#include "board/CardDeck.h"
#include "board/FoundationDeck.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Typewriter.h"
#include "pages/Tutorial.h"
#include "platform/MonoUtils.h"
#include "table/CardConstant.h"
#include "table/CardView.h"
#include "table/FlipsTableau.h"
#include "table/StarterTableau.h"

namespace {

// The time from a move until the next step's delayed part has run: the panel shuts (0.15 s),
// waits (0.1 s), opens (0.2 s), then the lesson waits 0.21 s; with a frame or so to spare for
// each of the four stages.
constexpr float StepSettles = 0.15f + 0.1f + 0.2f + 0.21f + 0.1f;

class TutorialTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        BuildBoard();
        BuildTutorial();
    }

    // Seven columns, four foundations, stock and waste, each at its own place; columns 2, 4 and
    // 6 hold one face-down and one face-up card, as the lesson's layout does.
    void BuildBoard() {
        board = Make("Board")->AddComponent<CardBoard>();
        board->CardRoot = Make("Columns", board->gameObject())->AddComponent<CardDeck>();
        board->foundationDeck = Make("Foundations", board->gameObject())->AddComponent<FoundationDeck>();
        for (int i = 0; i < 7; ++i)
            board->CardRoot->Tableaus.push_back(Pile<Tableau>("Column", i, {i * 150.0f - 450, 0}));
        for (int i = 0; i < 4; ++i)
            board->foundationDeck->Tableaus.push_back(Pile<Tableau>("Foundation", i, {i * 150.0f - 450, 600}));
        board->starterTableau = Pile<StarterTableau>("Stock", 0, {450, 600});
        board->FlipsTableau = Pile<FlipsTableau>("Waste", 0, {250, 600});
        for (Tableau* column : {Column(2), Column(4), Column(6)}) {
            AddCard(column, false, 0);
            AddCard(column, true, -30);
        }
        AddCard(board->FlipsTableau, true, 0);
        board->AutoCollectButton = Make("AutoCollect", board->gameObject());
        board->AutoCollectButton->transform()->SetAnchoredPosition({0, -700});
    }
    template <class T>
    T* Pile(const std::string& kind, int index, engine::Vec2 at) {
        engine::GameObject* object = Make(kind + std::to_string(index), board->gameObject());
        object->transform()->SetAnchoredPosition(at);
        return object->AddComponent<T>();
    }
    [[nodiscard]] Tableau* Column(int index) const { return board->CardRoot->Tableaus[static_cast<std::size_t>(index)]; }
    void AddCard(Tableau* pile, bool faceUp, float y) {
        engine::GameObject* object = Make("Card", pile->gameObject());
        object->transform()->SetSizeDelta({144, 200});
        object->transform()->SetAnchoredPosition({0, y});
        auto* card = object->AddComponent<CardView>();
        if (faceUp) card->TurnOpen(false);
        pile->cards.push_back(card);
    }

    void BuildTutorial() {
        engine::GameObject* root = Make("Tutorial");
        tutorial = root->AddComponent<Tutorial>();
        tutorial->CardBord = board;
        tutorial->AutoMove = board->AutoCollectButton->transform();
        tutorial->Content = Make("Content", root);
        tutorial->Content->AddComponent<engine::CanvasGroup>()->alpha = 0;
        tutorial->InfoPanel = Make("InfoPanel", tutorial->Content)->transform();
        tutorial->InfoPanel->SetLocalScale({1, 0, 1});
        tutorial->Info = MakeText("Info", tutorial->InfoPanel->gameObject());
        tutorial->textTypeWriter = tutorial->Info->gameObject()->AddComponent<engine::Typewriter>();
        tutorial->Hand = Make("Hand", tutorial->Content);
        tutorial->Hand->SetActive(false);
        tutorial->Content->SetActive(false);
    }

    // Shows the tutorial and lets the welcome step move on by itself: step One is on its way in.
    void StartAtStepOne() {
        tutorial->Show(Tutorial::Step::Welcome);
        Advance(0.15f + 0.2f + 1.0f + 0.6f + 0.05f);
        ASSERT_EQ(tutorial->step, Tutorial::Step::One);
    }

    [[nodiscard]] std::set<std::string> Raised() const {
        std::set<std::string> raised;
        auto note = [&raised](const Tableau* pile) {
            if (pile->IsTutorial) raised.insert(pile->gameObject()->name);
        };
        for (const Tableau* pile : board->CardRoot->Tableaus) note(pile);
        for (const Tableau* pile : board->foundationDeck->Tableaus) note(pile);
        note(board->starterTableau);
        note(board->FlipsTableau);
        return raised;
    }
    [[nodiscard]] engine::Vec3 OpenCardOf(int column) const {
        return board->GetTableuOpenCards(column).front()->transform()->position();
    }
    void ExpectHandAt(engine::Vec3 world) const {
        ASSERT_TRUE(tutorial->Hand->activeSelf());
        const engine::Vec3 hand = tutorial->Hand->transform()->position();
        EXPECT_NEAR(hand.x, world.x, 1e-4f);
        EXPECT_NEAR(hand.y, world.y, 1e-4f);
    }

    CardBoard* board = nullptr;
    Tutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, NextWhileNotShowingChangesNothing) {
    tutorial->Next();
    Advance(1);
    EXPECT_FALSE(tutorial->IsShowing());
    EXPECT_EQ(tutorial->step, Tutorial::Step::Welcome);
    EXPECT_FALSE(tutorial->Content->activeSelf());
    EXPECT_TRUE(Raised().empty());
}

TEST_F(TutorialTest, WelcomeTypesForOneSecondThenAdvancesByItself) {
    tutorial->Show(Tutorial::Step::Welcome);
    EXPECT_TRUE(tutorial->IsShowing());
    EXPECT_TRUE(tutorial->Content->activeSelf());
    Advance(0.35f + 0.5f);
    const std::string& welcome = tutorial->infos[0];
    EXPECT_FALSE(tutorial->Info->text.empty());
    EXPECT_LT(tutorial->Info->text.size(), welcome.size()) << "typing takes one second";
    EXPECT_FLOAT_EQ(tutorial->Content->GetComponent<engine::CanvasGroup>()->alpha, 1);
    Advance(0.55f);
    EXPECT_EQ(tutorial->Info->text, welcome);
    // 1.6 s after typing starts the welcome moves on by itself.
    Advance(0.5f);
    EXPECT_EQ(tutorial->step, Tutorial::Step::Welcome);
    Advance(0.1f);
    EXPECT_EQ(tutorial->step, Tutorial::Step::One);
}

struct Lesson {
    Tutorial::Step step;
    std::set<std::string> raised;
    // Where the hand points: at the card a move from this pile takes, or at the named object.
    const char* from;
    bool fromCard;
    // Where it shows the card going: where a hint would send it on this pile.
    const char* to;
};

// The hand pointed below the moved card in two steps, went off the screen at the stock and only
// pointed, without showing where the card goes.
TEST_F(TutorialTest, EachMoveAdvancesOneStepLiftsItsPilesAndShowsTheHandTheDrag) {
    const std::vector<Lesson> lessons = {
        {Tutorial::Step::One, {"Column2", "Column4"}, "Column4", true, "Column2"},
        {Tutorial::Step::Two, {"Column2", "Column4"}, "Column4", true, "Column2"},
        {Tutorial::Step::Three, {"Column4", "Foundation3"}, "Column4", true, "Foundation3"},
        {Tutorial::Step::Four, {"Column2", "Column4"}, "Column2", true, "Column4"},
        {Tutorial::Step::Five, {"Column2", "Foundation3"}, "Column2", true, "Foundation3"},
        {Tutorial::Step::Six, {"Stock0"}, "Stock0", false, nullptr},
        {Tutorial::Step::Seven, {"Column4", "Waste0"}, "Waste0", true, "Column4"},
        {Tutorial::Step::Eight, {"Column4", "Column6"}, "Column6", true, "Column4"},
        {Tutorial::Step::Nine, {}, "AutoCollect", false, nullptr},
    };
    StartAtStepOne();
    const auto* handScale = tutorial->Hand->transform();
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(Tutorial::StepNames[static_cast<std::size_t>(lesson.step)]);
        // The board calls Next after each move the lesson takes.
        if (lesson.step != Tutorial::Step::One) tutorial->Next();
        EXPECT_EQ(tutorial->step, lesson.step);
        EXPECT_FALSE(tutorial->Hand->activeSelf()) << "hidden during the transition";
        Advance(StepSettles);
        EXPECT_EQ(Raised(), lesson.raised);
        engine::GameObject* from = board->gameObject()->Find(lesson.from);
        ASSERT_TRUE(tutorial->Hand->activeSelf());
        const engine::Vec3 hand = tutorial->Hand->transform()->position();
        if (lesson.fromCard) {
            // On the card's own strip (each pile here has one face-up card, its last): below its
            // top edge, above where a card lying on it would begin.
            const CardView* card = from->GetComponent<Tableau>()->LastCard();
            const auto corners = card->transform()->GetWorldCorners();
            EXPECT_NEAR(hand.x, card->transform()->position().x, 1e-4f);
            EXPECT_LT(hand.y, corners[1].y);
            EXPECT_GT(hand.y, corners[1].y - CardConstant::Card_Open_Indentation / 100.0f);
        } else {
            ExpectHandAt(from->transform()->position());
        }
        Advance(Tutorial::DragRest + Tutorial::DragTime);
        if (lesson.to) {
            // The hand carries the card by the strip it held: it moves as the card would.
            CardView* card = from->GetComponent<Tableau>()->LastCard();
            auto* target = board->gameObject()->Find(lesson.to)->GetComponent<Tableau>();
            ExpectHandAt(hand + target->GetHintTarget({card}) - card->transform()->position());
        } else {
            ExpectHandAt(from->transform()->position());
        }
        // The stock and the last column stand at the right edge: the hand turns so as not to
        // reach past it.
        const bool atTheEdge = lesson.step == Tutorial::Step::Six || lesson.step == Tutorial::Step::Eight;
        EXPECT_EQ(handScale->localScale().x < 0, atTheEdge) << handScale->localScale().x;
        EXPECT_EQ(tutorial->Info->text, tutorial->infos[static_cast<std::size_t>(lesson.step)]);
    }
}

TEST_F(TutorialTest, TheLastLessonRaisesTheCollectButtonThenTheTutorialEndsForGood) {
    StartAtStepOne();
    while (tutorial->step != Tutorial::Step::Nine) tutorial->Next();
    Advance(StepSettles);
    const auto* order = board->AutoCollectButton->GetComponent<engine::Canvas>();
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(order->overrideSorting);
    EXPECT_EQ(order->sortingOrder, MonoUtils::CanvasSortingLayerId);
    EXPECT_GT(order->sortingOrder, MonoUtils::CanvasSortingLayerStart);

    tutorial->Next();
    EXPECT_TRUE(tutorial->IsShowing());
    Advance(StepSettles);
    EXPECT_FALSE(tutorial->IsShowing());
    EXPECT_FALSE(order->overrideSorting);
    EXPECT_TRUE(Game().Tutorial);
    Advance(0.2f);
    EXPECT_FALSE(tutorial->Content->activeSelf());

    tutorial->Next();
    tutorial->ShowHand();
    Advance(1);
    EXPECT_EQ(tutorial->step, Tutorial::Step::Ten);
    EXPECT_FALSE(tutorial->Content->activeSelf());
    EXPECT_FALSE(tutorial->Hand->activeSelf());
}

TEST_F(TutorialTest, HandHidesWhileTheFingerIsDownAndStaysHiddenBetweenSteps) {
    StartAtStepOne();
    Advance(StepSettles);
    tutorial->HideHand();
    EXPECT_FALSE(tutorial->Hand->activeSelf());
    tutorial->ShowHand();
    EXPECT_TRUE(tutorial->Hand->activeSelf());

    // The board lifts the finger right after the move that calls Next.
    tutorial->Next();
    tutorial->ShowHand();
    EXPECT_FALSE(tutorial->Hand->activeSelf());
    Advance(StepSettles - 0.2f);
    tutorial->ShowHand();
    EXPECT_FALSE(tutorial->Hand->activeSelf()) << "step Two points only after its wait";
    Advance(0.2f);
    EXPECT_TRUE(tutorial->Hand->activeSelf());
}

TEST_F(TutorialTest, TwoQuickMovesRunOnlyTheLatestLesson) {
    StartAtStepOne();
    Advance(StepSettles);
    tutorial->Next();
    Advance(0.05f);
    tutorial->Next();
    Advance(StepSettles + 1);
    EXPECT_EQ(tutorial->step, Tutorial::Step::Three);
    EXPECT_EQ(Raised(), (std::set<std::string>{"Column4", "Foundation3"}));
    EXPECT_EQ(tutorial->Info->text, tutorial->infos[3]);
}

}  // namespace
