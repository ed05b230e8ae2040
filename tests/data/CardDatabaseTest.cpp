/*
 * Checks how the card database chooses the next deal and moves the player between layers. The
 * fixture installs small rows whose runs and limits differ; tests then ask for deals or report
 * outcomes and read the effect from the stage record. That record is the shared state: it holds
 * the served card, the place in each layer's run and both streaks. The rows go in before a test
 * first asks for the database.
 */
#include "data/CardDatabase.h"

#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "engine/io/Random.h"

namespace {

// Layer 1 is row 4, layer 2 row 5, layer 3 row 6 (FailCount 0), layer 11 row 14.
class CardDatabaseTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        nlohmann::json rows = nlohmann::json::array();
        // Filler rows keep all 15 positions present; the walk cases count on the numbers of the
        // four rows set below.
        for (int position = 0; position < 15; ++position) rows.push_back(DynamicRow(position, 1001, 1001, 0, 9, 9));
        // Layer 1 runs from 1010 to 1012 with 2 first-pass deals ahead of it, so a fresh walk
        // begins at 1008. Three wins in a row raise the layer, two abandoned deals in a row lower
        // it.
        rows[4] = DynamicRow(4, 1010, 1012, 2, 3, 2);
        rows[5] = DynamicRow(5, 1020, 1025, 1, 3, 2);
        rows[6] = DynamicRow(6, 1030, 1031, 0, 5, 0);
        rows[14] = DynamicRow(14, 1800, 1810, 0, 2, 2);
        tables.SetRows("dynamic", rows).Install();
    }
};

struct WalkCase {
    const char* name;
    int layer;
    // The deal last served in each layer; a layer without an entry starts its run from the
    // first-pass deals.
    std::map<int, int> process;
    int winStreak;
    // d: a deal starts; w: a win; a: abandoned after the timer started; l: left before it started.
    std::string script;
    std::vector<int> served;
    int layerAfter;
    int winStreakAfter;
    int failStreakAfter;
    std::map<int, int> processAfter;
};

// In the three-win case the third win meets the limit of 3: the layer becomes 2, the streak
// returns to 0, and the next deal is 1019, one before 1020 for that row's one first-pass deal.
// With FailCount 0 a fail streak of 0 already meets the limit, so even a win leads from layer 3 to
// 2.
const WalkCase walkCases[] = {
    {"fresh record walks the run, first-pass deals once", 1, {}, 0, "ddddddddd",
     {1008, 1009, 1010, 1011, 1012, 1010, 1011, 1012, 1010}, 1, 0, 0, {{1, 1010}}},
    {"stored position past the run starts it again", 1, {{1, 1050}}, 0, "d", {1008}, 1, 0, 0, {{1, 1008}}},
    {"three wins raise the layer, the lower layer keeps its place", 1, {}, 0, "dwdwdwd",
     {1008, 1009, 1010, 1019}, 2, 0, 0, {{1, 1010}, {2, 1019}}},
    {"two abandoned deals lower the layer", 2, {}, 0, "aa", {}, 1, 0, 0, {}},
    {"the layer never drops below 1", 1, {}, 0, "aaaa", {}, 1, 0, 0, {}},
    {"deals left before the timer started do not count", 2, {}, 2, "lll", {}, 2, 2, 0, {}},
    {"a win clears the fail streak", 2, {}, 0, "aw", {}, 2, 1, 0, {}},
    {"the top layer stays and its win streak resets", 11, {}, 1, "w", {}, 11, 0, 0, {}},
    {"a win on a row with FailCount 0 lowers the layer", 3, {}, 0, "w", {}, 2, 1, 0, {}},
};

TEST_F(CardDatabaseTest, LayerWalkAndStreaks) {
    for (const auto& c : walkCases) {
        SCOPED_TRACE(c.name);
        DropManagers();
        // Taken anew after each drop, because the earlier reference belongs to the dropped
        // manager; emptying the record keeps one case's streaks out of the next.
        auto& stage = *Data().StagePersister;
        stage = {};
        stage.QLayer = c.layer;
        stage.QLayerProcess = c.process;
        stage.WinStreak = c.winStreak;
        std::vector<int> served;
        for (const char step : c.script) {
            if (step == 'd') served.push_back(CardDatabase::Instance().GetQLayerCardData().ID);
            // A win passes true and true, an abandoned deal false and true, a deal left early
            // false and false.
            if (step != 'd') CardDatabase::Instance().DecideQLayer(step == 'w', step != 'l', false);
        }
        EXPECT_EQ(served, c.served);
        EXPECT_EQ(stage.QLayer, c.layerAfter);
        EXPECT_EQ(stage.WinStreak, c.winStreakAfter);
        EXPECT_EQ(stage.FailStreak, c.failStreakAfter);
        // Indexing adds a 0 for a layer without an entry, so a place that was not stored shows up
        // as a mismatch.
        for (const auto& [layer, position] : c.processAfter) EXPECT_EQ(stage.QLayerProcess[layer], position) << layer;
    }
}

TEST_F(CardDatabaseTest, ServedDealIsRecordedAndAbandonMarksLayerStage) {
    auto& stage = *Data().StagePersister;
    const auto& deal = CardDatabase::Instance().GetQLayerCardData();
    EXPECT_EQ(deal.ID, 1008);
    EXPECT_EQ(stage.CardId, 1008);
    EXPECT_EQ(CardDatabase::Instance().GetCardDataById(1500).ID, 1500);
    EXPECT_EQ(stage.CardId, 1500);
    EXPECT_EQ(stage.QLayerStage, 1);
    CardDatabase::Instance().DecideQLayer(false, false, false);
    EXPECT_EQ(stage.QLayerStage, 1);
    CardDatabase::Instance().DecideQLayer(false, true, false);
    EXPECT_EQ(stage.QLayerStage, 2);
}

TEST_F(CardDatabaseTest, StaticOutcomeReturnsToTheFirstLayer) {
    // With no win and no started deal reported, the return from layer 6 to 1 comes from the third
    // argument.
    Data().StagePersister->QLayer = 6;
    EXPECT_EQ(CardDatabase::Instance().DecideQLayer(false, false, true), 1);
}

TEST_F(CardDatabaseTest, MissingDealIsReplacedByAConfiguredOne) {
    tables.SetRows("carddata", nlohmann::json::array({{{"ID", 1001}, {"CardArray", IdentityCode}}}));
    tables.Install();
    // The fixed seed repeats the same draws on each run; a draw that misses throws, and the loop
    // simply tries again.
    engine::Random::InitState(2);
    // The walk asks for 1008, which is absent; the fallback draws until it hits 1001 or fails.
    int served = 0;
    for (int i = 0; i < 3000 && served == 0; ++i) {
        try {
            served = CardDatabase::Instance().GetCardDataById(1008).ID;
        } catch (const std::out_of_range&) {
        }
    }
    EXPECT_EQ(served, 1001);
    EXPECT_EQ(Data().StagePersister->CardId, 1001);
}

TEST_F(CardDatabaseTest, LayerToRowPosition) {
    // The row is the layer plus 3, held within 4 to 14: layer 5 gives 8, layer 0 is raised from 3
    // to 4, and layer 12 is lowered from 15 to 14.
    const std::pair<int, int> cases[] = {{1, 4}, {5, 8}, {11, 14}, {0, 4}, {-3, 4}, {12, 14}, {40, 14}};
    for (const auto& [layer, position] : cases) EXPECT_EQ(CardDatabase::Instance().GetQLayerConfId(layer), position) << layer;
}

}  // namespace
