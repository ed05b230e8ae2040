/*
 * Fetches whole numbers from JSON records and throws on a value that does not fit an int. The
 * three readers differ in what an absent field does: the first lets at() throw, the second gives
 * its fallback, the list reader an empty vector. WholeNumber does the checking for all of them.
 */
#include "deal/TableNumbers.h"

#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

[[noreturn]] void Refuse(const json& value, const std::string& field) {
    throw json::type_error::create(302, "field '" + field + "' must be a whole number in the int range, not " + value.dump(),
                                   &value);
}

int WholeNumber(const json& value, const std::string& field) {
    // The readers have always taken true and false as 1 and 0.
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    constexpr auto least = std::numeric_limits<int>::min();
    constexpr auto most = std::numeric_limits<int>::max();
    // Tested as unsigned first: 2^64-1 read as a signed 64-bit number would become -1 and pass the
    // range check below.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(most)) Refuse(value, field);
        return static_cast<int>(value.get<std::uint64_t>());
    }
    // A float is refused even when its value is whole, so 3.0 does not pass as 3.
    if (!value.is_number_integer()) Refuse(value, field);
    const auto number = value.get<std::int64_t>();
    if (number < least || number > most) Refuse(value, field);
    return static_cast<int>(number);
}

}  // namespace

int ReadInt(const json& record, std::string_view name) {
    return WholeNumber(record.at(std::string(name)), std::string(name));
}

int ReadInt(const json& record, std::string_view name, int fallback) {
    const auto found = record.find(std::string(name));
    // Only absence gives the fallback; a field that is present but null is refused.
    return found == record.end() ? fallback : WholeNumber(*found, std::string(name));
}

std::vector<int> ReadInts(const json& record, std::string_view name) {
    std::vector<int> numbers;
    const auto found = record.find(std::string(name));
    if (found == record.end()) return numbers;
    if (!found->is_array()) Refuse(*found, std::string(name));
    for (std::size_t i = 0; i < found->size(); ++i)
        numbers.push_back(WholeNumber((*found)[i], std::string(name) + "[" + std::to_string(i) + "]"));
    return numbers;
}
