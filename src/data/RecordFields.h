#pragma once
// Reading a stored record field by field, so that a save written by another version still loads:
// a missing field keeps its default, a field of the wrong kind keeps its default with a warning,
// and fields the record does not know are never looked at.
#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/Clock.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"

// The largest count a record keeps (deals won, props, streaks, layers): far beyond what a player
// reaches, and far enough below the int range that no sum the game makes with it overflows.
inline constexpr std::int32_t MostCount = 1'000'000'000;
// The last tick of the year 9999: a later time is no time the clock gives, and differences of
// two times in 0 .. LatestTicks fit the ticks' type.
inline constexpr engine::Ticks LatestTicks = 3'155'378'975'999'999'999;

template <typename T>
void ReadField(const nlohmann::json& fields, const char* name, T& field) {
    const nlohmann::json* found = engine::FindMember(fields, name);
    if (!found) return;
    try {
        T value = found->template get<T>();
        field = std::move(value);
    } catch (const nlohmann::json::exception&) {
        engine::Log::Warn(std::string("saved field '") + name + "' holds " + found->dump() + "; keeping its default");
    }
}

// A whole number kept within min .. max: a stored value outside (a negative count, 1e30, 2^64-1)
// is clamped into it and a fraction dropped, each with a warning; a value that is no number
// keeps the default with a warning.
template <std::integral T>
void ReadClamped(const nlohmann::json& fields, const char* name, T& field, T min, T max) {
    const nlohmann::json* found = engine::FindMember(fields, name);
    if (!found) return;
    const std::string saved = std::string("saved field '") + name + "' holds " + found->dump();
    if (!found->is_number()) {
        engine::Log::Warn(saved + "; keeping its default");
        return;
    }
    // A long double holds every 64-bit integer exactly, and any double.
    const auto stored = found->template get<long double>();
    const long double kept = std::trunc(std::clamp<long double>(stored, min, max));
    field = static_cast<T>(kept);
    if (kept != stored) engine::Log::Warn(saved + "; read as " + std::to_string(field));
}

template <std::integral T>
void ReadCount(const nlohmann::json& fields, const char* name, T& field) {
    ReadClamped<T>(fields, name, field, 0, MostCount);
}

inline void ReadTime(const nlohmann::json& fields, const char* name, engine::Ticks& field) {
    ReadClamped<engine::Ticks>(fields, name, field, 0, LatestTicks);
}

// An enumeration stored as its integer; a value outside 0 .. count-1 keeps the default, since
// every reader indexes a name table with it.
template <typename E>
void ReadEnum(const nlohmann::json& fields, const char* name, E& field, int count) {
    int value = static_cast<int>(field);
    ReadClamped(fields, name, value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (value >= 0 && value < count)
        field = static_cast<E>(value);
    else
        engine::Log::Warn(std::string("saved field '") + name + "' holds " + std::to_string(value) +
                          ", not a known value; keeping its default");
}
