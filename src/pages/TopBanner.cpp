#include "pages/TopBanner.h"

#include <string>

void TopBanner::SetStepCounter(int value) {
    step = value;
    if (Step) Step->text = std::to_string(value);
}

void TopBanner::Reset() {
    SetStepCounter(0);
    // A reset clock would run on from 00:00; the next deal's clock starts with its first move.
    Counter->StopCounter();
    Counter->Reset();
}

void TopBanner::Continue(int moves, float seconds, bool running) {
    SetStepCounter(moves);
    Counter->ContinueFrom(seconds, running);
}
