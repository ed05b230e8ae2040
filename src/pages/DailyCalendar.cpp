/*
 * Lays one month out on a fixed grid of cells and marks today and the won days. OnEnable starts at
 * the clock's current month, and the arrows go through OnClick and Turn to ShowMonth, which stores
 * the month and redraws the grid. Months are numbered 1 to 12 throughout; the helper functions
 * index their tables with month - 1 and do not check the range.
 */
#include "pages/DailyCalendar.h"

#include <algorithm>
#include <cstdio>

#include "data/DataManager.h"
#include "engine/io/Clock.h"
#include "table/AudioManager.h"

namespace {

constexpr std::array<const char*, 12> MonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                    "July",    "August",   "September", "October", "November", "December"};

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysIn(int year, int month) {
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && LeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// 0 for Sunday.
int Weekday(int year, int month, int day) {
    constexpr std::array<int, 12> offsets = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so a leap day affects only the dates after
    // it. For 1 December 2026: 2026 + 506 - 20 + 5 + 4 + 1 = 2522, and 2522 % 7 = 2, a Tuesday.
    if (month < 3) --year;
    return (year + year / 4 - year / 100 + year / 400 + offsets[static_cast<std::size_t>(month - 1)] + day) % 7;
}

}  // namespace

std::array<int, DailyCalendar::Cells> DailyCalendar::MonthCells(int year, int month) {
    std::array<int, Cells> cells{};
    const int first = Weekday(year, month, 1);
    // The last index used is at most 6 + 31 - 1 = 36, so the 42 cells suffice; the others keep
    // their 0.
    for (int day = 1; day <= DaysIn(year, month); ++day) cells[static_cast<std::size_t>(first + day - 1)] = day;
    return cells;
}

std::string DailyCalendar::MonthTitle(int year, int month) {
    return std::string(MonthNames[static_cast<std::size_t>(month - 1)]) + " " + std::to_string(year);
}

std::string DailyCalendar::DateText(int year, int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

void DailyCalendar::OnEnable() {
    const engine::CivilTime now = engine::ToCivil(engine::Clock::Get().Now());
    ShowMonth(now.year, now.month);
}

void DailyCalendar::OnClick(const std::string& evt) {
    if (evt != "Previous" && evt != "Next") return;
    AudioManager::Instance()->PlayNewSound("mouse_click");
    Turn(evt == "Next" ? 1 : -1);
}

void DailyCalendar::Turn(int months) {
    // Counting months from year 0 turns the year change into plain division: December 2026 plus
    // one is 24324, which gives 2027 and month 1.
    const int index = year_ * 12 + (month_ - 1) + months;
    // The calendar's years stay four digits.
    if (index < 12 || index >= 10000 * 12) return;
    ShowMonth(index / 12, index % 12 + 1);
}

void DailyCalendar::ShowMonth(int year, int month) {
    year_ = year;
    month_ = month;
    if (Title) Title->text = MonthTitle(year, month);
    const engine::CivilTime now = engine::ToCivil(engine::Clock::Get().Now());
    const std::vector<std::string>& wins = DataManager::Instance().Stats->DailyWins;
    const std::array<int, Cells> cells = MonthCells(year, month);
    for (std::size_t i = 0; i < Days.size() && i < cells.size(); ++i) {
        const Day& shown = Days[i];
        const int day = cells[i];
        if (shown.cell) shown.cell->SetActive(day > 0);
        if (day == 0) continue;
        // Won days are matched as text, so DateText must pad just like the stored dates:
        // 2026-03-07, not 2026-3-7.
        const bool won = std::find(wins.begin(), wins.end(), DateText(year, month, day)) != wins.end();
        const bool today = now.year == year && now.month == month && now.day == day;
        if (shown.number) {
            shown.number->text = std::to_string(day);
            shown.number->color = won ? WonNumberColor : NumberColor;
        }
        if (shown.won) shown.won->SetActive(won);
        if (shown.today) shown.today->SetActive(today);
    }
}
