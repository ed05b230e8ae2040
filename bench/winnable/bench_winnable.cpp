// Time to a verdict for the questions the lost-deal watch asks, with the node budget, deadline
// and memory it gives each one, on positions from real play: every few moves along the line
// that autoplay and the hints play through the shipped deals (the solver's own solution), and
// every position one move off that line; and, since a move off the line of a shipped deal
// rarely loses it, positions proven lost at the end of random walks of player moves through
// random deals that start winnable.
// WINNABLE_BENCH_DEALS (default 40) sets how many shipped deals, from the first;
// WINNABLE_BENCH_STRIDE (default 4) how many moves apart the line's positions are taken;
// WINNABLE_BENCH_LOST (default 40) how many lost positions are sought.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "deal/solver/AutoSolve.h"
#include "deal/solver/DealCodes.h"
#include "scenes/LostDealWatch.h"

namespace {

std::size_t EnvNumber(const char* name, std::size_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    return (end != nullptr && *end == '\0' && value > 0) ? static_cast<std::size_t>(value) : fallback;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(at, values.size() - 1)];
}

std::vector<std::string> ShippedCodes(std::size_t count) {
    std::ifstream file(std::string(SOLITAIRE_SOURCE_DIR) + "/assets/Json/Config/Core/carddata.json");
    const nlohmann::json table = nlohmann::json::parse(file, nullptr, false);
    std::vector<std::string> codes;
    if (!table.is_array()) return codes;
    for (const nlohmann::json& deal : table) {
        if (codes.size() == count) break;
        codes.push_back(deal.value("CardArray", ""));
    }
    return codes;
}

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

SolveLimits WatchLimits() {
    SolveLimits limits;
    limits.maxNodes = LostDealWatch::NodeBudget;
    limits.timeoutMs = LostDealWatch::DeadlineMs;
    limits.maxMemoryBytes = LostDealWatch::MemoryBytes;
    return limits;
}

// The watch's budget without its deadline: the positions are chosen the same on every machine.
SolveLimits ChoosingLimits() {
    SolveLimits limits = WatchLimits();
    limits.timeoutMs = 600'000;
    return limits;
}

// Every draw, recycle and move onto a column the table allows: the moves a player may make
// that no automatic move follows.
std::vector<PlayMove> PlayerMoves(const PlayPiles& piles) {
    std::vector<PlayMove> candidates = {{piles.stock.empty() ? PlayMove::Kind::Recycle : PlayMove::Kind::Draw, {}, {}, -1}};
    std::vector<std::pair<PileRef, int>> sources;
    if (!piles.waste.empty()) sources.push_back({{PileKind::Waste, 0}, piles.waste.back()});
    for (int c = 0; c < 7; ++c)
        for (const PlayCard& card : piles.columns[static_cast<std::size_t>(c)])
            if (card.faceUp) sources.push_back({{PileKind::Column, c}, card.index});
    for (const auto& [from, card] : sources)
        for (int c = 0; c < 7; ++c) candidates.push_back(PlayMove::Transfer(from, {PileKind::Column, c}, card));
    std::vector<PlayMove> legal;
    for (const PlayMove& move : candidates) {
        PlayPiles next = piles;
        try {
            ApplyPlayMove(next, move);
        } catch (const std::invalid_argument&) {
            continue;
        }
        legal.push_back(move);
    }
    return legal;
}

std::vector<PlayPiles> RealPlayPositions(std::size_t deals, std::size_t stride) {
    SolveLimits generous;
    generous.timeoutMs = 600'000;
    std::vector<PlayPiles> positions;
    for (const std::string& code : ShippedCodes(deals)) {
        PlayPiles piles = PlayPiles::FromDealCode(code);
        const SolveOutcome line = SolvePiles(piles, generous);
        for (std::size_t i = 0; i < line.moves.size(); ++i) {
            if (i % stride == 0) {
                positions.push_back(piles);
                for (const PlayMove& move : PlayerMoves(piles)) {
                    PlayPiles off = piles;
                    ApplyPlayMove(off, move);
                    positions.push_back(std::move(off));
                }
            }
            ApplyPlayMove(piles, line.moves[i]);
        }
    }
    return positions;
}

