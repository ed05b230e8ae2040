#pragma once
// The only way records reach the save store: each key holds {"type": <record type>, "fields":
// {<field>: <value>, ...}}. A stored value that is not such a record, or one of another type, is
// reported and replaced by the default rather than read into the wrong record.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/io/SaveStore.h"

template <typename T>
class PersisterHelper {
public:
    // The stored record, or a default one when the key is absent or unusable.
    [[nodiscard]] static std::shared_ptr<T> Load(std::string_view key) { return Load(key, std::make_shared<T>()); }

    [[nodiscard]] static std::shared_ptr<T> Load(std::string_view key, std::shared_ptr<T> defaultValue) {
        const auto stored = engine::SaveStore::Instance().Get(key);
        if (!stored) return defaultValue;
        if (!IsRecordOfType(*stored)) {
            engine::Log::Warn("saved record \"" + std::string(key) + "\" is not a " + std::string(T::TypeName) +
                              " record; using defaults");
            return defaultValue;
        }
        auto record = std::make_shared<T>();
        from_json(stored->at("fields"), *record);
        return record;
    }

    static void Save(std::string_view key, const T& value) {
        nlohmann::json fields;
        to_json(fields, value);
        engine::SaveStore::Instance().Set(key, {{"type", T::TypeName}, {"fields", std::move(fields)}});
    }

private:
    [[nodiscard]] static bool IsRecordOfType(const nlohmann::json& stored) {
        if (!stored.is_object()) return false;
        const auto type = stored.find("type");
        const auto fields = stored.find("fields");
        return type != stored.end() && type->is_string() && type->template get<std::string>() == T::TypeName &&
               fields != stored.end() && fields->is_object();
    }
};
