// The solver on random deals from a fixed seed, on one thread and on all of them sharing each
// deal: how many it decides, how fast, and how much memory it takes. SOLVER_BENCH_DEALS
// (default 1000) and SOLVER_BENCH_TIMEOUT_MS (default 10000) make a quicker run possible;
// SOLVER_BENCH_SEED picks another set of deals. SOLVER_BENCH_NODES gives each deal a budget of
// search nodes in place of the clock, so that the shares do not depend on how busy the machine
// is (one thread only: with more, the budget is spent in a different order each run).
// SOLVER_BENCH_FIRST skips that many deals of the seed, so that several processes can share the
// set side by side; SOLVER_BENCH_LOG=1 prints each deal's code, verdict, nodes and time to
// standard error, to pick out the hard ones.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "BenchEnv.h"
#include "deal/solver/AutoSolve.h"
#include "deal/solver/DealCodes.h"
#include "deal/solver/SeenSet.h"

namespace {

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

void RandomDeals(benchmark::State& state) {
    const std::uint64_t deals = EnvNumber("SOLVER_BENCH_DEALS", 1000);
    const std::uint64_t seed = EnvNumber("SOLVER_BENCH_SEED", 20240607);
    const std::uint64_t first = EnvNumber("SOLVER_BENCH_FIRST", 0);
    const bool log = EnvNumber("SOLVER_BENCH_LOG", 0) != 0;
    SolveLimits limits;
    limits.timeoutMs = static_cast<int>(EnvNumber("SOLVER_BENCH_TIMEOUT_MS", 10000));
    if (const std::uint64_t nodes = EnvNumber("SOLVER_BENCH_NODES", 0); nodes > 0) {
        limits.maxNodes = nodes;
        limits.timeoutMs = INT32_MAX;
    }
    limits.threads = static_cast<int>(state.range(0));
    // As the tools keep it from one deal to the next.
    search::SeenMemory kept;
    limits.keptMemory = &kept;
    for (auto _ : state) {
        std::vector<double> ms;
        double solved = 0, unsolvable = 0, peakBytes = 0, nodes = 0;
        for (std::uint64_t i = first; i < first + deals; ++i) {
            const std::string code = ShuffledDealCode(seed, i);
            const SolveOutcome outcome = SolvePiles(PlayPiles::FromDealCode(code), limits);
            if (log)
                std::fprintf(stderr, "%llu %s %s %llu %.1f\n", static_cast<unsigned long long>(i), code.c_str(), ResultTypeName(outcome.verdict),
                             static_cast<unsigned long long>(outcome.stats.nodes), outcome.ms);
            solved += outcome.verdict == Result::Type::SOLVED;
            unsolvable += outcome.verdict == Result::Type::UNSOLVABLE;
            peakBytes = std::max(peakBytes, static_cast<double>(outcome.stats.peakBytes));
            nodes += static_cast<double>(outcome.stats.nodes);
            ms.push_back(outcome.ms);
        }
        const double count = static_cast<double>(deals);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        state.counters["deals"] = count;
        state.counters["solved_pct"] = 100 * solved / count;
        state.counters["unsolvable_pct"] = 100 * unsolvable / count;
        state.counters["undecided_pct"] = 100 * (count - solved - unsolvable) / count;
        state.counters["median_ms"] = Percentile(ms, 0.5);
        state.counters["p90_ms"] = Percentile(ms, 0.9);
        state.counters["p99_ms"] = Percentile(ms, 0.99);
        state.counters["max_ms"] = Percentile(ms, 1.0);
        state.counters["search_peak_MB"] = peakBytes / (1 << 20);
        state.counters["process_peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
        state.counters["nodes_per_s"] = benchmark::Counter(nodes, benchmark::Counter::kIsRate);
    }
}
// The cores this process may run on, so that a run pinned with taskset uses as many threads.
int AllThreads() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(1, CPU_COUNT(&cores));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// One thread, and all of them when that is more: a process pinned to one core runs each once.
void ThreadCounts(benchmark::internal::Benchmark* bench) {
    bench->ArgName("threads")->Arg(1);
    if (AllThreads() > 1) bench->Arg(AllThreads());
}

BENCHMARK(RandomDeals)->Apply(ThreadCounts)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The raw speed of the search: a fixed hard deal cut off after a fixed number of nodes, on
// one thread and on all of them.
void NodeRate(benchmark::State& state) {
    SolveLimits limits;
    limits.maxNodes = 1'000'000;
    limits.threads = static_cast<int>(state.range(0));
    const PlayPiles piles = PlayPiles::FromDealCode(ShuffledDealCode(1, 0));
    double nodes = 0;
    for (auto _ : state) nodes += static_cast<double>(SolvePiles(piles, limits).stats.nodes);
    state.counters["nodes_per_s"] = benchmark::Counter(nodes, benchmark::Counter::kIsRate);
}
BENCHMARK(NodeRate)->Apply(ThreadCounts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
