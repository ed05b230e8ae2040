/*
 * Loads the shipped configuration and checks that its tables fit together: deal codes, layer runs,
 * level costs, roulette segments and activation counts. One Configs object is built before the
 * first test of the suite, shared through a static pointer and deleted after the last. The tests
 * therefore only read it, and none depends on another having run.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "deal/CardSerializer.h"
#include "deal/Configs.h"

namespace {

class ShippedTables : public testing::Test {
protected:
    static void SetUpTestSuite() {
        configs = new Configs();
        configs->Init();
    }
    static void TearDownTestSuite() { delete configs; }
    static Configs* configs;
};
Configs* ShippedTables::configs = nullptr;

TEST_F(ShippedTables, EveryDealIdHasAValidCode) {
    for (int id = 1001; id <= 1837; ++id) {
        const auto found = configs->CardData.find(id);
        ASSERT_NE(found, configs->CardData.end()) << id;
        EXPECT_FALSE(CardSerializer::FindCodeFault(found->second.CardArray).has_value()) << id;
    }
}

// Layers 1-11 sit at rows 4-14; together their runs walk the deal ids in rising order.
TEST_F(ShippedTables, LayersCoverTheDealsInRisingDifficulty) {
    ASSERT_GE(configs->Dynamics.size(), 15u);
    std::set<int> covered;
    int previousBegin = 0;
    for (int position = 4; position <= 14; ++position) {
        const auto& row = configs->GetDynamic(position);
        // NewbieCount stretches a run downwards: with BeginIndex 1011 and NewbieCount 10 the run
        // starts at 1001. Only BeginIndex has to rise from row to row, so runs may overlap.
        const int start = row.BeginIndex - row.NewbieCount;
        EXPECT_GT(row.BeginIndex, previousBegin) << position;
        EXPECT_LE(row.BeginIndex, row.EndIndex) << position;
        EXPECT_GE(start, 1001) << position;
        EXPECT_LE(row.EndIndex, 1837) << position;
        EXPECT_GT(row.WinCount, 0) << position;
        EXPECT_GT(row.FailCount, 0) << position;  // 0 would drop the player a layer at every win
        for (int id = start; id <= row.EndIndex; ++id) covered.insert(id);
        previousBegin = row.BeginIndex;
    }
    // Ids 1001 to 1837 inclusive make 837, and a set drops repeats, so this fails on a gap but not
    // on an overlap.
    EXPECT_EQ(covered.size(), 837u);
}

TEST_F(ShippedTables, LevelsRiseGentlyAndLastForYears) {
    long long total = 0;
    int previous = 0;
    for (const auto& level : configs->LevelUps) {
        EXPECT_GE(level.Exp, previous) << level.ID;
        // After a level costing 1000 the next may cost at most 1250. Up to a cost of 320 the floor
        // of 400 is the limit, which also covers the first level, where previous is 0.
        EXPECT_LE(level.Exp, std::max(previous * 5 / 4, 400)) << level.ID;
        previous = level.Exp;
        total += level.Exp;
    }
    // A generous day: 30 deals won at about 200 crowns each, every day for five years.
    EXPECT_GT(total, 30LL * 200 * 365 * 5);
}

TEST_F(ShippedTables, RouletteHasSixPayingSegments) {
    const auto& segments = configs->GetRoulettes();
    ASSERT_EQ(segments.size(), 6u);
    std::set<std::string> kinds;
    for (const auto& segment : segments) {
        EXPECT_TRUE(segment.Icon == "prop_exp" || segment.Icon == "prop_magic") << segment.Icon;
        EXPECT_GT(segment.Weight, 0) << segment.ID;
        EXPECT_GT(segment.Reward.Count, 0) << segment.ID;
        kinds.insert(segment.Icon);
    }
    EXPECT_EQ(kinds.size(), 2u);
}

TEST_F(ShippedTables, ActivationCountsRise) {
    int previous = 0;
    for (const auto& row : configs->ActivateCounts) {
        EXPECT_GT(row.Count, previous) << row.ID;
        previous = row.Count;
    }
}

}  // namespace
