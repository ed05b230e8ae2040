/*
 * Keeps the records in memory as one JSON object and rewrites the whole file on each change. The
 * constructor fills records_ through JsonObjectFile, reads are answered from memory, and Set and
 * Remove change memory first and then call Save.
 */
#include "engine/io/SaveStore.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/io/EngineResets.h"
#include "engine/io/Storage.h"

namespace engine {

[[maybe_unused]] const bool resetRegistered = RegisterReset(&SaveStore::Reset);

namespace {
std::unique_ptr<SaveStore>& Shared() {
    static std::unique_ptr<SaveStore> store;
    return store;
}
}  // namespace

SaveStore& SaveStore::Instance() {
    if (!Shared()) Shared() = std::make_unique<SaveStore>(Storage::Folder() / "save.json");
    return *Shared();
}

// References obtained from Instance are dead after this, and a value whose write failed is lost
// with the store.
void SaveStore::Reset() { Shared().reset(); }

// file_ is declared before records_, so it is ready when Load is called on it.
SaveStore::SaveStore(std::filesystem::path file) : file_(std::move(file)), records_(file_.Load()) {}

bool SaveStore::Has(std::string_view key) const { return records_.contains(key); }

std::optional<nlohmann::json> SaveStore::Get(std::string_view key) const {
    const auto found = records_.find(key);
    if (found == records_.end()) return std::nullopt;
    // The record is copied out, so changes to the copy reach the store only through Set.
    return *found;
}

std::vector<std::string> SaveStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : records_.items()) keys.push_back(key);
    return keys;
}

bool SaveStore::Set(std::string_view key, nlohmann::json value) {
    records_[std::string(key)] = std::move(value);
    return Save();
}

bool SaveStore::Remove(std::string_view key) {
    // Erasing an absent key does nothing, but the file is still written.
    records_.erase(std::string(key));
    return Save();
}

bool SaveStore::Save() { return file_.Save(records_); }

}  // namespace engine
