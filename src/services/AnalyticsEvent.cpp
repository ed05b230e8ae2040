/*
 * Turns event parameters and deal kinds into the form in which events are written, and parses
 * stored event text back. ParseStored reports both kinds of bad text, malformed and too deeply
 * nested, as a discarded value, so callers need one check and no exception handling for them.
 */
#include "services/AnalyticsEvent.h"

#include <array>
#include <stdexcept>

#include "engine/io/Json.h"

nlohmann::ordered_json ToJson(const AnalyticsParams& params) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Named through the pair, not a structured binding: clang 14 (the browser build) cannot
    // capture a binding in a lambda.
    for (const auto& entry : params) {
        const auto& key = entry.first;
        // The visit stores each value under its own JSON type. A repeated key keeps its first
        // place but takes the later value.
        std::visit([&object, &key](const auto& held) { object[key] = held; }, entry.second);
    }
    return object;
}

std::string GameTypeText(GameType type) {
    static constexpr std::array<const char*, 8> Names = {"Random",   "Winning",  "DailyChallenge", "Activity",
                                                         "CollectDc", "PuzzleDc", "Hard",           "Journey"};
    // A negative value becomes a huge index, so the one bound check covers both ends; a type
    // numbered 9 is written as "9".
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : std::to_string(static_cast<int>(type));
}

nlohmann::ordered_json ParseStored(std::string_view text) {
    struct TooDeep : std::runtime_error {
        TooDeep() : std::runtime_error("too deep") {}
    };
    const auto notTooDeep = [](int depth, nlohmann::ordered_json::parse_event_t event, const nlohmann::ordered_json&) {
        const bool opens = event == nlohmann::ordered_json::parse_event_t::object_start ||
                           event == nlohmann::ordered_json::parse_event_t::array_start;
        // The outermost bracket is reported at depth 0, so exactly MaxJsonDepth levels pass and
        // the next one throws, which stops the parse at once.
        if (opens && depth >= engine::MaxJsonDepth) throw TooDeep();
        return true;
    };
    try {
        return nlohmann::ordered_json::parse(text, notTooDeep, false);
    } catch (const TooDeep&) {
        return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    }
}
