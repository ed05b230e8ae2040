#pragma once
// The banner above the table: the move counter and the clock of the current deal. The board and
// the stock raise the counter by one per move; the board starts and stops the clock.
#include "board/BoardHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Text.h"
#include "pages/TimeCounter.h"

class TopBanner : public engine::Component, public BoardBanner {
public:
    engine::Text* Step = nullptr;
    TimeCounter* Counter = nullptr;
    int step = 0;

    [[nodiscard]] int StepCounter() const override { return step; }
    void SetStepCounter(int value) override;

    void StartTimer() override { Counter->BeginCounter(); }
    void StopTimer() override { Counter->StopCounter(); }
    void PauseTimer() override { Counter->Pause(); }
    void ContinueTimer() override { Counter->Continue(); }
    [[nodiscard]] float Time() const override { return Counter->Timer(); }
    [[nodiscard]] float Elapsed() const override { return Counter->Shown(); }
    void Continue(int moves, float seconds, bool running) override;
    // Move count 0 and the clock at 00:00, standing still until the deal's first move.
    void Reset() override;
};
