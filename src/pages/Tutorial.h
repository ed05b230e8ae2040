#pragma once
// The guided first deal: darkens the table, types one instruction at a time into a panel, lifts
// the piles the instruction is about above the dark overlay and points at the card to play with
// a hand, which shows the drag from the card to its place. Only the move a step teaches is taken,
// and it advances the lesson one step; after the last one it hides for good.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/time/Typewriter.h"

class CardBoard;
class CardView;
class Tableau;

class Tutorial : public engine::Component {
public:
    enum class Step { Welcome, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };
    static constexpr std::array<std::string_view, 14> StepNames = {"Welcome", "One",  "Two",   "Three", "Four",
                                                                   "Five",    "Six",  "Seven", "Eight", "Nine",
                                                                   "Ten",     "Jack", "Queen", "King"};

    CardBoard* CardBord = nullptr;
    engine::Typewriter* textTypeWriter = nullptr;
    // The overlay with the panel, faded in and out as a group.
    engine::GameObject* Content = nullptr;
    engine::GameObject* Hand = nullptr;
    engine::RectTransform* InfoPanel = nullptr;
    engine::Text* Info = nullptr;
    // The board's auto-collect button, raised above the overlay for the last lesson.
    engine::RectTransform* AutoMove = nullptr;
    Step step = Step::Welcome;
    // Indexed by step.
    std::vector<std::string> infos = {
        "Welcome to the Solitaire tutorial, we will guide you through this deal.",
        "Drag the card onto another card which opposite colors and a value larger than it from King to Ace.",
        "Tap the card to move to a suitable position.",
        "Move the Ace into foundation.",
        "Move this pile of cards to the empty column. Any empty column can only be filled with a King at the top.",
        "Move the card into foundation. These piles are in ascending order from Aces to Kings.",
        "There is no moving card in the tableau. Draw the stack to turn over one card.",
        "Move the card to a suitable position.",
        "Move this pile of cards to a suitable position to flip the last back-facing card.",
        "Automatic Winning",
    };

    // The tutorial of the table, set when its component is created.
    [[nodiscard]] static Tutorial* Instance() { return _instance.Get(); }

    [[nodiscard]] bool IsShowing() const { return _isShowing; }
    void SetIsShowing(bool value) { _isShowing = value; }

    void Show(Step start);
    // Does nothing unless the tutorial is showing: the board calls it after every move of every deal.
    void Next();
    void HideHand();
    // Only while showing, and only once the current step has placed the hand: it stays hidden
    // during a transition even when the finger goes up.
    void ShowHand();
    // Ends the tutorial for good.
    void HideInfoPanel();
    // Whether the move from one pile onto another (the stock onto the waste for a draw) may be
    // made: any move while the tutorial is not showing, else only the one the step teaches.
    [[nodiscard]] bool Allows(const Tableau* from, const Tableau* to) const;

    // The move the current step teaches: from one pile onto another, and the card it takes (none
    // for a draw from the stock). All null while it teaches no move on the table.
    struct TaughtMove {
        Tableau* from = nullptr;
        CardView* card = nullptr;
        Tableau* to = nullptr;
    };
    [[nodiscard]] TaughtMove Taught() const;

    // The time the hand takes to show a drag, and its rest at either end.
    static constexpr float DragTime = 1.0f;
    static constexpr float DragRest = 0.5f;

    void Awake() override { _instance = this; }

private:
    void Render(Step at);
    // Hides the hand until the next step has placed it.
    void ConcealHand();
    void RunStep();
    void Type(std::function<void()> onTyped = {});
    // Runs `action` after `seconds` unless the tutorial has moved on by then.
    void Later(float seconds, std::function<void()> action);
    void Lift(int column, bool floatUp) const;
    void LiftFoundation(int pile, bool floatUp) const;
    void LiftStock(bool floatUp) const;
    void LiftWaste(bool floatUp) const;
    // Puts the hand on a world position, turned so that the picture stays on the screen.
    void PointAt(engine::Vec3 world);
    // The hand on the card the step moves, showing the drag onto its place again and again; on
    // the stock for a draw.
    void PointAtLesson();
    void ShowDrag(engine::Vec3 from, engine::Vec3 to);
    // The picture reaches right of the fingertip; past this world x it is turned to the left.
    void TurnHand(float rightmost);
    void RaiseAutoMove(bool raise);
    // The lesson of each step; the delayed part counts from the start of typing.
    void RunEarlySteps();
    void RunLateSteps();

    static inline engine::Handle<Tutorial> _instance;
    bool _isShowing = false;
    bool handPlaced_ = false;
    // Counts transitions, so that a late callback of an earlier step does nothing.
    unsigned serial_ = 0;
};
