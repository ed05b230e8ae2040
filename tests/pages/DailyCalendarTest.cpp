/*
 * Tests the month calendar of won days. One test checks the plain month layout from MonthCells
 * against known months. The others build a calendar cell by cell, fix the clock to 23 December
 * 2026 and store won days, and only then activate the root, because activation is what draws
 * today's month. After that they turn months through OnClick and read the marks back as day
 * numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Clock.h"
#include "flow/PopupFixture.h"
#include "pages/DailyCalendar.h"

namespace {

struct MonthCase {
    int year, month;
    // The cell of the 1st (0 = Sunday of the first week) and the days the month has.
    int firstCell, days;
};

// Known weekdays of known 1sts: a month starting on Sunday and on Saturday, leap years by 4, by 400
// and a century that is none.
const MonthCase Months[] = {
    {2026, 12, 2, 31}, {2026, 2, 0, 28}, {2024, 2, 4, 29}, {2000, 2, 2, 29},
    {1900, 2, 4, 28},  {2026, 8, 6, 31}, {2023, 1, 0, 31}, {2027, 4, 4, 30},
};

class DailyCalendarTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // Fixes today before the calendar is first shown, so the month it opens on does not depend
        // on the real date.
        engine::Clock::Get().SetNow(engine::MakeTicks(2026, 12, 23, 9));
        root = engine::Scene::Get().Create("Calendar");
        // Kept inactive so that a test can set its won days before the first drawing.
        root->SetActive(false);
        calendar = root->AddComponent<DailyCalendar>();
        calendar->Title = root->AddChild("Month")->AddComponent<engine::Text>();
        for (int i = 0; i < DailyCalendar::Cells; ++i) {
            DailyCalendar::Day day;
            day.cell = root->AddChild("Day" + std::to_string(i));
            day.number = day.cell->AddChild("Number")->AddComponent<engine::Text>();
            day.won = day.cell->AddChild("Won");
            day.today = day.cell->AddChild("Today");
            // Cells are added in order, so an index into Days is the same cell number that
            // MonthCells uses.
            calendar->Days.push_back(day);
        }
    }
    // Replaces the whole list. Days are written as year-month-day with two-digit months and days.
    static void WonDays(std::vector<std::string> days) { DataManager::Instance().Stats->DailyWins = std::move(days); }
    // The days of the shown month whose cell carries the mark.
    std::vector<int> Marked(engine::GameObject* DailyCalendar::Day::*mark) const {
        // Takes a pointer to the mark's member, so one loop serves both the won and the today
        // mark. Hidden cells are passed over before their number is parsed, since a cell outside
        // the month has no day to report.
        std::vector<int> days;
        for (const DailyCalendar::Day& day : calendar->Days)
            if (day.cell->activeSelf() && (day.*mark)->activeSelf()) days.push_back(std::stoi(day.number->text));
        return days;
    }

    engine::GameObject* root = nullptr;
    DailyCalendar* calendar = nullptr;
};

}  // namespace

TEST(DailyCalendarMonths, EveryDayLandsOnItsWeekdayAndNoCellOutsideTheMonthHoldsOne) {
    for (const MonthCase& c : Months) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        const auto cells = DailyCalendar::MonthCells(c.year, c.month);
        for (int i = 0; i < DailyCalendar::Cells; ++i) {
            // Zero stands for a cell outside the month. December 2026 starts in cell 2 and has 31
            // days, so cells 2 to 32 hold 1 to 31. August 2026 starts in cell 6 and runs to cell
            // 36, into a sixth week.
            const int expected = i >= c.firstCell && i < c.firstCell + c.days ? i - c.firstCell + 1 : 0;
            EXPECT_EQ(cells[static_cast<std::size_t>(i)], expected) << "cell " << i;
        }
    }
}

TEST_F(DailyCalendarTest, OpensOnTodaysMonthWithTheWonDaysMarkedAndTodayOutlined) {
    // The first and last dates share a day or a neighbouring month with December 2026 but must not
    // be marked, so both year and month have to match.
    WonDays({"2026-11-30", "2026-12-05", "2026-12-23", "2027-12-05"});
    root->SetActive(true);
    EXPECT_EQ(calendar->Title->text, "December 2026");
    EXPECT_EQ(Marked(&DailyCalendar::Day::won), (std::vector<int>{5, 23}));
    EXPECT_EQ(Marked(&DailyCalendar::Day::today), (std::vector<int>{23}));
    EXPECT_FALSE(calendar->Days[1].cell->activeSelf()) << "the Monday before the 1st";
    EXPECT_EQ(calendar->Days[2].number->text, "1");
    EXPECT_FALSE(calendar->Days[33].cell->activeSelf()) << "the day after the 31st";
    // Cell 6 is the 5th, which was won, and cell 7 is the 6th, which was not.
    EXPECT_EQ(calendar->Days[6].number->color, calendar->WonNumberColor);
    EXPECT_EQ(calendar->Days[7].number->color, calendar->NumberColor);
}

TEST_F(DailyCalendarTest, TheArrowsTurnThroughTheYearsEndAndShowingAgainComesBackToToday) {
    WonDays({"2026-11-30", "2027-01-01"});
    root->SetActive(true);
    calendar->OnClick("Next");
    EXPECT_EQ(calendar->Title->text, "January 2027");
    EXPECT_EQ(Marked(&DailyCalendar::Day::won), (std::vector<int>{1}));
    EXPECT_TRUE(Marked(&DailyCalendar::Day::today).empty()) << "today is in another month";

    // From January 2027 two steps back reach November 2026. The unknown name must leave the month
    // as it is.
    for (const char* turn : {"Previous", "Previous", "Other"}) calendar->OnClick(turn);
    EXPECT_EQ(calendar->Title->text, "November 2026");
    EXPECT_EQ(Marked(&DailyCalendar::Day::won), (std::vector<int>{30}));
    // A cell that showed a won day in one month must not keep the mark in another.
    calendar->OnClick("Next");
    // 30 November sits in cell 29, which is the 28th in December, so a leftover mark would be
    // returned as 28.
    EXPECT_TRUE(Marked(&DailyCalendar::Day::won).empty());

    // Leaves the calendar on November, so that coming back to December can only be the work of the
    // new showing.
    calendar->OnClick("Previous");
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(calendar->Year(), 2026);
    EXPECT_EQ(calendar->Month(), 12);
}
