#include <gtest/gtest.h>

#include "engine/io/Clock.h"

namespace engine {
namespace {

// The manual clock of a headless run read the year 1 until something set it, so every start-up
// looked like the first day and no daily rule could be tried.
TEST(ClockTest, AManualClockNobodySetReadsARealisticDateAndRunsWithTheFrames) {
    Clock fresh;
    const CivilTime start = ToCivil(fresh.Now());
    EXPECT_EQ(start.year, 2026);
    EXPECT_EQ(fresh.Now(), ManualStartNow());
    fresh.Advance(90);
    EXPECT_EQ(fresh.Now(), ManualStartNow() + 90 * TicksPerSecond);
    fresh.SetNow(MakeTicks(2027, 3, 14, 8, 5));
    const CivilTime set = ToCivil(fresh.Now());
    EXPECT_EQ(set.day, 14);
    EXPECT_EQ(set.minute, 5);
}

}  // namespace
}  // namespace engine
