/*
 * Loads small configuration tables through ConfigTables and checks both the lookups and the errors
 * for unusable input. Each test starts from the valid minimal set and replaces the table it is
 * about. Some lookups wrap round the number of rows while others treat the number as a plain
 * position, and a deal is looked up by its ID. Faults have to surface while loading, as a
 * ConfigError that names the table and the field.
 */
#include "deal/Configs.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "deal/ConfigError.h"
#include "deal/ConfigTables.h"
#include "engine/io/Random.h"

namespace {

// Makes rows whose ID equals their position, so the ID a lookup returns tells which row it chose.
// Kinds other than "dynamic" get the ID and Count columns of the activation table.
nlohmann::json Rows(std::string_view kind, int count) {
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        if (kind == "dynamic")
            rows.push_back(DynamicRow(i, 1001 + i, 1001 + i, 0, 1, 1));
        else
            rows.push_back({{"ID", i}, {"Count", 10 + i}});
    }
    return rows;
}

TEST(Configs, ModuloLookupsWrapAround) {
    ConfigTables tables;
    tables.SetRows("dynamic", Rows("dynamic", 11)).SetRows("activatecount", Rows("activatecount", 3));
    const auto configs = tables.Load();
    // The index is taken modulo the number of rows: 14 % 11 = 3 here, and 7 % 3 = 1 for the counts
    // below. Negative ids do not wrap, they throw.
    const std::pair<int, int> dynamic[] = {{0, 0}, {3, 3}, {10, 10}, {11, 0}, {14, 3}};
    for (const auto& [id, position] : dynamic) EXPECT_EQ(configs->GetDynamic(id).ID, position) << id;
    const std::pair<int, int> counts[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {7, 1}};
    for (const auto& [id, position] : counts) EXPECT_EQ(configs->GetActivateCount(id).ID, position) << id;
    EXPECT_THROW((void)configs->GetDynamic(-1), std::out_of_range);
    EXPECT_THROW((void)configs->GetActivateCount(-4), std::out_of_range);
}

TEST(Configs, PositionLookupsDoNotWrap) {
    ConfigTables tables;
    tables.Set("levelup", R"([{"ID":1,"Exp":300},{"ID":2,"Exp":340,"TaskExp":[1,2]}])");
    const auto configs = tables.Load();
    // The argument is a position from 0 and not the row's ID: position 1 is the row with ID 2.
    // With two rows, 2 is already past the end.
    EXPECT_EQ(configs->GetLevelUp(1).Exp, 340);
    EXPECT_EQ(configs->GetLevelUp(1).TaskExp, (std::vector<int>{1, 2}));
    EXPECT_THROW((void)configs->GetLevelUp(2), std::out_of_range);
    EXPECT_THROW((void)configs->GetLevelUp(-1), std::out_of_range);
    EXPECT_NO_THROW((void)configs->GetConfigItem(0));
    EXPECT_THROW((void)configs->GetConfigItem(1), std::out_of_range);
}

TEST(Configs, LevelUpWritesItselfBackAsJson) {
    const ConfLevelUp level{7, 560, {3, 4}};
    // Both sides are parsed before comparing, so spacing and the order of the keys do not matter.
    EXPECT_EQ(nlohmann::json::parse(level.ToString()),
              nlohmann::json::parse(R"({"ID":7,"Exp":560,"TaskExp":[3,4]})"));
}

TEST(Configs, DealByStageFallsBackToARandomConfiguredDeal) {
    ConfigTables tables;
    // Reversed so that the two deals differ and the lookup of 1001 can be checked by its code.
    std::string reversed(IdentityCode.rbegin(), IdentityCode.rend());
    tables.SetRows("carddata", nlohmann::json::array({{{"ID", 1001}, {"CardArray", reversed}},
                                                  {{"ID", 1500}, {"CardArray", IdentityCode}}}));
    const auto configs = tables.Load();
    EXPECT_EQ(configs->GetCardDataByStage(1001).CardArray, reversed);
    EXPECT_EQ(configs->CardDataList.size(), 2u);
    engine::Random::InitState(5);
    int served = 0;
    // No row has ID 42, so each call draws a random id, and about 2 in 837 draws hit a configured
    // one. That makes roughly ten hits in 4000 tries; far fewer tries could easily give none.
    for (int i = 0; i < 4000; ++i) {
        try {
            const int id = configs->GetCardDataByStage(42).ID;
            EXPECT_TRUE(id == 1001 || id == 1500) << id;
            ++served;
        } catch (const std::out_of_range&) {
            // the drawn id is one of the 835 missing ones
        }
    }
    EXPECT_GT(served, 0);
    // Some draws must miss: a fallback that picked among the configured rows would be served each
    // time and fail here.
    EXPECT_LT(served, 4000);
}

// A layout with one more card face up on the first column.
nlohmann::json WithCard(nlohmann::json layout, int id) {
    // The braces nest as zone, column, card and key-value pair. The layout is taken by value, so
    // the caller's copy keeps its empty zone.
    layout["PlayZone"] = {{{{"Id", id}, {"Flip", true}}}};
    return layout;
}

