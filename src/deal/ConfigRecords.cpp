#include "deal/ConfigRecords.h"

#include <nlohmann/json.hpp>

std::string ConfLevelUp::ToString() const { return nlohmann::json(*this).dump(); }

void from_json(const nlohmann::json& json, ConfigIdCount& record) {
    record = ConfigIdCount(json.at("Id").get<int>(), json.at("Count").get<int>());
}
void to_json(nlohmann::json& json, const ConfigIdCount& record) {
    json = {{"Id", record.Id}, {"Count", record.Count}};
}

void from_json(const nlohmann::json& json, ConfCardData& record) {
    json.at("ID").get_to(record.ID);
    json.at("CardArray").get_to(record.CardArray);
}
void to_json(nlohmann::json& json, const ConfCardData& record) {
    json = {{"ID", record.ID}, {"CardArray", record.CardArray}};
}

void from_json(const nlohmann::json& json, ConfDynamic& record) {
    json.at("ID").get_to(record.ID);
    json.at("BeginIndex").get_to(record.BeginIndex);
    json.at("EndIndex").get_to(record.EndIndex);
    json.at("NewbieCount").get_to(record.NewbieCount);
    json.at("WinCount").get_to(record.WinCount);
    json.at("FailCount").get_to(record.FailCount);
}
void to_json(nlohmann::json& json, const ConfDynamic& record) {
    json = {{"ID", record.ID},           {"BeginIndex", record.BeginIndex}, {"EndIndex", record.EndIndex},
            {"NewbieCount", record.NewbieCount}, {"WinCount", record.WinCount},     {"FailCount", record.FailCount}};
}

void from_json(const nlohmann::json& json, ConfLevelUp& record) {
    json.at("ID").get_to(record.ID);
    json.at("Exp").get_to(record.Exp);
    record.TaskExp = json.value("TaskExp", std::vector<int>{});
}
void to_json(nlohmann::json& json, const ConfLevelUp& record) {
    json = {{"ID", record.ID}, {"Exp", record.Exp}, {"TaskExp", record.TaskExp}};
}

void from_json(const nlohmann::json& json, ConfRoulette& record) {
    json.at("ID").get_to(record.ID);
    json.at("Reward").get_to(record.Reward);
    json.at("Icon").get_to(record.Icon);
    record.Reset = json.value("Reset", false);
    json.at("Weight").get_to(record.Weight);
    record.AfterWeight = json.value("AfterWeight", 0);
}
void to_json(nlohmann::json& json, const ConfRoulette& record) {
    json = {{"ID", record.ID},         {"Reward", record.Reward}, {"Icon", record.Icon},
            {"Reset", record.Reset},   {"Weight", record.Weight}, {"AfterWeight", record.AfterWeight}};
}

void from_json(const nlohmann::json& json, ConfActivateCount& record) {
    json.at("ID").get_to(record.ID);
    json.at("Count").get_to(record.Count);
}
void to_json(nlohmann::json& json, const ConfActivateCount& record) {
    json = {{"ID", record.ID}, {"Count", record.Count}};
}

void from_json(const nlohmann::json& json, StageConfigItem& record) {
    json.at("PlayZone").get_to(record.PlayZone);
    json.at("ResultZone").get_to(record.ResultZone);
    json.at("HideZone").get_to(record.HideZone);
}
void to_json(nlohmann::json& json, const StageConfigItem& record) {
    json = {{"PlayZone", record.PlayZone}, {"ResultZone", record.ResultZone}, {"HideZone", record.HideZone}};
}
