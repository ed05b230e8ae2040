/*
 * Leads the player through the lesson step by step. Show fades the overlay in and hands the first
 * step to Render, which opens the panel and then lets RunStep type the text, raise the piles and
 * place the hand. Next moves the step on, shuts the panel and comes back to Render, until step Ten
 * ends the lesson through HideInfoPanel. The Lessons table feeds both Allows, which decides on
 * moves, and PointAtLesson, which shows them. Transitions raise serial_, and delayed work that
 * finds it changed is dropped.
 */
#include "pages/Tutorial.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "board/CardBoard.h"
#include "board/CardDeck.h"
#include "board/FoundationDeck.h"
#include "data/CurrentDeal.h"
#include "data/DataManager.h"
#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Scene.h"
#include "engine/time/MainThread.h"
#include "engine/time/Sequence.h"
#include "engine/time/TweenShortcuts.h"
#include "platform/MonoUtils.h"
#include "platform/UBus.h"
#include "table/AudioManager.h"
#include "table/CardConstant.h"
#include "table/CardView.h"
#include "table/FlipsTableau.h"
#include "table/StarterTableau.h"

// A kept lesson names its step by number.
static_assert(CurrentDeal::LastTutorialStep == static_cast<int>(Tutorial::Step::King));

namespace {

constexpr float FadeInTime = 0.15f;
constexpr float OpenTime = 0.2f;
constexpr float ShutTime = 0.15f;
constexpr float ShutPause = 0.1f;
constexpr float FadeOutTime = 0.18f;
constexpr float WelcomePause = 0.6f;
constexpr float LiftDelay = 0.21f;
constexpr float LateLiftDelay = 0.2f;
// How far the hand's picture reaches right of its fingertip, in UI units.
constexpr float HandReach = 110;

enum class PileKind { None, Column, Foundation, Stock, Waste };
// The index counts only for columns and foundations; the stock and the waste ignore it.
struct PileRef {
    PileKind kind = PileKind::None;
    int index = 0;
};
struct Lesson {
    PileRef from;
    PileRef to;
};

// The move each step teaches, indexed by step, on the tutorial layout: the lesson's moves are on
// columns 2, 4 and 6, foundation 3, the stock and the waste. The welcome teaches none, and the
// last lesson is the auto-collect button, not a move on the table.
constexpr Lesson Lessons[] = {
    {},
    {{PileKind::Column, 4}, {PileKind::Column, 2}},
    {{PileKind::Column, 4}, {PileKind::Column, 2}},
    {{PileKind::Column, 4}, {PileKind::Foundation, 3}},
    {{PileKind::Column, 2}, {PileKind::Column, 4}},
    {{PileKind::Column, 2}, {PileKind::Foundation, 3}},
    {{PileKind::Stock, 0}, {PileKind::Waste, 0}},
    {{PileKind::Waste, 0}, {PileKind::Column, 4}},
    {{PileKind::Column, 6}, {PileKind::Column, 4}},
};

// Null for a step without a move: the welcome has an entry of kind None, and from step Nine on the
// index lies past the nine entries.
const Lesson* LessonOf(Tutorial::Step step) {
    const auto index = static_cast<std::size_t>(step);
    return index < std::size(Lessons) && Lessons[index].from.kind != PileKind::None ? &Lessons[index] : nullptr;
}

Tableau* PileOf(const CardBoard& board, PileRef ref) {
    const auto index = static_cast<std::size_t>(ref.index);
    switch (ref.kind) {
        case PileKind::Column: return board.CardRoot->Tableaus.at(index);
        case PileKind::Foundation: return board.foundationDeck->Tableaus.at(index);
        case PileKind::Stock: return board.StarterTableau();
        case PileKind::Waste: return board.FlipsTableau;
        case PileKind::None: break;
    }
    return nullptr;
}

// The card a move from the pile takes: a column's deepest face-up card, the top card elsewhere.
CardView* MovedCard(const Tableau& pile, PileKind kind) {
    if (kind != PileKind::Column) return pile.LastCard();
    // Cards are searched from the front of the list, so the first face-up one heads the whole run
    // that moves. A column with no face-up card gives null.
    for (CardView* card : pile.cards)
        if (card->FrontVisable()) return card;
    return nullptr;
}

// The middle of the card's top strip, the part that shows when cards lie on it.
engine::Vec3 StripPoint(const CardView& card) {
    const auto corners = card.transform()->GetWorldCorners();
    // Half the strip's height, turned from UI units into the world units of the corners. Corners 1
    // and 2 are the top left and top right.
    const float strip = static_cast<float>(CardConstant::Card_Open_Indentation) / 2 / engine::UnitsPerWorldUnit;
    return {(corners[1].x + corners[2].x) / 2, corners[1].y - strip, card.transform()->position().z};
}

engine::CanvasGroup* GroupOf(engine::GameObject* object) {
    auto* group = object->GetComponent<engine::CanvasGroup>();
    return group ? group : object->AddComponent<engine::CanvasGroup>();
}

}  // namespace