// Gives 51 ids in rising order, a pack with one card never dealt.
std::vector<int> AllCardsBut(int missing) {
    std::vector<int> ids;
    for (int id = 0; id < 52; ++id)
        if (id != missing) ids.push_back(id);
    return ids;
}

// Each case replaces one table, and the load must fail with a message containing both the table's
// name and the given fault text. The faults are fragments, so the rest of the wording is free to
// change.
TEST(Configs, UnusableTablesAreNamedInTheError) {
    struct Case {
        std::string table;
        std::string text;
        std::string fault;
    };
    std::string badCode(IdentityCode);
    // Index 9 is the tenth letter, hence "position 10" in the expected message; rows, in contrast,
    // are numbered from 0 there.
    badCode[9] = '9';
    const Case cases[] = {
        {"roulette", "[{\"ID\":1,", "Json/Config/Core/roulette"},
        {"levelup", R"([{"ID":1,"Exp":"many"}])", "Exp"},
        {"dynamic", R"([{"ID":1,"BeginIndex":1001}])", "EndIndex"},
        {"activatecount", "[]", "activatecount has no rows"},
        {"dynamic", R"({"ID":1})", "expected an array"},
        {"carddata", nlohmann::json::array({{{"ID", 1003}, {"CardArray", badCode}}}).dump(),
         "(ID 1003): field 'CardArray': deal code has the foreign letter '9' at position 10"},
        {"puzzle_levels", R"([{"PlayZone":[[{"Id":52,"Flip":true}]],"ResultZone":[],"HideZone":[]}])",
         "card token Id 52"},
        // Each of these loaded, and the game failed in the middle of a deal or at the first level.
        {"carddata", nlohmann::json::array({{{"ID", 1003}, {"CardArray", IdentityCode}}, {{"ID", 1004}, {"CardArray", IdentityCode}},
                                            {{"ID", 1003}, {"CardArray", IdentityCode}}}).dump(),
         "carddata[2] (ID 1003): field 'ID' repeats row 0"},
        {"puzzle_levels", nlohmann::json::array({StockLayout(), WithCard(StockLayout(), 7)}).dump(),
         "puzzle_levels[1]: field 'HideZone': card token Id 7 is dealt a second time (first in PlayZone)"},
        {"puzzle_levels", nlohmann::json::array({StockLayout(AllCardsBut(30))}).dump(),
         "puzzle_levels[0]: fields 'PlayZone', 'ResultZone' and 'HideZone' never deal card token Id 30"},
        {"levelup", R"([{"ID":1,"Exp":300}])", "levelup has 1 row; it needs at least 2"},
        // Found by fuzzing: numbers past the int range were converted anyway, 1e84 with
        // undefined behaviour and 2^64-1 wrapped to -1.
        {"dynamic", R"([{"ID":1,"BeginIndex":1001,"EndIndex":1e84,"NewbieCount":0,"WinCount":3,"FailCount":2}])",
         "dynamic[0]: field 'EndIndex' must be a whole number in the int range, not 1e+84"},
        {"activatecount", R"([{"ID":1,"Count":18446744073709551615}])", "field 'Count' must be a whole number"},
        {"levelup", R"([{"ID":1,"Exp":300},{"ID":2,"Exp":340,"TaskExp":[1,2.5]}])", "levelup[1]: field 'TaskExp[1]'"},
        {"puzzle_levels", R"([{"PlayZone":[[{"Id":3.5,"Flip":true}]],"ResultZone":[],"HideZone":[]}])", "field 'Id'"},
    };
    for (const auto& c : cases) {
        ConfigTables tables;
        // The layouts are stored under their own full path, while Set() puts the core folder in
        // front of the name. Through Set() the text would land under another key and the valid
        // default layout would be loaded.
        if (c.table == "puzzle_levels")
            tables.texts[std::string(Configs::PuzzleLevels)] = c.text;
        else
            tables.Set(c.table, c.text);
        try {
            (void)tables.Load();
            // Reached when the load accepted the table. It records the failure without ending the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.table << " accepted " << c.text;
        } catch (const ConfigError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.table), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

TEST(Configs, MissingTableIsAConfigError) {
    ConfigTables tables;
    // Without this entry the text source throws a ResourceError, and loading has to turn that into
    // a ConfigError.
    tables.texts.erase(std::string(Configs::CoreFolder) + "levelup");
    EXPECT_THROW((void)tables.Load(), ConfigError);
}

TEST(Configs, InstanceIsReplacedForTests) {
    ConfigTables tables;
    // Two rows where the default set has one, so the count below shows that the installed tables
    // are in use.
    tables.SetRows("dynamic", Rows("dynamic", 2));
    tables.Install();
    EXPECT_EQ(Configs::Instance().Dynamics.size(), 2u);
    // The instance is shared by the whole test program, so the two-row tables are not left in
    // place for later tests.
    Configs::Reset();
}

}  // namespace
