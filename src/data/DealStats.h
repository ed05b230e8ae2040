#pragma once
// The player's statistics, the "stats" record: deals played and won, streaks, times and moves,
// wins without helpers, the same split by deal kind, the times of the last deals for the chart,
// and the days whose daily deal was won.
//
// A deal is booked as played when it is dealt and stays open until it is won or abandoned; a
// deal resumed after a restart is the same open deal, never played twice.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "deal/CardTypes.h"

struct DealFigures {
    int Played = 0;
    int Won = 0;
    int Streak = 0;
    int BestStreak = 0;
    // 0 until the first win.
    float BestTime = 0;
    float TotalWinTime = 0;
    int FewestMoves = 0;
    int WonWithoutHint = 0;
    int WonWithoutUndo = 0;
    int WonWithoutWand = 0;

    // Whole per cent, 0 before the first deal.
    [[nodiscard]] int WinRate() const { return Played > 0 ? Won * 100 / Played : 0; }
    [[nodiscard]] float AverageTime() const { return Won > 0 ? TotalWinTime / static_cast<float>(Won) : 0; }
};

// One finished deal on the chart.
struct DealTime {
    float Seconds = 0;
    bool Won = false;
};

// How a deal was won.
struct DealWin {
    float seconds = 0;
    int moves = 0;
    bool usedHint = false;
    bool usedUndo = false;
    bool usedWand = false;
    // The daily deal's date, empty for any other deal.
    std::string date;
};

class DealStats {
public:
    static constexpr std::string_view TypeName = "DealStats";
    static constexpr std::size_t RecentCount = 30;

    DealFigures All;
    // By the kind's name ("Winning", "Random", "DailyChallenge").
    std::map<std::string, DealFigures> ByKind;
    // Oldest first, at most RecentCount.
    std::vector<DealTime> Recent;
    // "YYYY-MM-DD" of every day whose daily deal was won, in order.
    std::vector<std::string> DailyWins;
    bool Open = false;
    std::string OpenKind;

    // A deal is dealt; an open deal before it is abandoned.
    void Start(GameType kind, float abandonedSeconds);
    // The open deal is left for another one: a loss for the streaks.
    void Abandon(float seconds);
    void Win(const DealWin& win);
    // Everything back to a fresh start.
    void Reset() { *this = DealStats(); }

    [[nodiscard]] static std::string KindName(GameType kind);

private:
    void Remember(float seconds, bool won);
};

void from_json(const nlohmann::json& json, DealStats& record);
void to_json(nlohmann::json& json, const DealStats& record);
