#pragma once
// The roulette record: wins counted toward the next spin, spins taken since the daily reset and
// the time of that reset (ticks of the local wall clock).
#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/io/Clock.h"

class NewRouletteData {
public:
    static constexpr std::string_view TypeName = "NewRouletteData";

    bool IsUnlock = false;
    std::int32_t WinChessCount = 0;
    std::int32_t RouletteCount = 0;
    std::int32_t RollCount = 0;
    std::int32_t GiveUpRollTimes = 0;
    std::int32_t GiveUpVideoTimes = 0;
    engine::Ticks RollTimeStamp = 0;  // 0: never reset
};

void from_json(const nlohmann::json& json, NewRouletteData& record);
void to_json(nlohmann::json& json, const NewRouletteData& record);
