#include "data/NewRouletteData.h"

#include "data/RecordFields.h"

void from_json(const nlohmann::json& json, NewRouletteData& record) {
    ReadField(json, "IsUnlock", record.IsUnlock);
    ReadField(json, "WinChessCount", record.WinChessCount);
    ReadField(json, "RouletteCount", record.RouletteCount);
    ReadField(json, "RollCount", record.RollCount);
    ReadField(json, "GiveUpRollTimes", record.GiveUpRollTimes);
    ReadField(json, "GiveUpVideoTimes", record.GiveUpVideoTimes);
    ReadField(json, "RollTimeStamp", record.RollTimeStamp);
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
