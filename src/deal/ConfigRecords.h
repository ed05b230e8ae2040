#pragma once
// The record types of the configuration tables, read from JSON by field name. Fields the game
// uses are required; fields the tables carry without a use in the game may be left out.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "deal/CardToken.h"

struct ConfigIdCount {
    int Id = 0;
    int Count = 0;

    ConfigIdCount() = default;
    ConfigIdCount(int id, int count) : Id(id), Count(count) {}
};

// One configured deal.
struct ConfCardData {
    int ID = 0;
    std::string CardArray;  // the 52-letter deal code
};

// One difficulty-layer row: the layer's run of deal ids and its streak thresholds.
struct ConfDynamic {
    int ID = 0;
    int BeginIndex = 0;
    int EndIndex = 0;
    int NewbieCount = 0;  // ids before BeginIndex served only on the first visit of the layer
    int WinCount = 0;
    int FailCount = 0;
};

// One player level.
struct ConfLevelUp {
    int ID = 0;   // the level number shown to the player
    int Exp = 0;  // crowns needed to complete the level
    std::vector<int> TaskExp;

    // The record written back as a JSON object.
    [[nodiscard]] std::string ToString() const;
};

// One segment of the roulette wheel.
struct ConfRoulette {
    int ID = 0;
    ConfigIdCount Reward;
    std::string Icon;  // "prop_exp" (crowns) or "prop_magic" (magic wands)
    bool Reset = false;
    int Weight = 0;
    int AfterWeight = 0;
};

// Wins needed before the next roulette spin, by spins already taken today.
struct ConfActivateCount {
    int ID = 0;
    int Count = 0;
};

// One hand-made layout: cards per column, per foundation and for the stock and waste, bottom first.
struct StageConfigItem {
    std::vector<std::vector<CardToken>> PlayZone;
    std::vector<std::vector<CardToken>> ResultZone;
    std::vector<std::vector<CardToken>> HideZone;
};

void from_json(const nlohmann::json& json, ConfigIdCount& record);
void to_json(nlohmann::json& json, const ConfigIdCount& record);
void from_json(const nlohmann::json& json, ConfCardData& record);
void to_json(nlohmann::json& json, const ConfCardData& record);
void from_json(const nlohmann::json& json, ConfDynamic& record);
void to_json(nlohmann::json& json, const ConfDynamic& record);
void from_json(const nlohmann::json& json, ConfLevelUp& record);
void to_json(nlohmann::json& json, const ConfLevelUp& record);
void from_json(const nlohmann::json& json, ConfRoulette& record);
void to_json(nlohmann::json& json, const ConfRoulette& record);
void from_json(const nlohmann::json& json, ConfActivateCount& record);
void to_json(nlohmann::json& json, const ConfActivateCount& record);
void from_json(const nlohmann::json& json, StageConfigItem& record);
void to_json(nlohmann::json& json, const StageConfigItem& record);
