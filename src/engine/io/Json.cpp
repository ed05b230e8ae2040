#include "engine/io/Json.h"

#include <algorithm>

namespace engine {
namespace {

using nlohmann::json;

struct TextPosition {
    std::size_t line = 1, column = 1;
};

// nlohmann reports the 1-based index of the byte where it gave up.
TextPosition PositionOfByte(std::string_view text, std::size_t byte) {
    TextPosition position;
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            position.column = 1;
        } else {
            ++position.column;
        }
    }
    return position;
}

// The library's message repeats the position it already gave us; keep only what is wrong.
std::string ParseProblem(const std::string& what) {
    const auto column = what.find("column ");
    const auto colon = column == std::string::npos ? std::string::npos : what.find(": ", column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

std::string KindOf(const json& value) {
    if (value.is_number()) return "a number";
    if (value.is_string()) return "text";
    if (value.is_boolean()) return "true/false";
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return "null";
}

bool SameKind(const json& actual, const json& expected) {
    if (expected.is_null()) return true;
    // from_json accepts true/false where a number is read.
    if (expected.is_number()) return actual.is_number() || actual.is_boolean();
    return KindOf(actual) == KindOf(expected);
}

std::string Mismatch(const json& actual, const json& expected, const std::string& path);

std::string ObjectMismatch(const json& actual, const json& expected, const std::string& path) {
    for (const auto& [key, value] : expected.items()) {
        const std::string field = path.empty() ? key : path + "." + key;
        if (!actual.contains(key)) return "field '" + field + "' is missing";
        if (auto why = Mismatch(actual[key], value, field); !why.empty()) return why;
    }
    return {};
}

std::string Mismatch(const json& actual, const json& expected, const std::string& path) {
    const std::string subject = path.empty() ? "the record" : "field '" + path + "'";
    if (!SameKind(actual, expected))
        return subject + " must be " + KindOf(expected) + ", but is " + KindOf(actual);
    if (expected.is_object()) return ObjectMismatch(actual, expected, path);
    if (expected.is_array() && !expected.empty()) {
        for (std::size_t i = 0; i < actual.size(); ++i)
            if (auto why = Mismatch(actual[i], expected[0], path + "[" + std::to_string(i) + "]"); !why.empty())
                return why;
    }
    return {};
}

}  // namespace

const json* FindMember(const json& value, std::string_view key) {
    if (!value.is_object()) return nullptr;
    const auto& members = value.get_ref<const json::object_t&>();
    const auto found = members.find(key);
    return found == members.end() ? nullptr : &found->second;
}

std::string WithoutLibraryTag(const std::string& what) {
    if (!what.starts_with("[json.exception.")) return what;
    const auto end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

json ParseJson(std::string_view text, std::string_view source) {
    // The library copies, compares and prints a value by recursion, so a value nested without end
    // would overflow the stack long after it was read; refuse it while it is read.
    const auto notTooDeep = [source](int depth, json::parse_event_t event, const json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= MaxJsonDepth)
            throw ResourceError(std::string(source) + ": nested deeper than " + std::to_string(MaxJsonDepth) + " levels");
        return true;
    };
    try {
        return json::parse(text.begin(), text.end(), notTooDeep);
    } catch (const json::parse_error& e) {
        const auto at = PositionOfByte(text, e.byte);
        throw ResourceError(std::string(source) + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) +
                            ": " + ParseProblem(e.what()));
    } catch (const json::out_of_range& e) {
        // A number past the range of a double ("1e999") is refused without a position.
        throw ResourceError(std::string(source) + ": " + WithoutLibraryTag(e.what()));
    }
}

std::string DescribeFieldMismatch(const json& element, const json& expected, const std::string& fallback) {
    auto why = Mismatch(element, expected, "");
    return why.empty() ? fallback : why;
}

}  // namespace engine
