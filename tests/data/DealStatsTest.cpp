/*
 * Replays short scripts of deals, wins and leavings on a DealStats and compares the figures it
 * ends with. Step values built by Deal() and Win() are run in order by Played(), and the table
 * test then checks the overall figures, two per-kind figures and the length of the recent list.
 * The other tests drive DealStats directly: one overfills the recent list, the other sends a
 * record through JSON and plays on with the copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DealStats.h"

namespace {

// One step of a scripted run: a deal dealt, won or left for another.
struct Step {
    // Picks the DealStats call that Played() makes, and so what `seconds` means: the time handed
    // to Start, the time of the win, or the time handed to Abandon.
    enum { Deal, Win, Leave } what;
    GameType kind = GameType::Winning;
    float seconds = 0;
    int moves = 0;
    bool hint = false;
};

// `leftAfter` belongs to the deal that is still open, not to the new one: Deal(W, 30) after an
// unfinished Deal(W) leaves that earlier deal at 30 seconds.
Step Deal(GameType kind, float leftAfter = 0) { return {Step::Deal, kind, leftAfter}; }
Step Win(float seconds, int moves, bool hint = false) { return {Step::Win, {}, seconds, moves, hint}; }

DealStats Played(const std::vector<Step>& steps) {
    DealStats stats;
    for (const Step& step : steps) {
        if (step.what == Step::Deal) stats.Start(step.kind, step.seconds);
        if (step.what == Step::Win) stats.Win({step.seconds, step.moves, step.hint, false, false, ""});
        if (step.what == Step::Leave) stats.Abandon(step.seconds);
    }
    return stats;
}

struct StatsCase {
    const char* name;
    std::vector<Step> steps;
    DealFigures all;
    int winningPlayed;
    int randomWon;
    std::size_t recent;
};

}  // namespace

TEST(DealStatsTest, ScriptedRunsOfWonAndAbandonedDealsAddUp) {
    constexpr auto W = GameType::Winning;
    constexpr auto R = GameType::Random;
    // The broken streak traced: four deals and three wins, win times 100 + 80 + 120 = 300 with 80
    // the best, fewest moves 110, and two wins without a hint because the second win used one.
    const StatsCase cases[] = {
        {"nothing played", {}, {}, 0, 0, 0},
        {"one win", {Deal(W), Win(90, 120)}, {1, 1, 1, 1, 90, 90, 120, 1, 1, 1}, 1, 0, 1},
        // The third deal is left when the fourth is dealt: the streak ends at two, the best stays.
        {"a streak broken by a new deal",
         {Deal(W), Win(100, 130), Deal(R), Win(80, 140, true), Deal(W), Deal(W, 30), Win(120, 110)},
         {4, 3, 1, 2, 80, 300, 110, 2, 3, 3}, 3, 1, 4},
        {"a replay counts the left deal as a loss",
         {Deal(W), Win(60, 100), Deal(W), Deal(W, 12)}, {3, 1, 0, 1, 60, 60, 100, 1, 1, 1}, 3, 0, 2},
        {"a win with no deal open books nothing", {Win(50, 90)}, {}, 0, 0, 0},
    };
    for (const StatsCase& c : cases) {
        const DealStats stats = Played(c.steps);
        const DealFigures& a = stats.All;
        const DealFigures& e = c.all;
        EXPECT_EQ(a.Played, e.Played) << c.name;
        EXPECT_EQ(a.Won, e.Won) << c.name;
        EXPECT_EQ(a.Streak, e.Streak) << c.name;
        EXPECT_EQ(a.BestStreak, e.BestStreak) << c.name;
        EXPECT_EQ(a.BestTime, e.BestTime) << c.name;
        EXPECT_EQ(a.TotalWinTime, e.TotalWinTime) << c.name;
        EXPECT_EQ(a.FewestMoves, e.FewestMoves) << c.name;
        EXPECT_EQ(a.WonWithoutHint, e.WonWithoutHint) << c.name;
        EXPECT_EQ(a.WonWithoutUndo, e.WonWithoutUndo) << c.name;
        const auto winning = stats.ByKind.find("Winning");
        // A kind that was never dealt has no entry in ByKind, so a missing key is read as 0. The
        // lookup uses find because `stats` is const and operator[] would need to insert.
        EXPECT_EQ(winning == stats.ByKind.end() ? 0 : winning->second.Played, c.winningPlayed) << c.name;
        const auto random = stats.ByKind.find("Random");
        EXPECT_EQ(random == stats.ByKind.end() ? 0 : random->second.Won, c.randomWon) << c.name;
        // Left deals count here as well as won ones, but a deal still open does not: the replay
        // row deals three times and expects two.
        EXPECT_EQ(stats.Recent.size(), c.recent) << c.name;
    }
}

TEST(DealStatsTest, TheChartKeepsTheLastThirtyDealsAndADailyWinMarksItsDayOnce) {
    DealStats stats;
    // Win i takes i seconds, so the times show which deals were kept: of 0 to 34 the last thirty
    // are 5 to 34.
    for (int i = 0; i < 35; ++i) {
        stats.Start(GameType::DailyChallenge, 0);
        stats.Win({static_cast<float>(i), 100, false, false, false, i < 2 ? "2026-12-23" : "2026-12-24"});
    }
    ASSERT_EQ(stats.Recent.size(), DealStats::RecentCount);
    EXPECT_EQ(stats.Recent.front().Seconds, 5);
    EXPECT_EQ(stats.Recent.back().Seconds, 34);
    EXPECT_EQ(stats.DailyWins, (std::vector<std::string>{"2026-12-23", "2026-12-24"}));
    EXPECT_EQ(stats.All.WinRate(), 100);
    // The average still covers the deals that dropped off the chart: 0 to 34 add up to 595, and
    // 595 / 35 = 17. The thirty kept would give 19.5.
    EXPECT_FLOAT_EQ(stats.All.AverageTime(), 17);
}

TEST(DealStatsTest, TheRecordReadsBackAsWrittenAndAnOpenDealStaysOpen) {
    DealStats stats = Played({Deal(GameType::Winning), Win(70, 99), Deal(GameType::Random)});
    nlohmann::json written;
    to_json(written, stats);
    DealStats read;
    from_json(written, read);
    // The two records are compared as JSON, so a mismatch shows up in any field that to_json
    // writes.
    nlohmann::json again;
    to_json(again, read);
    EXPECT_EQ(again, written);
    EXPECT_TRUE(read.Open);
    read.Win({40, 80, false, false, false, ""});
    EXPECT_EQ(read.ByKind.at("Random").Won, 1) << "the open deal's kind came back with it";
}
