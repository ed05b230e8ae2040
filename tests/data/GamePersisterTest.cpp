/*
 * Checks the day rules of GamePersister by storing times relative to the fixture's clock and
 * asking what has passed since. The welcome and the first win of the day depend on the hours since
 * the last login or win, while the login run counts from its own starting time. UpdateLogin and
 * UpdateWinTime move those times to now, so each test reads the answers it needs before calling
 * them.
 */
#include "data/GamePersister.h"

#include <gtest/gtest.h>

#include "data/DataFixture.h"

namespace {

using GamePersisterTest = DataFixture;

TEST_F(GamePersisterTest, DayRulesNeedTwentyFiveHours) {
    struct Case {
        engine::Ticks ago;
        bool passed;
    };
    const Case cases[] = {
        {24 * Hour, false},          {24 * Hour + 30 * Minute, false}, {24 * Hour + 59 * Minute, false},
        {25 * Hour, true},           {26 * Hour, true},                {72 * Hour, true},
        {-30 * Hour, false},  // a stored time in the future
    };
    for (const auto& c : cases) {
        GamePersister game;
        // A run already begun keeps this from being a first day, on which no welcome is given
        // however long ago the last login was.
        game.BeginContinusLogin = Now() - 100 * Hour;
        game.LastLoginTime = Now() - c.ago;
        game.LastWinTime = Now() - c.ago;
        EXPECT_EQ(game.PopWelcome(), c.passed) << c.ago / Minute << " minutes";
        EXPECT_EQ(game.FirstWinInDay(), c.passed) << c.ago / Minute << " minutes";
    }
}

TEST_F(GamePersisterTest, FirstStartUpNeverWelcomesAndFirstWinCounts) {
    GamePersister game;
    // 90 hours is well past the 25 that bring a welcome, so the refusal below comes from the run
    // not having begun.
    game.LastLoginTime = Now() - 90 * Hour;
    EXPECT_TRUE(game.FirstDayLogin());
    EXPECT_FALSE(game.PopWelcome());
    EXPECT_EQ(game.ContinusLogin(), 0);
    EXPECT_TRUE(game.FirstWinInDay());
    game.UpdateWinTime();
    EXPECT_FALSE(game.FirstWinInDay());
}

// Whole days are rounded down: 47 hours 59 minutes is still 1 and keeps its start, 48 hours is 2
// and begins a new run.
TEST_F(GamePersisterTest, LoginRunCountsWholeDaysAndBreaksAfterTwo) {
    struct Case {
        engine::Ticks begunAgo;  // 0: never started
        int runBefore;
        bool restarts;
    };
    const Case cases[] = {
        {0, 0, true},
        {44 * Hour, 1, false},          // 1 day 20 hours
        {47 * Hour + 59 * Minute, 1, false},
        {48 * Hour, 2, true},
        {77 * Hour, 3, true},           // 3 days 5 hours
        {-5 * Hour, 0, true},           // begun in the future: the clock was set back
    };
    for (const auto& c : cases) {
        GamePersister game;
        game.BeginContinusLogin = c.begunAgo == 0 ? 0 : Now() - c.begunAgo;
        // Kept before UpdateLogin, which may overwrite the start that the unbroken cases compare
        // with.
        const engine::Ticks begin = game.BeginContinusLogin;
        EXPECT_EQ(game.ContinusLogin(), c.runBefore) << c.begunAgo / Hour << " h";
        game.UpdateLogin();
        EXPECT_EQ(game.LastLoginTime, Now());
        EXPECT_EQ(game.BeginContinusLogin, c.restarts ? Now() : begin) << c.begunAgo / Hour << " h";
        EXPECT_FALSE(game.FirstDayLogin());
    }
}

// With the wall clock within two days of tick 0 the first start-up left the run unbegun, so the
// next start-up counted as the first day again.
TEST_F(GamePersisterTest, TheFirstStartUpBeginsTheRunWhateverTheClockReads) {
    // The two clocks stand 12 and 47 hours after tick 0, both short of the 48 hours that end a
    // run.
    for (const engine::Ticks now : {engine::MakeTicks(1, 1, 1, 12), engine::MakeTicks(1, 1, 2, 23)}) {
        SetNow(now);
        GamePersister game;
        game.UpdateLogin();
        EXPECT_EQ(game.BeginContinusLogin, now);
        EXPECT_FALSE(game.FirstDayLogin());
    }
}

}  // namespace
