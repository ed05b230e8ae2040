#pragma once
// An analytics event's parameters: values by key, kept in the order they were given, as the
// events are read by people in that order.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "deal/CardTypes.h"

using AnalyticsValue = std::variant<int, float, bool, std::string>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

// The parameters as one JSON object, keys in their order.
[[nodiscard]] nlohmann::ordered_json ToJson(const AnalyticsParams& params);

// A deal kind as the events write it: its name ("Winning").
[[nodiscard]] std::string GameTypeText(GameType type);

// Reads back a stored entry or list of entries, keys in their order; a discarded value when the
// text is malformed or nests deeper than any entry does.
[[nodiscard]] nlohmann::ordered_json ParseStored(std::string_view text);
