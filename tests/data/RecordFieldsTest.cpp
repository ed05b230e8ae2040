// Saved counts and times outside their range, read back from a record: each is clamped into its
// range with a warning. They were taken as they came: a negative hint count was shown as "-5",
// 1e30 and 2^64-1 became negative ints, and times at the type's limits overflowed the day
// arithmetic.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/LogCapture.h"
#include "data/GamePersister.h"
#include "data/NewRouletteData.h"
#include "data/RecordFields.h"
#include "data/StagePersister.h"

namespace {

using nlohmann::json;

// The field named, read through its record's from_json.
std::int64_t ReadBack(const std::string& field, const json& value) {
    const json fields = {{field, value}};
    GamePersister game;
    NewRouletteData roulette;
    StagePersister stage;
    from_json(fields, game);
    from_json(fields, roulette);
    from_json(fields, stage);
    const std::map<std::string, std::function<std::int64_t()>> read = {
        {"Stage", [&] { return game.Stage; }},
        {"HintCount", [&] { return game.HintCount; }},
        {"MagicCount", [&] { return game.MagicCount; }},
        {"UndoCount", [&] { return game.UndoCount; }},
        {"BeginContinusLogin", [&] { return game.BeginContinusLogin; }},
        {"RollTimeStamp", [&] { return roulette.RollTimeStamp; }},
        {"QLayer", [&] { return stage.QLayer; }},
        {"QLayerStage", [&] { return stage.QLayerStage; }},
        {"WinStreak", [&] { return stage.WinStreak; }},
    };
    return read.at(field)();
}

TEST(RecordFieldsTest, OutOfRangeValuesAreClampedWithAWarning) {
    const std::uint64_t largestUnsigned = std::numeric_limits<std::uint64_t>::max();
    const std::int64_t smallestTicks = std::numeric_limits<std::int64_t>::min();
    const struct {
        const char* field;
        json stored;
        std::int64_t read;
        bool warns;
    } cases[] = {
        {"HintCount", 7, 7, false},
        {"HintCount", -5, 0, true},
        {"MagicCount", 1e30, MostCount, true},
        {"UndoCount", largestUnsigned, MostCount, true},
        {"UndoCount", 2.5, 2, true},
        {"UndoCount", "ten", 10, true},  // no number: the default stays
        {"Stage", std::numeric_limits<std::int32_t>::max(), MostCount, true},
        {"Stage", MostCount, MostCount, false},
        {"BeginContinusLogin", smallestTicks, 0, true},
        {"RollTimeStamp", largestUnsigned, LatestTicks, true},
        {"RollTimeStamp", LatestTicks, LatestTicks, false},
        {"QLayer", 0, 1, true},
        {"QLayer", std::numeric_limits<std::int32_t>::max(), MostCount, true},
        {"QLayerStage", 3, 2, true},
        {"WinStreak", -1e300, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.stored.dump());
        LogCapture log;
        EXPECT_EQ(ReadBack(c.field, c.stored), c.read);
        ASSERT_EQ(log.lines.size(), c.warns ? 1u : 0u);
        if (c.warns) {
            EXPECT_EQ(log.lines[0].level, engine::LogLevel::Warning);
            EXPECT_NE(log.lines[0].text.find(c.field), std::string::npos) << log.lines[0].text;
        }
    }
}

}  // namespace
