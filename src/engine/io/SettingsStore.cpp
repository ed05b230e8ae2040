/*
 * Keeps typed settings in one JSON object in memory and writes them all out on each change. The
 * getters share Read, which pairs a lookup with a test of the stored kind; the setters share Put,
 * which changes memory and then saves. Instance creates the shared store on first use, and Reset
 * drops it.
 */
#include "engine/io/SettingsStore.h"

#include <memory>

#include "engine/io/EngineResets.h"
#include "engine/io/Storage.h"

namespace engine {

// A const at namespace scope is local to its source file, so the same name can be used in the
// other files that register a reset.
[[maybe_unused]] const bool resetRegistered = RegisterReset(&SettingsStore::Reset);

namespace {

std::unique_ptr<SettingsStore>& Shared() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

// The stored value when it is of the kind asked for, otherwise nothing.
template <typename T, typename Accepts>
T Read(const nlohmann::json& values, std::string_view key, T defaultValue, Accepts accepts) {
    const auto found = values.find(key);
    // The kind is tested before get, which would throw on a value it cannot convert, such as text
    // asked for as a number.
    if (found == values.end() || !accepts(*found)) return defaultValue;
    return found->template get<T>();
}

}  // namespace

SettingsStore& SettingsStore::Instance() {
    // The folder is asked for only here, so a change of storage folder has no effect until Reset.
    if (!Shared()) Shared() = std::make_unique<SettingsStore>(Storage::Folder() / "settings.json");
    return *Shared();
}

void SettingsStore::Reset() { Shared().reset(); }

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)), values_(file_.Load()) {}

bool SettingsStore::HasKey(std::string_view key) const { return values_.contains(key); }

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    // Making the default a std::string sets T to std::string, so the result owns its text and does
    // not point into the store.
    return Read(values_, key, std::string(defaultValue), [](const auto& v) { return v.is_string(); });
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    // A stored 3 is accepted, but 3.0 is held as a decimal and gives the default.
    return Read(values_, key, defaultValue, [](const auto& v) { return v.is_number_integer(); });
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Read(values_, key, defaultValue, [](const auto& v) { return v.is_number(); });
}

bool SettingsStore::GetBool(std::string_view key, bool defaultValue) const {
    return Read(values_, key, defaultValue, [](const auto& v) { return v.is_boolean(); });
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) { return Put(key, std::string(value)); }
bool SettingsStore::SetInt(std::string_view key, int value) { return Put(key, value); }
bool SettingsStore::SetFloat(std::string_view key, float value) { return Put(key, value); }
bool SettingsStore::SetBool(std::string_view key, bool value) { return Put(key, value); }

bool SettingsStore::DeleteKey(std::string_view key) {
    values_.erase(std::string(key));
    return Save();
}

bool SettingsStore::Save() { return file_.Save(values_); }

bool SettingsStore::Put(std::string_view key, nlohmann::json value) {
    // The new value replaces one of any kind, so SetInt on a key that held text leaves a number
    // there.
    values_[std::string(key)] = std::move(value);
    return Save();
}

}  // namespace engine
