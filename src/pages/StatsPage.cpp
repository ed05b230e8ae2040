/*
 * Turns the stored deal statistics into two blocks of text and a bar chart. Refresh redraws
 * everything from the one statistics object and runs on each showing and after a reset. The reset
 * takes two taps, tracked by a single flag: the first arms it and changes the label, the second
 * clears the figures, saves them and redraws. Enabling the page disarms it again.
 */
#include "pages/StatsPage.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "pages/TimeCounter.h"

namespace {

// A time of zero or less counts as not recorded and prints as dashes.
std::string Time(float seconds) { return seconds > 0 ? TimeCounter::Format(seconds) : "--:--"; }

std::string Line(const char* label, const std::string& value) { return std::string(label) + ": " + value + "\n"; }

// The kinds a player can deal from the pages, under the names the pages give them.
constexpr std::pair<const char*, const char*> ShownKinds[] = {
    {"Winning", "Winnable"}, {"Random", "Random"}, {"DailyChallenge", "Daily"}};

}  // namespace

std::string StatsPage::FiguresText(const DealStats& stats) {
    const DealFigures& all = stats.All;
    return Line("Deals played", std::to_string(all.Played)) +
           Line("Won", std::to_string(all.Won) + " (" + std::to_string(all.WinRate()) + "%)") +
           Line("Winning streak", std::to_string(all.Streak) + ", best " + std::to_string(all.BestStreak)) +
           Line("Best time", Time(all.BestTime) + ", average " + Time(all.AverageTime())) +
           Line("Fewest moves", all.FewestMoves > 0 ? std::to_string(all.FewestMoves) : "-") +
           Line("Won without hints", std::to_string(all.WonWithoutHint)) +
           Line("Won without undo", std::to_string(all.WonWithoutUndo)) +
           Line("Won without the wand", std::to_string(all.WonWithoutWand));
}

std::string StatsPage::KindsText(const DealStats& stats) {
    std::string text;
    for (const auto& [kind, shown] : ShownKinds) {
        const auto found = stats.ByKind.find(kind);
        // Uses find because the map is const and operator[] would need to insert; a kind without
        // an entry gets default figures, so its line is still printed.
        const DealFigures figures = found == stats.ByKind.end() ? DealFigures{} : found->second;
        text += Line(shown, std::to_string(figures.Won) + " of " + std::to_string(figures.Played) + " won, best " +
                                Time(figures.BestTime) + ", streak " + std::to_string(figures.BestStreak));
    }
    return text;
}

void StatsPage::OnEnable() {
    confirming_ = false;
    Refresh();
}

void StatsPage::OnClick(const std::string& evt) {
    if (evt != "Reset") return;
    PlaySound("mouse_click");
    if (!confirming_) {
        confirming_ = true;
        if (ResetLabel) ResetLabel->text = ConfirmText;
        return;
    }
    DataManager& data = DataManager::Instance();
    // The reset must come before the save, or the old figures would be stored again.
    data.Stats->Reset();
    data.Save(DataManager::StatsTag);
    // Cleared before Refresh, which picks the button's label from this flag.
    confirming_ = false;
    Refresh();
}

void StatsPage::Refresh() {
    const DealStats& stats = *DataManager::Instance().Stats;
    if (Figures) Figures->text = FiguresText(stats);
    if (KindFigures) KindFigures->text = KindsText(stats);
    if (ResetLabel) ResetLabel->text = confirming_ ? ConfirmText : ResetText;
    DrawBars(stats);
}

void StatsPage::DrawBars(const DealStats& stats) {
    // Starting at 1 keeps the divisor below above zero even when every recorded time is 0. The
    // longest deal sets the scale: if it took 120 seconds, a deal of 60 gets a bar of 240 * 60 /
    // 120 = 120.
    float longest = 1;
    for (const DealTime& time : stats.Recent) longest = std::max(longest, time.Seconds);
    for (std::size_t i = 0; i < Bars.size(); ++i) {
        engine::Image* bar = Bars[i];
        // Entry i belongs to bar i. Deals beyond the last bar are not drawn, though they still
        // count towards the longest time.
        const bool shown = i < stats.Recent.size();
        bar->gameObject()->SetActive(shown);
        if (!shown) continue;
        const DealTime& time = stats.Recent[i];
        // A deal left at once still gets a sliver, so every deal on the chart can be seen.
        const float height = std::max(6.0f, BarHeight * time.Seconds / longest);
        // Only the height follows the time; the bar keeps the width it already has.
        engine::Vec2 size = bar->transform()->sizeDelta();
        bar->transform()->SetSizeDelta({size.x, height});
        bar->color = time.Won ? WonColor : LostColor;
    }
}
