#pragma once
// Whole numbers of the configuration tables and of records refused whole when wrong (the deal in
// play), read strictly: the library would turn 1e84 or 2^64-1 into an int without a word
// (undefined behaviour for the first, a wrapped value for the second). A field that is no whole
// number in the int range is refused with a JSON type error naming the field, which the reader
// reports with its row or record.
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The required field `name`.
[[nodiscard]] int ReadInt(const nlohmann::json& record, std::string_view name);
// The optional field `name`, or `fallback` when it is absent.
[[nodiscard]] int ReadInt(const nlohmann::json& record, std::string_view name, int fallback);
// The optional list of whole numbers `name`, empty when it is absent.
[[nodiscard]] std::vector<int> ReadInts(const nlohmann::json& record, std::string_view name);
