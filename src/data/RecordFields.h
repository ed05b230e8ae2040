#pragma once
// Reading a stored record field by field, so that a save written by another version still loads:
// a missing field keeps its default, a field of the wrong kind keeps its default with a warning,
// and fields the record does not know are never looked at.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"

template <typename T>
void ReadField(const nlohmann::json& fields, const char* name, T& field) {
    const auto found = fields.find(name);
    if (found == fields.end()) return;
    try {
        T value = found->template get<T>();
        field = std::move(value);
    } catch (const nlohmann::json::exception&) {
        engine::Log::Warn(std::string("saved field '") + name + "' holds " + found->dump() + "; keeping its default");
    }
}

// An enumeration stored as its integer; a value outside 0 .. count-1 keeps the default, since
// every reader indexes a name table with it.
template <typename E>
void ReadEnum(const nlohmann::json& fields, const char* name, E& field, int count) {
    int value = static_cast<int>(field);
    ReadField(fields, name, value);
    if (value >= 0 && value < count)
        field = static_cast<E>(value);
    else
        engine::Log::Warn(std::string("saved field '") + name + "' holds " + std::to_string(value) +
                          ", not a known value; keeping its default");
}
