#pragma once
// JSON reading with errors a person can act on: a malformed text is reported with the name of
// its source and the line and column of the fault, and a record that does not fit its type names
// the record's index and the field.
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/ResourceError.h"

namespace engine {

// Deeper than this, a text is refused: no table or record of the game comes near it.
inline constexpr int MaxJsonDepth = 64;

// Parses text; `source` (a resource path or file name) only goes into the error message.
// Throws ResourceError "<source>:<line>:<column>: <what is wrong>" on a malformed text, and
// "<source>: nested deeper than 64 levels" on one that nests arrays and objects deeper, and
// "<source>: number overflow ..." on a number past the range of a double.
[[nodiscard]] nlohmann::json ParseJson(std::string_view text, std::string_view source);

// Why element `element` of an array does not convert to T, naming the offending field. Compares
// the element with a default T written to JSON: a missing field or a value of another kind (number,
// text, true/false, list, object). Falls back to `fallback` when it finds nothing to blame.
[[nodiscard]] std::string DescribeFieldMismatch(const nlohmann::json& element, const nlohmann::json& expected,
                                                const std::string& fallback);

// The member `key` of an object; null when there is none or `value` is no object. The one lookup
// to use where a member may be missing: the library's find-and-dereference reads to the compiler
// as a possible null dereference.
[[nodiscard]] const nlohmann::json* FindMember(const nlohmann::json& value, std::string_view key);

// An exception text of the JSON library without its "[json.exception.<id>] " tag.
[[nodiscard]] std::string WithoutLibraryTag(const std::string& what);

// Turns an array of objects into records through nlohmann's from_json (field by name). Throws
// ResourceError "<source>[<index>]: field '<name>' ..." when an element does not fit, or
// "<source>: expected an array" when the value is not one.
template <typename T>
[[nodiscard]] std::vector<T> FromJsonArray(const nlohmann::json& array, std::string_view source) {
    if (!array.is_array())
        throw ResourceError(std::string(source) + ": expected an array, found " + array.type_name());
    std::vector<T> records;
    records.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        try {
            records.push_back(array[i].template get<T>());
        } catch (const nlohmann::json::exception& e) {
            std::string why = WithoutLibraryTag(e.what());
            if constexpr (std::default_initializable<T> && requires(const T& t) { nlohmann::json(t); })
                why = DescribeFieldMismatch(array[i], nlohmann::json(T{}), why);
            throw ResourceError(std::string(source) + "[" + std::to_string(i) + "]: " + why);
        }
    }
    return records;
}

}  // namespace engine
