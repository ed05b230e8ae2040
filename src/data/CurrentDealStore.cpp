/*
 * Keeps the deal in progress under one key of the save store. Save wraps the fields with the type
 * name that CurrentDeal::Read asks for, and Load returns only a table that passed its checks.
 */
#include "data/CurrentDealStore.h"

#include <nlohmann/json.hpp>

#include "engine/io/Log.h"
#include "engine/io/SaveStore.h"

namespace CurrentDealStore {

std::optional<CurrentDeal> Load() {
    engine::SaveStore& store = engine::SaveStore::Instance();
    const auto stored = store.Get(Key);
    if (!stored) return std::nullopt;
    CurrentDeal::Loaded loaded = CurrentDeal::Read(*stored);
    if (auto* deal = std::get_if<CurrentDeal>(&loaded)) return std::move(*deal);
    engine::Log::Warn("the saved deal in progress is refused (" + std::get<std::string>(loaded) + "); set aside as \"" +
                      std::string(SetAsideKey) + "\", a fresh deal follows");
    // The copy is written before the original is removed, so a stop between the two steps does not
    // lose the record.
    store.Set(SetAsideKey, *stored);
    store.Remove(Key);
    return std::nullopt;
}

// Tells only that a record exists; Load may still refuse it.
bool Has() { return engine::SaveStore::Instance().Has(Key); }

void Save(const CurrentDeal& deal) {
    nlohmann::json fields;
    to_json(fields, deal);
    engine::SaveStore::Instance().Set(Key, {{"type", CurrentDeal::TypeName}, {"fields", std::move(fields)}});
}

void Clear() {
    if (engine::SaveStore::Instance().Has(Key)) engine::SaveStore::Instance().Remove(Key);
}

}  // namespace CurrentDealStore
