#pragma once
// Where the deal in progress is kept: the "current" record of the save store. A record that is
// refused is moved to "current-set-aside" with one log line, so it can still be looked at, and
// every other record stays as it is.
#include <optional>
#include <string_view>

#include "data/CurrentDeal.h"

namespace CurrentDealStore {

inline constexpr std::string_view Key = "current";
inline constexpr std::string_view SetAsideKey = "current-set-aside";

// The stored table when there is one that can be played.
[[nodiscard]] std::optional<CurrentDeal> Load();
[[nodiscard]] bool Has();
// Written at once, atomically.
void Save(const CurrentDeal& deal);
// After a win, or when a new deal takes the table's place.
void Clear();

}  // namespace CurrentDealStore