void Tutorial::Show(Step start) {
    // Set before the fade, so Allows already holds moves back while the overlay is still
    // appearing.
    _isShowing = true;
    Content->SetActive(true);
    Info->text.clear();
    engine::KillAll(Content->transform());
    engine::DOFade(GroupOf(Content), 1, FadeInTime)
        ->SetEase(engine::Ease::OutQuart)
        ->SetOwner(this)
        ->OnComplete([this, start] { Render(start); });
}

void Tutorial::Render(Step at) {
    ConcealHand();
    step = at;
    // The new number also cancels actions that Later still has waiting from the step before.
    const unsigned serial = ++serial_;
    engine::KillAll(InfoPanel);
    engine::DOScale(InfoPanel, engine::Vec3{1, 1, 1}, OpenTime)->SetOwner(this)->OnComplete([this, serial] {
        if (serial == serial_) RunStep();
    });
}

void Tutorial::Next() {
    if (!_isShowing) return;
    Info->text.clear();
    // The step moves on before the panel shuts, so Allows already accepts the next move during the
    // transition. If Next turns One into Two and that move is made at once, a second Next makes it
    // Three; the first callback then finds an older serial, and only Three is rendered.
    // Undisturbed, typing starts after 0.15 s of shutting, 0.1 s of pause and 0.2 s of opening.
    step = static_cast<Step>(static_cast<int>(step) + 1);
    AudioManager::Instance()->PlayNewSound("buttonShut");
    ConcealHand();
    // A move made during this transition supersedes it: only the latest one renders.
    const unsigned serial = ++serial_;
    engine::KillAll(InfoPanel);
    engine::DOScale(InfoPanel, engine::Vec3{1, 0, 1}, ShutTime)
        ->SetEase(engine::Ease::OutQuart)
        ->SetOwner(this)
        ->OnComplete([this, serial] {
            engine::MainThread::Get().Post(
                [this, serial] {
                    if (serial == serial_) Render(step);
                },
                ShutPause, this);
        });
}

void Tutorial::HideHand() {
    // Leaves handPlaced_ alone, so ShowHand can bring the hand back at the same place; ConcealHand
    // clears it.
    if (Hand) Hand->SetActive(false);
}

void Tutorial::ConcealHand() {
    handPlaced_ = false;
    if (Hand) engine::KillAll(Hand->transform());
    HideHand();
}

void Tutorial::ShowHand() {
    if (_isShowing && handPlaced_ && Hand) Hand->SetActive(true);
}

void Tutorial::HideInfoPanel() {
    _isShowing = false;
    // Stops a waiting Render or Later action from reopening the panel or lifting piles after the
    // end.
    ++serial_;
    // Saved as it is done: a lesson kept only in memory is taught again after a crash.
    DataManager& data = DataManager::Instance();
    data.GamePersister->Tutorial = true;
    data.Save(DataManager::GameTag);
    engine::KillAll(InfoPanel);
    engine::KillAll(Content->transform());
    engine::DOScale(InfoPanel, engine::Vec3{1, 0, 1}, ShutTime)->SetOwner(this);
    Info->text.clear();
    engine::DOFade(GroupOf(Content), 0, FadeOutTime)->SetOwner(this)->OnComplete([this] { Content->SetActive(false); });
    // The lesson's table has the menu bar out of view; a deal that goes on needs it back.
    if (CardBord && !CardBord->IsDealOver()) UBus::Post(UBusEventType::PROPDECK_ENABLE);
}

