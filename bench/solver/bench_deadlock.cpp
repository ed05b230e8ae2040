// What the proof that some cards can never move costs, on positions like those the search asks
// it of: the start of random deals from a fixed seed and the positions along random walks of the
// search's own moves from them, the same set on every machine. DEADLOCK_BENCH_DEALS (default
// 200) and DEADLOCK_BENCH_STEPS (default 40) change the set. Reports the proofs a second and the
// share of the positions given up.
// Run: build/bin/bench_deadlock
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "BenchEnv.h"
#include "deal/solver/DealCodes.h"
#include "deal/solver/Deadlock.h"

namespace {

// Each deal's start and every position of one random walk from it, until the walk has no move.
std::vector<search::Position> Positions() {
    const std::uint64_t deals = EnvNumber("DEADLOCK_BENCH_DEALS", 200);
    const std::uint64_t steps = EnvNumber("DEADLOCK_BENCH_STEPS", 40);
    const search::Pruning pruning;
    std::mt19937 random(7);
    std::vector<search::Position> positions;
    std::vector<search::SearchMove> moves;
    std::vector<search::SearchMove> played;
    for (std::uint64_t i = 0; i < deals; ++i) {
        search::Position position = search::Position::FromPiles(PlayPiles::FromDealCode(ShuffledDealCode(1, i)));
        positions.push_back(position);
        for (std::uint64_t step = 0; step < steps; ++step) {
            moves.clear();
            search::GenerateMoves(position, {}, pruning, moves);
            if (moves.empty()) break;
            position.Apply(moves[random() % moves.size()]);
            search::CollectSafeCards(position, played);
            positions.push_back(position);
        }
    }
    return positions;
}

void FrozenCardProof(benchmark::State& state) {
    const std::vector<search::Position> positions = Positions();
    const search::Pruning pruning;
    std::uint64_t asked = 0;
    std::uint64_t lost = 0;
    for (auto _ : state) {
        for (const search::Position& position : positions) {
            const bool frozen = search::HasFrozenCard(position, pruning);
            benchmark::DoNotOptimize(frozen);
            lost += frozen ? 1 : 0;
        }
        asked += positions.size();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(asked));
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["lost_pct"] = asked == 0 ? 0 : 100.0 * static_cast<double>(lost) / static_cast<double>(asked);
}
BENCHMARK(FrozenCardProof)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
