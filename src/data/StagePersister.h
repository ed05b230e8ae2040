#pragma once
// The deal-selection record: the difficulty layer, the streaks that move it, and for every layer
// the deal id last served from it, so the walk through the deals goes on across restarts.
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class StagePersister {
public:
    static constexpr std::string_view TypeName = "StagePersister";

    std::int32_t DynamicId = 0;
    std::vector<std::int32_t> DynamicSeqs = std::vector<std::int32_t>(5, 0);
    std::int32_t CardId = 0;
    std::int32_t WinStreak = 0;
    std::int32_t FailStreak = 0;
    std::map<std::int32_t, std::int32_t> QLayerProcess;
    std::int32_t QLayer = 1;
    std::int32_t QLayerStage = 0;  // 0 not yet set; 1 or 2 from start-up, 2 after an abandoned deal
};

void from_json(const nlohmann::json& json, StagePersister& record);
void to_json(nlohmann::json& json, const StagePersister& record);