bool Tutorial::Allows(const Tableau* from, const Tableau* to) const {
    if (!_isShowing || !CardBord) return true;
    const TaughtMove taught = Taught();
    // The first test matters when no move is taught: two null piles would otherwise match the
    // empty move. Steps Welcome and Nine therefore refuse every move between piles.
    return taught.from && from == taught.from && to == taught.to;
}

Tutorial::TaughtMove Tutorial::Taught() const {
    const Lesson* lesson = _isShowing && CardBord ? LessonOf(step) : nullptr;
    if (!lesson) return {};
    TaughtMove taught{PileOf(*CardBord, lesson->from), nullptr, PileOf(*CardBord, lesson->to)};
    // A draw keeps the card null, which is how PointAtLesson tells it from a drag.
    if (lesson->from.kind != PileKind::Stock) taught.card = MovedCard(*taught.from, lesson->from.kind);
    return taught;
}

void Tutorial::Type(std::function<void()> onTyped) {
    // The texts run from Welcome to Nine, and at() throws past the end, so a new step that types
    // needs its own entry.
    const std::string& text = infos.at(static_cast<std::size_t>(step));
    // Every instruction takes one second to appear, whatever its length.
    textTypeWriter->Play(text, static_cast<float>(engine::Typewriter::VisibleLength(text)), std::move(onTyped));
}

void Tutorial::Later(float seconds, std::function<void()> action) {
    // Taken when the action is queued, not when it runs; the comparison below depends on that.
    const unsigned serial = serial_;
    engine::MainThread::Get().Post(
        [this, serial, action = std::move(action)] {
            if (_isShowing && serial == serial_) action();
        },
        seconds, this);
}

void Tutorial::Lift(int column, bool floatUp) const { CardBord->SetTableuTutorial(column, floatUp); }
void Tutorial::LiftFoundation(int pile, bool floatUp) const { CardBord->SetFoundationTutorial(pile, floatUp); }
void Tutorial::LiftStock(bool floatUp) const { CardBord->StarterTableau()->SetTutorial(floatUp, false); }
void Tutorial::LiftWaste(bool floatUp) const { CardBord->FlipsTableau->SetTutorial(floatUp, true); }

void Tutorial::PointAt(engine::Vec3 world) {
    engine::KillAll(Hand->transform());
    Hand->SetActive(true);
    Hand->transform()->SetPosition(world);
    TurnHand(world.x);
    // From here on ShowHand may show the hand again after HideHand.
    handPlaced_ = true;
}

void Tutorial::TurnHand(float rightmost) {
    // The world's x is 0 at the middle of the canvas, so the edge is half its width. On a canvas
    // 1000 units wide that is 500, and with a reach of 110 the hand turns once the fingertip is
    // more than 390 units right of the middle.
    const float edge = engine::Scene::Get().canvasSize().x / 2 / engine::UnitsPerWorldUnit;
    const bool turned = rightmost + HandReach / engine::UnitsPerWorldUnit > edge;
    Hand->transform()->SetLocalScale({turned ? -1.0f : 1.0f, 1, 1});
}

void Tutorial::PointAtLesson() {
    const TaughtMove taught = Taught();
    if (!taught.from) return;
    if (taught.card) {
        // The hand holds the card by its strip and carries it to where a hint would send it.
        const engine::Vec3 grip = StripPoint(*taught.card);
        const engine::Vec3 landing = taught.to->GetHintTarget({taught.card});
        // The hint target is a position for the card, not for the fingertip. Adding the grip's
        // offset keeps the finger on the same spot of the card: held 0.5 above the card's
        // position, it ends 0.5 above the target.
        ShowDrag(grip, landing + (grip - taught.card->transform()->position()));
    }
    else if (taught.from == CardBord->StarterTableau())
        PointAt(taught.from->transform()->position());
}

