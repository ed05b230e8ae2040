#include <gtest/gtest.h>

#include <ostream>

#include "MenuFixture.h"
#include "pages/TimeCounter.h"

namespace {

struct FormatCase {
    float seconds;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.seconds << " s"; }

class TimeCounterFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(TimeCounterFormat, ShowsWholeMinutesAndSeconds) {
    EXPECT_EQ(TimeCounter::Format(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Clock, TimeCounterFormat,
                         testing::Values(FormatCase{0, "00:00"}, FormatCase{0.99f, "00:00"},
                                         FormatCase{59.99f, "00:59"}, FormatCase{65, "01:05"}, FormatCase{600, "10:00"},
                                         FormatCase{5999, "99:59"}, FormatCase{7509, "125:09"}, FormatCase{-3, "00:00"},
                                         FormatCase{-125, "00:00"}));

class TimeCounterRun : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        counter = Make("Timer")->AddComponent<TimeCounter>();
        counter->Counter = MakeText("Text", counter->gameObject());
    }
    [[nodiscard]] const std::string& Shown() const { return counter->Counter->text; }

    TimeCounter* counter = nullptr;
};

TEST_F(TimeCounterRun, BeginShowsZeroAndRefreshesEverySecond) {
    Advance(3);
    counter->BeginCounter();
    EXPECT_EQ(Shown(), "00:00");
    Advance(0.9f);
    EXPECT_EQ(Shown(), "00:00");
    Advance(0.2f);
    EXPECT_EQ(Shown(), "00:01");
    Advance(61);
    EXPECT_EQ(Shown(), "01:02");
}

TEST_F(TimeCounterRun, StopRecordsTheTimeSinceBeginAndFreezesTheDisplay) {
    counter->BeginCounter();
    Advance(2.5f);
    counter->StopCounter();
    EXPECT_NEAR(counter->Timer(), 2.5f, 0.02f);
    Advance(5);
    EXPECT_EQ(Shown(), "00:02");
    // The second stop replaces the first: the board stops once when every card is up and again
    // when the collection starts.
    counter->StopCounter();
    EXPECT_NEAR(counter->Timer(), 7.5f, 0.02f);
}

// A page over the table left the clock running; and a stop after Continue measured only from
// the Continue, losing the time before the pause.
TEST_F(TimeCounterRun, APauseIsLeftOutOfTheShownAndTheRecordedTime) {
    counter->BeginCounter();
    Advance(3.2f);
    counter->Pause();
    Advance(10);
    EXPECT_EQ(Shown(), "00:03");
    counter->Continue();
    Advance(1.05f);
    EXPECT_EQ(Shown(), "00:04");
    counter->StopCounter();
    EXPECT_NEAR(counter->Timer(), 4.25f, 0.02f);
}

// Once every card is face up the clock shows the time it stopped at while the recorded time runs
// on to the collection; a page in between must neither restart the display nor be counted.
TEST_F(TimeCounterRun, APauseAfterAStopKeepsTheDisplayFrozenAndIsNotCounted) {
    counter->BeginCounter();
    Advance(2.5f);
    counter->StopCounter();
    Advance(1);
    counter->Pause();
    Advance(30);
    counter->Continue();
    counter->Continue();
    Advance(2);
    EXPECT_EQ(Shown(), "00:02");
    counter->StopCounter();
    EXPECT_NEAR(counter->Timer(), 5.5f, 0.02f);
}

TEST_F(TimeCounterRun, ResetShowsZeroAndARunningClockCountsFromIt) {
    counter->BeginCounter();
    Advance(70.5f);
    EXPECT_EQ(Shown(), "01:10");
    counter->Reset();
    EXPECT_EQ(Shown(), "00:00");
    EXPECT_EQ(counter->Timer(), 0);
    Advance(2);
    EXPECT_EQ(Shown(), "00:01");
}

}  // namespace
