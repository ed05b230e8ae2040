#pragma once
// The month calendar of the new-game page: the days whose daily deal was won are marked, today is
// outlined, and two arrows turn to the month before and after. It opens on today's month each
// time the page shows.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"

class DailyCalendar : public engine::Component {
public:
    // Six weeks of seven days, Sunday first: room for any month.
    static constexpr int Cells = 42;
    static constexpr std::array<const char*, 7> WeekdayNames = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

    // One cell of the grid; the whole cell hides when no day of the month falls on it.
    struct Day {
        engine::GameObject* cell = nullptr;
        engine::Text* number = nullptr;
        engine::GameObject* won = nullptr;
        engine::GameObject* today = nullptr;
    };
    // "December 2026".
    engine::Text* Title = nullptr;
    // Cells of the grid, row after row.
    std::vector<Day> Days;
    engine::Color NumberColor{0.25f, 0.2f, 0.15f, 1};
    engine::Color WonNumberColor{1, 1, 1, 1};

    void OnEnable() override;
    // "Previous" and "Next" turn the month; other names do nothing.
    void OnClick(const std::string& evt);
    void ShowMonth(int year, int month);
    [[nodiscard]] int Year() const { return year_; }
    [[nodiscard]] int Month() const { return month_; }

    // The day of the month in each cell, 0 where the month has no day.
    [[nodiscard]] static std::array<int, Cells> MonthCells(int year, int month);
    [[nodiscard]] static std::string MonthTitle(int year, int month);
    // "YYYY-MM-DD", as the statistics keep the won days.
    [[nodiscard]] static std::string DateText(int year, int month, int day);

private:
    void Turn(int months);

    int year_ = 1;
    int month_ = 1;
};
