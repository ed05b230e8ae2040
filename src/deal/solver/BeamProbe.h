#pragma once
// A search for wins only: the most promising positions of each depth, a fixed number of them,
// are taken one move further and the rest dropped. It proves nothing when it finds no win, but
// it goes far down at once where the depth-first search can be held up for millions of nodes in
// a large subtree without one.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "deal/solver/SearchPosition.h"

namespace search {

struct BeamLimits {
    std::size_t width = 1000;  // positions kept a depth
    std::uint64_t maxNodes = 0;
    std::size_t maxBytes = std::size_t{1} << 26;  // of the positions it has met
    const std::atomic<bool>* stop = nullptr;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
};

// The line from `start` to a win, if the beam finds one within its limits; `nodes` counts the
// positions it looked at. The moves are those of the search under `pruning`.
[[nodiscard]] std::optional<std::vector<SearchMove>> BeamWin(Position start, const Pruning& pruning, const BeamLimits& limits, std::uint64_t& nodes);

}  // namespace search