void Tutorial::ShowDrag(engine::Vec3 from, engine::Vec3 to) {
    PointAt(from);
    // Replaces the turn PointAt chose for the start alone. The end further right decides, so the
    // hand keeps one direction for the whole drag and stays on the screen at both ends.
    TurnHand(std::max(from.x, to.x));
    // Each round rests on the card, carries it to its place and rests there.
    auto drag = engine::Sequence::Create();
    drag->AppendInterval(DragRest)
        .Append(engine::DOMove(Hand->transform(), to, DragTime)->SetEase(engine::Ease::OutQuad))
        .AppendInterval(DragRest);
    // Loops without end, each round lasting 0.5 + 1 + 0.5 = 2 seconds.
    drag->SetLoops(-1, engine::LoopType::Restart)->SetOwner(this);
}

void Tutorial::RaiseAutoMove(bool raise) {
    if (!AutoMove) return;
    auto* order = AutoMove->gameObject()->GetComponent<engine::Canvas>();
    if (!order) order = AutoMove->gameObject()->AddComponent<engine::Canvas>();
    order->overrideSorting = raise;
    // Raising the shared counter first gives the button a higher order than any handed out from it
    // before. Lowering only switches the override off and keeps the canvas for later.
    if (raise) order->sortingOrder = ++MonoUtils::CanvasSortingLayerId;
}

void Tutorial::RunStep() {
    if (step <= Step::Four)
        RunEarlySteps();
    else
        RunLateSteps();
}

void Tutorial::RunEarlySteps() {
    switch (step) {
        // The one step that advances by itself: a second of typing, then 0.6 s of pause, then
        // Next. The other steps wait for a call from outside.
        case Step::Welcome: Type([this] { Later(WelcomePause, [this] { Next(); }); }); break;
        case Step::One:
            Type();
            Lift(2, true);
            Lift(4, true);
            PointAtLesson();
            break;
        case Step::Two:
            Type();
            Later(LiftDelay, [this] {
                Lift(2, true);
                Lift(4, true);
                PointAtLesson();
            });
            break;
        case Step::Three:
            Type();
            Later(LiftDelay, [this] {
                // Column 2 has played its part and goes back under the overlay, while foundation 3
                // comes up as the new target. Column 4 stays raised as the source.
                Lift(2, false);
                LiftFoundation(3, true);
                Lift(4, true);
                PointAtLesson();
            });
            break;
        case Step::Four:
            Type();
            // Lowered at once, while the columns of this step wait for the delay.
            LiftFoundation(3, false);
            Later(LiftDelay, [this] {
                Lift(4, true);
                Lift(2, true);
                PointAtLesson();
            });
            break;
        default: break;
    }
}

void Tutorial::RunLateSteps() {
    switch (step) {
        case Step::Five:
            Type();
            Later(LiftDelay, [this] {
                Lift(4, false);
                LiftFoundation(3, true);
                Lift(2, true);
                PointAtLesson();
            });
            break;
        case Step::Six:
            Type();
            Later(LiftDelay, [this] {
                LiftFoundation(3, false);
                Lift(2, false);
                LiftStock(true);
                PointAtLesson();
            });
            break;
        case Step::Seven:
            Type();
            LiftStock(false);
            Later(LiftDelay, [this] {
                // Step Six lowers this column in a delayed action, which is dropped if the draw
                // comes within its 0.21 s; this call covers that case.
                Lift(2, false);
                Lift(4, true);
                LiftWaste(true);
                PointAtLesson();
            });
            break;
        case Step::Eight:
            Type();
            LiftWaste(false);
            Later(LateLiftDelay, [this] {
                Lift(4, true);
                Lift(6, true);
                PointAtLesson();
            });
            break;
        case Step::Nine:
            // The button needs its own sorting here, as it is not a pile that the board could
            // lift.
            RaiseAutoMove(true);
            Type();
            Later(LateLiftDelay, [this] {
                Lift(4, false);
                Lift(6, false);
                if (AutoMove) PointAt(AutoMove->position());
            });
            break;
        // Reached by Next from step Nine. It has no text and no move; it puts the button back in
        // its usual order and ends the lesson, which also saves it as done.
        case Step::Ten:
            RaiseAutoMove(false);
            HideInfoPanel();
            break;
        default: break;
    }
}
