#pragma once
// Small settings (text, whole numbers, decimals, switches) by key, in their own file
// (`settings.json` in the storage folder): {"<key>": <value>, ...}.
//
// Every Set and DeleteKey writes the file at once, atomically (see Storage); Save() retries after
// a failed write. A Get whose stored value is of another kind (text asked for as a number) gives
// the default; a whole number asked for as a decimal converts. An unreadable file is moved aside
// and the store starts empty (see JsonObjectFile).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/io/JsonObjectFile.h"

namespace engine {

class SettingsStore {
public:
    // The shared store on `<Storage::Folder()>/settings.json`, read on first use.
    static SettingsStore& Instance();
    // Drops the shared store; the next Instance reads the file again from the current folder.
    static void Reset();

    explicit SettingsStore(std::filesystem::path file);

    [[nodiscard]] bool HasKey(std::string_view key) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0) const;
    [[nodiscard]] bool GetBool(std::string_view key, bool defaultValue = false) const;

    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetBool(std::string_view key, bool value);
    bool DeleteKey(std::string_view key);
    bool Save();

    [[nodiscard]] const std::filesystem::path& file() const { return file_.file(); }

private:
    bool Put(std::string_view key, nlohmann::json value);

    JsonObjectFile file_;
    nlohmann::json values_;
};

}  // namespace engine
