/*
 * Converts the roulette record to and from JSON with the same keys both ways, so a key renamed on
 * one side only would lose its value at the next load.
 */
#include "data/NewRouletteData.h"

#include "data/RecordFields.h"

void from_json(const nlohmann::json& json, NewRouletteData& record) {
    ReadField(json, "IsUnlock", record.IsUnlock);
    ReadCount(json, "WinChessCount", record.WinChessCount);
    ReadCount(json, "RouletteCount", record.RouletteCount);
    ReadCount(json, "RollCount", record.RollCount);
    ReadCount(json, "GiveUpRollTimes", record.GiveUpRollTimes);
    ReadCount(json, "GiveUpVideoTimes", record.GiveUpVideoTimes);
    // A time left at 0 lies far in the past, so the next Init resets the daily counters.
    ReadTime(json, "RollTimeStamp", record.RollTimeStamp);
}

void to_json(nlohmann::json& json, const NewRouletteData& record) {
    json = {{"IsUnlock", record.IsUnlock},
            {"WinChessCount", record.WinChessCount},
            {"RouletteCount", record.RouletteCount},
            {"RollCount", record.RollCount},
            {"GiveUpRollTimes", record.GiveUpRollTimes},
            {"GiveUpVideoTimes", record.GiveUpVideoTimes},
            {"RollTimeStamp", record.RollTimeStamp}};
}
