/*
 * Converts the configuration records to and from JSON, one pair of functions per record type. The
 * JSON library finds these functions by argument type, so nested records and lists of records are
 * converted through the same pairs without being called by name. Reading and writing use the same
 * keys, which must stay in step for a record to survive a round trip.
 */
#include "deal/ConfigRecords.h"

#include <nlohmann/json.hpp>

#include "deal/TableNumbers.h"

// Building the json value calls the to_json for this type below. dump without arguments writes a
// single line, with the keys in alphabetical order: Exp, ID, TaskExp.
std::string ConfLevelUp::ToString() const { return nlohmann::json(*this).dump(); }

void from_json(const nlohmann::json& json, ConfigIdCount& record) {
    // The keys here are spelled "Id", while the table rows use "ID"; JSON keys are case-sensitive.
    record = ConfigIdCount(ReadInt(json, "Id"), ReadInt(json, "Count"));
}
void to_json(nlohmann::json& json, const ConfigIdCount& record) {
    json = {{"Id", record.Id}, {"Count", record.Count}};
}

void from_json(const nlohmann::json& json, ConfCardData& record) {
    record.ID = ReadInt(json, "ID");
    // at throws when the key is absent, which is what makes a field required.
    json.at("CardArray").get_to(record.CardArray);
}
void to_json(nlohmann::json& json, const ConfCardData& record) {
    json = {{"ID", record.ID}, {"CardArray", record.CardArray}};
}

void from_json(const nlohmann::json& json, ConfDynamic& record) {
    record.ID = ReadInt(json, "ID");
    record.BeginIndex = ReadInt(json, "BeginIndex");
    record.EndIndex = ReadInt(json, "EndIndex");
    record.NewbieCount = ReadInt(json, "NewbieCount");
    record.WinCount = ReadInt(json, "WinCount");
    record.FailCount = ReadInt(json, "FailCount");
}
void to_json(nlohmann::json& json, const ConfDynamic& record) {
    json = {{"ID", record.ID},           {"BeginIndex", record.BeginIndex}, {"EndIndex", record.EndIndex},
            {"NewbieCount", record.NewbieCount}, {"WinCount", record.WinCount},     {"FailCount", record.FailCount}};
}

void from_json(const nlohmann::json& json, ConfLevelUp& record) {
    record.ID = ReadInt(json, "ID");
    record.Exp = ReadInt(json, "Exp");
    record.TaskExp = ReadInts(json, "TaskExp");
}
void to_json(nlohmann::json& json, const ConfLevelUp& record) {
    json = {{"ID", record.ID}, {"Exp", record.Exp}, {"TaskExp", record.TaskExp}};
}

void from_json(const nlohmann::json& json, ConfRoulette& record) {
    record.ID = ReadInt(json, "ID");
    // Reward is a nested object and is read by the ConfigIdCount overload above.
    json.at("Reward").get_to(record.Reward);
    json.at("Icon").get_to(record.Icon);
    // The default covers only an absent key; a value that is present but not a boolean still
    // throws.
    record.Reset = json.value("Reset", false);
    record.Weight = ReadInt(json, "Weight");
    record.AfterWeight = ReadInt(json, "AfterWeight", 0);
}
void to_json(nlohmann::json& json, const ConfRoulette& record) {
    json = {{"ID", record.ID},         {"Reward", record.Reward}, {"Icon", record.Icon},
            {"Reset", record.Reset},   {"Weight", record.Weight}, {"AfterWeight", record.AfterWeight}};
}

void from_json(const nlohmann::json& json, ConfActivateCount& record) {
    record.ID = ReadInt(json, "ID");
    record.Count = ReadInt(json, "Count");
}
void to_json(nlohmann::json& json, const ConfActivateCount& record) {
    json = {{"ID", record.ID}, {"Count", record.Count}};
}

void from_json(const nlohmann::json& json, StageConfigItem& record) {
    // Each zone is a list of piles and each pile a list of tokens, so every card passes through
    // the CardToken reader. Ids are not checked against the pack here; CheckLayouts does that once
    // the table is loaded.
    json.at("PlayZone").get_to(record.PlayZone);
    json.at("ResultZone").get_to(record.ResultZone);
    json.at("HideZone").get_to(record.HideZone);
}
void to_json(nlohmann::json& json, const StageConfigItem& record) {
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    json = {{"PlayZone", record.PlayZone}, {"ResultZone", record.ResultZone}, {"HideZone", record.HideZone}};
}
