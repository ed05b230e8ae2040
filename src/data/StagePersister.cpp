/*
 * Converts the deal-selection record to and from JSON. The layer map becomes an object with text
 * keys on saving and is parsed back entry by entry on loading, so one bad entry is skipped with a
 * warning and the others survive.
 */
#include "data/StagePersister.h"

#include <charconv>
#include <string>

#include "data/RecordFields.h"

namespace {
// JSON object keys are text, so the layer numbers of QLayerProcess are stored as decimal keys.
std::map<std::int32_t, std::int32_t> ReadLayerProcess(const nlohmann::json& object) {
    std::map<std::int32_t, std::int32_t> process;
    for (const auto& [key, value] : object.items()) {
        std::int32_t layer = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), layer);
        // from_chars stops at the first character it can't use, so "12a" parses as 12 and only the
        // end check rejects it. An empty key or a number too large for 32 bits sets the error.
        if (error != std::errc{} || end != key.data() + key.size() || !value.is_number_integer()) {
            engine::Log::Warn("saved QLayerProcess entry \"" + key + "\": " + value.dump() + " is not a layer and id; skipped");
            continue;
        }
        process[layer] = value.get<std::int32_t>();
    }
    return process;
}
}  // namespace

void from_json(const nlohmann::json& json, StagePersister& record) {
    ReadCount(json, "DynamicId", record.DynamicId);
    // Taken whole or not at all: one element of the wrong kind leaves the default five zeros.
    ReadField(json, "DynamicSeqs", record.DynamicSeqs);
    ReadCount(json, "CardId", record.CardId);
    ReadCount(json, "WinStreak", record.WinStreak);
    ReadCount(json, "FailStreak", record.FailStreak);
    if (const auto found = json.find("QLayerProcess"); found != json.end() && found->is_object())
        record.QLayerProcess = ReadLayerProcess(*found);
    // Layers start at 1, so a stored 0 is read as 1; in the next line a stored stage of 5 is read
    // as 2.
    ReadClamped(json, "QLayer", record.QLayer, 1, MostCount);
    ReadClamped(json, "QLayerStage", record.QLayerStage, 0, 2);
}

void to_json(nlohmann::json& json, const StagePersister& record) {
    nlohmann::json process = nlohmann::json::object();
    for (const auto& [layer, id] : record.QLayerProcess) process[std::to_string(layer)] = id;
    json = {{"DynamicId", record.DynamicId},   {"DynamicSeqs", record.DynamicSeqs},
            {"CardId", record.CardId},         {"WinStreak", record.WinStreak},
            {"FailStreak", record.FailStreak}, {"QLayerProcess", process},
            {"QLayer", record.QLayer},         {"QLayerStage", record.QLayerStage}};
}
