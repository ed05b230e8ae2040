#pragma once
// What the board asks of the parts of the game above it (the top banner's move counter and
// clock, the tutorial, the popups, the ads and the analytics), as slots the game's set-up fills.
// An empty slot does nothing, so the board also runs on a bare table.
#include <functional>
#include <string>
#include <utility>

#include "deal/CardTypes.h"

class Tableau;

// The move counter and clock of the top banner.
class BoardBanner {
public:
    virtual ~BoardBanner() = default;

    [[nodiscard]] virtual int StepCounter() const = 0;
    virtual void SetStepCounter(int value) = 0;
    // Seconds on the clock at its last stop.
    [[nodiscard]] virtual float Time() const = 0;
    // Seconds on the clock now, running or not.
    [[nodiscard]] virtual float Elapsed() const = 0;
    virtual void StartTimer() = 0;
    virtual void StopTimer() = 0;
    // Something covers the table: the clock holds until ContinueTimer.
    virtual void PauseTimer() = 0;
    virtual void ContinueTimer() = 0;
    // Move count 0, clock 00:00, waiting for the deal's first move.
    virtual void Reset() = 0;
    // A saved deal's counter and clock, the clock running on from `seconds` when `running`.
    virtual void Continue(int moves, float seconds, bool running) = 0;
};

struct BoardTutorialHooks {
    std::function<bool()> IsShowing;
    std::function<void()> Next;
    std::function<void()> ShowHand;
    std::function<void()> HideHand;
    // Starts the tutorial at its welcome step.
    std::function<void()> ShowWelcome;
    // The step showing, -1 while no lesson shows; and the lesson shown again from a step, for
    // its table brought back after a restart.
    std::function<int()> CurrentStep;
    std::function<void(int step)> ShowFrom;
    // Whether a move from one pile onto another (the stock onto the waste for a draw) may be
    // made now: while the tutorial shows, only the move it teaches.
    std::function<bool(const Tableau* from, const Tableau* to)> Allows;
};

struct BoardHooks {
    BoardTutorialHooks tutorial;
    // The win page, without animation.
    std::function<void()> PopUpWinPage;
    // The magic wand offer, with animation.
    std::function<void()> PopUpMagicWandNotice;
    std::function<void(const std::string& placement)> ShowInter;
    std::function<void(int stage, const std::string& cardId, GameType type, bool isNewGame)> GameStart;
    std::function<void(int stage, const std::string& cardId, int moveCount, GameType type)> GameFinish;
    std::function<void(const std::string& name, const std::string& value)> SetUserProperty;
};

// Calls a slot when it is filled.
template <class F, class... Args>
void CallHook(const F& slot, Args&&... args) {
    if (slot) slot(std::forward<Args>(args)...);
}
