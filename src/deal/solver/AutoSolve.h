#pragma once
// The solver's entry point for the game: takes the piles of a table as plain data (a fresh deal
// or a game in progress) and answers with the verdict and, for a win, the moves in the game's
// terms, one tap or drag each, draws and recycles spelled out.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "deal/solver/DealSearch.h"
#include "deal/solver/PlayMove.h"
#include "deal/solver/Result.h"

struct SolveLimits {
    int timeoutMs = 10000;
    std::size_t maxMemoryBytes = std::size_t{1} << 30;  // past it the search forgets positions it has seen
    int threads = 1;  // threads sharing the one search
    std::uint64_t maxNodes = UINT64_MAX;  // TIMEOUT after this many nodes, the same on every machine
    const std::atomic<bool>* stop = nullptr;  // TERMINATED once it is set
    search::Pruning pruning;                   // all on but in the tests that check each one
    bool probes = true;                        // other orders of equal moves, and a beam, tried along the way
    std::uint64_t orderSeed = 0;               // nonzero: moves of equal promise in a shuffled order
    // Memory kept for the search's large tables from one solve to the next, for one at a time:
    // a caller solving deal after deal spares each hard one fresh memory from the system.
    search::SeenMemory* keptMemory = nullptr;
};

struct SolveOutcome {
    Result::Type verdict = Result::Type::TIMEOUT;
    std::vector<PlayMove> moves;  // filled when SOLVED
    search::Stats stats;
    double ms = 0;
};

// Throws std::invalid_argument naming what is wrong with an impossible position.
[[nodiscard]] SolveOutcome SolvePiles(const PlayPiles& piles, const SolveLimits& limits);

// Spells out a line of search moves on the table: a card taken from the stock or waste is first
// drawn to the top of the waste (recycling when it lies below), an Ace goes to the left-most
// empty foundation, and every move is checked by the table's rules as it is played.
[[nodiscard]] std::vector<PlayMove> WritePlayMoves(const PlayPiles& start, const std::vector<search::SearchMove>& line);
