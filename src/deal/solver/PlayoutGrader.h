#pragma once
// How hard a deal is for a person, who cannot see the hidden cards: the share of games a simple
// human-like player wins from it. The player sends cards home as soon as it can, turns hidden
// cards whenever a run can move off them, plays the waste onto columns, and otherwise draws;
// now and then it picks another useful move at random, as people do. It never looks at a hidden
// card, and it counts a game won once no column card lies face down (the table then offers
// auto-collect). It loses most deals, so how far it gets before it is stuck tells them apart.
#include <cstdint>

#include "deal/solver/PlayPiles.h"

struct PlayoutGrade {
    double winRate = 0;
    // Mean over the games of the share of hidden cards turned and of cards sent home, half each.
    double progress = 0;
};

[[nodiscard]] PlayoutGrade GradeByPlayouts(const PlayPiles& start, int playouts, std::uint64_t seed);
