/*
 * Exercises the roulette's counters, its weighted draw and its unlock rule against small tables
 * with known counts and weights. Wins raise a counter towards the current activation count, and a
 * spin clears that counter and moves on to the next count. A daily reset happens at start-up,
 * which the tests imitate by saving, dropping the managers and moving the clock.
 */
#include "data/RouletteDataManager.h"

#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "engine/io/Random.h"

namespace {

class RouletteTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // Two counts, 3 and 5, are enough to show the walk wrap round. The weights below add up to
        // 60, with running sums 10, 30 and 60.
        tables.Set("activatecount", R"([{"ID":1,"Count":3},{"ID":2,"Count":5}])");
        tables.Set("roulette", R"([
            {"ID":1,"Reward":{"Id":1,"Count":50},"Icon":"prop_exp","Weight":10},
            {"ID":2,"Reward":{"Id":2,"Count":1},"Icon":"prop_magic","Weight":20},
            {"ID":3,"Reward":{"Id":1,"Count":90},"Icon":"prop_exp","Weight":30}])");
        tables.Install();
    }
    static NewRouletteData& Record() { return *Data().RouletteData; }
    // The order matters: the record is saved before the managers holding it are dropped, and the
    // clock moves before the next access to Data() starts them up again.
    static void StartUpAfter(engine::Ticks elapsed) {
        Data().SaveAll();
        DropManagers();
        SetNow(Now() + elapsed);
    }
};

TEST_F(RouletteTest, FirstStartUpResetsTheCounters) {
    const auto& record = Record();
    EXPECT_EQ(record.RouletteCount, 3);
    EXPECT_EQ(record.WinChessCount, 0);
    EXPECT_EQ(record.RollCount, 0);
    EXPECT_EQ(record.RollTimeStamp, Now());
}

TEST_F(RouletteTest, DailyResetOnlyAtAStartUpTwentyFiveHoursLater) {
    struct Case {
        engine::Ticks after;
        bool resets;
    };
    const Case cases[] = {{24 * Hour, false}, {24 * Hour + 59 * Minute, false}, {25 * Hour, true}, {26 * Hour, true}};
    for (const auto& c : cases) {
        DropManagers();
        // The clock has moved on since the previous case, so the stamp is set anew and `after` is
        // measured from here.
        Data().RouletteData->RollTimeStamp = Now();
        Data().RouletteData->RollCount = 2;
        Data().RouletteData->WinChessCount = 1;
        // 5 is not the first row's count, so a reset to 3 can be told from a value left alone.
        Data().RouletteData->RouletteCount = 5;
        StartUpAfter(c.after);
        EXPECT_EQ(Record().RollCount, c.resets ? 0 : 2) << c.after / Minute;
        EXPECT_EQ(Record().WinChessCount, c.resets ? 0 : 1) << c.after / Minute;
        EXPECT_EQ(Record().RouletteCount, c.resets ? 3 : 5) << c.after / Minute;
    }
}

TEST_F(RouletteTest, WinsAndSpinsWalkTheActivationCounts) {
    auto& roulette = RouletteDataManager::Instance();
    (void)Data();
    for (int win = 0; win < 3; ++win) roulette.UpdateForGameWin();
    EXPECT_GE(Record().WinChessCount, Record().RouletteCount);
    (void)roulette.Roulette();
    EXPECT_EQ(Record().RollCount, 1);
    EXPECT_EQ(Record().WinChessCount, 0);
    EXPECT_EQ(Record().RouletteCount, 5);
    // A win by itself leaves the activation count where it is; the spin moves it.
    roulette.UpdateForGameWin();
    EXPECT_EQ(Record().RouletteCount, 5);
    (void)roulette.Roulette();
    EXPECT_EQ(Record().RouletteCount, 3);  // row 2 repeats row 0
    // Both steps write the record.
    DropManagers();
    // With the managers dropped, the count of two spins has to come from the saved record and not
    // from memory.
    EXPECT_EQ(Record().RollCount, 2);
}

TEST_F(RouletteTest, WeightedDrawLandsOnTheRunningSum) {
    const auto& segments = Configs::Instance().GetRoulettes();
    // The segment drawn is the first whose running sum reaches r, so a sum belongs to its own
    // segment: 10 still gives segment 0 and 11 gives segment 1.
    const std::pair<int, int> cases[] = {{0, 0}, {10, 0}, {11, 1}, {30, 1}, {31, 2}, {59, 2}};
    for (const auto& [r, segment] : cases) EXPECT_EQ(RouletteDataManager::SegmentAt(segments, r), segment) << r;
    // `auto` makes a copy here, so the zero weight does not reach the installed table.
    auto zeroFirst = segments;
    zeroFirst[0].Weight = 0;
    // With weight 0 the first running sum is 0, which a draw of 0 already reaches, so segment 0 is
    // still chosen.
    EXPECT_EQ(RouletteDataManager::SegmentAt(zeroFirst, 0), 0);
}

TEST_F(RouletteTest, SpinsReachEverySegment) {
    (void)Data();
    engine::Random::InitState(9);
    std::vector<int> hits(3, 0);
    // at() throws on an index outside the three segments instead of writing past the vector.
    for (int spin = 0; spin < 300; ++spin) ++hits.at(RouletteDataManager::Instance().Roulette());
    for (int segment = 0; segment < 3; ++segment) EXPECT_GT(hits[segment], 0) << segment;
    // Weights 10 and 30 out of 60 make about 50 and 150 of the 300 spins, a gap wide enough for
    // this comparison.
    EXPECT_LT(hits[0], hits[2]);
}

TEST_F(RouletteTest, UnlockedAfterSixDealsWon) {
    const std::pair<int, bool> cases[] = {{0, false}, {6, false}, {7, true}, {40, true}};
    for (const auto& [stage, unlocked] : cases) {
        Data().GamePersister->Stage = stage;
        EXPECT_EQ(RouletteDataManager::Instance().IsUnlock(), unlocked) << stage;
    }
    // The stored flag follows the start-up rule: more than three deals won.
    Data().GamePersister->Stage = 4;
    StartUpAfter(Hour);
    // The stored flag is already set at Stage 4, while IsUnlock() still says no at 6, so one
    // cannot stand in for the other.
    EXPECT_TRUE(Record().IsUnlock);
}

}  // namespace
