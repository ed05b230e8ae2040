/*
 * Books each deal into two sets of figures, one for all deals and one under the deal's kind, and
 * converts the whole record to and from JSON. Start opens a deal and counts it as played; Win or
 * Abandon closes it. Both return at once when no deal is open, so one deal cannot be counted as
 * won and then lost. OpenKind is saved with the record, so the result of a deal resumed after a
 * reload still lands in the ByKind entry that counted it as played.
 */
#include "data/DealStats.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "data/RecordFields.h"

namespace {

// A loss has no counter of its own; it shows only as Played growing without Won. BestStreak stays.
void Lost(DealFigures& figures) { figures.Streak = 0; }

void Won(DealFigures& figures, const DealWin& win) {
    ++figures.Won;
    // Streak is raised before the comparison: with Streak and BestStreak both at 4, a win makes
    // both 5.
    figures.BestStreak = std::max(figures.BestStreak, ++figures.Streak);
    // 0 means no win yet, so the first win's time is taken as it is; a plain minimum would stay at
    // 0 for good. FewestMoves follows the same rule.
    figures.BestTime = figures.BestTime > 0 ? std::min(figures.BestTime, win.seconds) : win.seconds;
    figures.TotalWinTime += win.seconds;
    figures.FewestMoves = figures.FewestMoves > 0 ? std::min(figures.FewestMoves, win.moves) : win.moves;
    figures.WonWithoutHint += win.usedHint ? 0 : 1;
    figures.WonWithoutUndo += win.usedUndo ? 0 : 1;
    figures.WonWithoutWand += win.usedWand ? 0 : 1;
}

void ReadFigures(const nlohmann::json& json, DealFigures& figures) {
    ReadField(json, "Played", figures.Played);
    ReadField(json, "Won", figures.Won);
    ReadField(json, "Streak", figures.Streak);
    ReadField(json, "BestStreak", figures.BestStreak);
    ReadField(json, "BestTime", figures.BestTime);
    ReadField(json, "TotalWinTime", figures.TotalWinTime);
    ReadField(json, "FewestMoves", figures.FewestMoves);
    ReadField(json, "WonWithoutHint", figures.WonWithoutHint);
    ReadField(json, "WonWithoutUndo", figures.WonWithoutUndo);
    ReadField(json, "WonWithoutWand", figures.WonWithoutWand);
}

nlohmann::json WriteFigures(const DealFigures& f) {
    return {{"Played", f.Played},           {"Won", f.Won},
            {"Streak", f.Streak},           {"BestStreak", f.BestStreak},
            {"BestTime", f.BestTime},       {"TotalWinTime", f.TotalWinTime},
            {"FewestMoves", f.FewestMoves}, {"WonWithoutHint", f.WonWithoutHint},
            {"WonWithoutUndo", f.WonWithoutUndo}, {"WonWithoutWand", f.WonWithoutWand}};
}

}  // namespace

// The table is indexed by the enumerator's integer value, so its order must follow GameType; at()
// throws std::out_of_range beyond the last name. The names are also the ByKind keys in saved
// records, so renaming one cuts a kind off from its earlier figures.
std::string DealStats::KindName(GameType kind) {
    static constexpr std::array<const char*, 8> names = {"Random",   "Winning",  "DailyChallenge", "Activity",
                                                          "CollectDc", "PuzzleDc", "Hard",           "Journey"};
    return names.at(static_cast<std::size_t>(kind));
}

void DealStats::Start(GameType kind, float abandonedSeconds) {
    // Must run before OpenKind changes, or the loss would be booked on the new deal's kind.
    Abandon(abandonedSeconds);
    Open = true;
    OpenKind = KindName(kind);
    ++All.Played;
    ++ByKind[OpenKind].Played;
}

void DealStats::Abandon(float seconds) {
    if (!Open) return;
    Open = false;
    Lost(All);
    Lost(ByKind[OpenKind]);
    // The abandoned deal's time goes to the chart only; TotalWinTime and BestTime count wins
    // alone.
    Remember(seconds, false);
}

void DealStats::Win(const DealWin& win) {
    if (!Open) return;
    Open = false;
    Won(All, win);
    Won(ByKind[OpenKind], win);
    Remember(win.seconds, true);
    // A date is listed once even if its daily deal is won again, though the figures above count
    // both wins.
    if (!win.date.empty() && std::find(DailyWins.begin(), DailyWins.end(), win.date) == DailyWins.end())
        DailyWins.push_back(win.date);
}

void DealStats::Remember(float seconds, bool won) {
    Recent.push_back({seconds, won});
    if (Recent.size() > RecentCount) Recent.erase(Recent.begin());
}

void from_json(const nlohmann::json& json, DealStats& record) {
    if (const auto all = json.find("All"); all != json.end() && all->is_object()) ReadFigures(*all, record.All);
    if (const auto kinds = json.find("ByKind"); kinds != json.end() && kinds->is_object())
        for (const auto& [kind, figures] : kinds->items())
            if (figures.is_object()) ReadFigures(figures, record.ByKind[kind]);
    // Entries are appended to Recent, so the record passed in should be a fresh one, as
    // PersisterHelper::Load makes it.
    if (const auto recent = json.find("Recent"); recent != json.end() && recent->is_array())
        for (const nlohmann::json& deal : *recent) {
            DealTime time;
            ReadField(deal, "Seconds", time.Seconds);
            ReadField(deal, "Won", time.Won);
            record.Recent.push_back(time);
        }
    ReadField(json, "DailyWins", record.DailyWins);
    ReadField(json, "Open", record.Open);
    ReadField(json, "OpenKind", record.OpenKind);
}

void to_json(nlohmann::json& json, const DealStats& record) {
    // Starts as an object, since a default json value is null and an empty ByKind would then be
    // saved as null instead of {}. The array below is made explicit for the same reason.
    nlohmann::json kinds = nlohmann::json::object();
    for (const auto& [kind, figures] : record.ByKind) kinds[kind] = WriteFigures(figures);
    nlohmann::json recent = nlohmann::json::array();
    for (const DealTime& time : record.Recent) recent.push_back({{"Seconds", time.Seconds}, {"Won", time.Won}});
    json = {{"All", WriteFigures(record.All)}, {"ByKind", std::move(kinds)}, {"Recent", std::move(recent)},
            {"DailyWins", record.DailyWins},   {"Open", record.Open},        {"OpenKind", record.OpenKind}};
}