constexpr std::uint64_t WalkSeed = 17;
constexpr std::size_t WalkSteps = 60;
constexpr std::size_t WalkDeals = 2000;

// Player moves at random, onto columns two times in three, until the watch proves the table
// lost; nothing when the walk stays winnable or the budget leaves it undecided.
std::optional<PlayPiles> WalkToALoss(PlayPiles piles, DealRandom& random) {
    for (std::size_t step = 0; step < WalkSteps; ++step) {
        const std::vector<PlayMove> moves = PlayerMoves(piles);
        const bool transfer = moves.size() > 1 && random.Below(3) != 0;
        ApplyPlayMove(piles, transfer ? moves[1 + random.Below(moves.size() - 1)] : moves[0]);
        const Result::Type verdict = SolvePiles(piles, ChoosingLimits()).verdict;
        if (verdict == Result::Type::UNSOLVABLE) return piles;
        if (verdict != Result::Type::SOLVED) return std::nullopt;
    }
    return std::nullopt;
}

std::vector<PlayPiles> LostPositions(std::size_t wanted) {
    std::vector<PlayPiles> lost;
    DealRandom random(WalkSeed);
    for (std::uint64_t deal = 0; deal < WalkDeals && lost.size() < wanted; ++deal) {
        const PlayPiles start = PlayPiles::FromDealCode(ShuffledDealCode(WalkSeed, deal));
        if (SolvePiles(start, ChoosingLimits()).verdict != Result::Type::SOLVED) continue;
        if (auto end = WalkToALoss(start, random)) lost.push_back(std::move(*end));
    }
    return lost;
}

void TimeToVerdict(benchmark::State& state) {
    std::vector<PlayPiles> positions =
        RealPlayPositions(EnvNumber("WINNABLE_BENCH_DEALS", 40), EnvNumber("WINNABLE_BENCH_STRIDE", 4));
    for (PlayPiles& piles : LostPositions(EnvNumber("WINNABLE_BENCH_LOST", 40))) positions.push_back(std::move(piles));
    const SolveLimits limits = WatchLimits();
    for (auto _ : state) {
        std::vector<double> ms, lostMs, lostCpuMs;
        double yes = 0, no = 0, under = 0, lostUnder = 0;
        for (const PlayPiles& piles : positions) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuMs();
            const SolveOutcome outcome = SolvePiles(piles, limits);
            const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            const double cpu = ThreadCpuMs() - cpuStart;
            ms.push_back(took);
            yes += outcome.verdict == Result::Type::SOLVED;
            no += outcome.verdict == Result::Type::UNSOLVABLE;
            under += took < 200;
            if (outcome.verdict == Result::Type::UNSOLVABLE) {
                lostMs.push_back(took);
                lostCpuMs.push_back(cpu);
                lostUnder += took < 200;
            }
        }
        const double count = static_cast<double>(positions.size());
        state.counters["positions"] = count;
        state.counters["lost"] = no;
        state.counters["yes_pct"] = 100 * yes / count;
        state.counters["no_pct"] = 100 * no / count;
        state.counters["unknown_pct"] = 100 * (count - yes - no) / count;
        state.counters["under_200ms_pct"] = 100 * under / count;
        state.counters["median_ms"] = Percentile(ms, 0.5);
        state.counters["p95_ms"] = Percentile(ms, 0.95);
        state.counters["max_ms"] = Percentile(ms, 1);
        state.counters["lost_p95_ms"] = Percentile(lostMs, 0.95);
        state.counters["lost_under_200ms_pct"] = no > 0 ? 100 * lostUnder / no : 0;
        // On a loaded machine the wall time runs ahead of the work done: the search's own time.
        state.counters["lost_p95_cpu_ms"] = Percentile(lostCpuMs, 0.95);
    }
}
BENCHMARK(TimeToVerdict)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
