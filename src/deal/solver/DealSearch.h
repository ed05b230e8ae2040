#pragma once
// The search behind the solver: a depth-first walk over compact positions with a seen-set keyed
// on the canonical position, safe foundation moves played at once, and the most promising moves
// tried first. UNSOLVABLE means every position reachable from the start was visited, or that
// some cards of the start can never move (see Deadlock.h).
//
// Several threads share one search: each walks its own part, all share the seen-set, and a
// thread that runs out of work is handed the untried moves nearest the start of another's walk.
// Every position marked seen is searched by the thread that marked it, so when all threads run
// dry every reachable position has been searched, as with one. Each thread shares its part the
// same way among several walks that it takes by turns; the first few walks set out from the
// start together, each breaking ties between equally promising moves its own way.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "deal/solver/Result.h"
#include "deal/solver/SearchPosition.h"

namespace search {

struct SeenMemory;

struct Limits {
    int timeoutMs = 10000;
    // The seen-set's bound: past it the search forgets positions rather than fail.
    std::size_t maxBytes = std::size_t{1} << 30;
    // Ends the run as TIMEOUT after this many nodes; unlike time it gives the same verdict on
    // every machine (with one thread), which the deal tables need.
    std::uint64_t maxNodes = UINT64_MAX;
    const std::atomic<bool>* stop = nullptr;  // set from another thread to end the run early
    int threads = 1;
    Pruning pruning;
    // Moves of equal promise are tried in an order shuffled by this, unless it is zero.
    std::uint64_t orderSeed = 0;
    // Moves of equal promise are tried in other orders along the way: by walks that set out in
    // orders of their own, and now and then by the search tried afresh; and once, a beam of
    // the most promising positions looks for a win (see Probes in the .cpp).
    bool probes = true;
    // Memory that the caller keeps for the seen-set's large tables from one search to the next
    // (see SeenMemory), for one search at a time; none: the search takes its own.
    SeenMemory* keptMemory = nullptr;
};

struct Stats {
    std::uint64_t nodes = 0;
    int maxDepth = 0;
    std::uint64_t deadEnds = 0;
    int deadEndMinDepth = 12345;
    int deadEndMaxDepth = -1;
    double deadEndDepthSum = 0;
    int hiddenMin = 12345;
    int hiddenMax = -1;
    double hiddenSum = 0;
    std::size_t peakBytes = 0;
    std::size_t seenBytes = 0;    // the seen-set's part of it
    std::uint64_t forgotten = 0;  // positions the seen-set let go of to stay in its bound

    void Merge(const Stats& other);
};

struct Outcome {
    Result::Type verdict = Result::Type::TIMEOUT;
    std::vector<SearchMove> line;  // from the start to the win, when SOLVED
    Stats stats;
    double ms = 0;
};

[[nodiscard]] Outcome Run(const Position& start, const Limits& limits);

}  // namespace search
