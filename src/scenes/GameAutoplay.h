#pragma once
// Plays the deal on the table to its win as a player would: the solver plans the moves from the
// piles as they lie, each is made by a real tap or drag, the plan is made again whenever the
// board's own automatic moves leave it behind, and the auto-collect button is pressed as soon as
// it is offered.
#include <functional>
#include <string>

#include "scenes/TableDriver.h"

struct AutoplayReport {
    int moves = 0;       // gestures made
    int plans = 0;       // times the solver was asked
    bool collected = false;
    bool won = false;    // the win page opened
};

struct AutoplayHost {
    TableGestures gestures;
    std::function<void(float seconds)> advance;
};

// Throws std::invalid_argument when no deal is in play, when the solver finds no win, or when
// the table refuses a planned move.
AutoplayReport Autoplay(const AutoplayHost& host);
