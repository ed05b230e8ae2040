#pragma once
// What the configuration tables must hold beyond their shape, checked as they load: a fault
// that would otherwise surface in the middle of a deal is refused at start-up, the ConfigError
// naming the table, the row and the field.
#include <cstddef>
#include <string_view>
#include <vector>

#include "deal/ConfigRecords.h"

// At least `least` rows: every lookup needs one (the modulo ones would divide by zero).
template <typename T>
void RequireRows(const std::vector<T>& rows, std::string_view path, std::size_t least = 1);
// Every deal code decodes, and no two rows share an ID (the second would hide the first).
void CheckDeals(const std::vector<ConfCardData>& deals, std::string_view path);
// Every layout deals each of the 52 cards exactly once across its zones.
void CheckLayouts(const std::vector<StageConfigItem>& items, std::string_view path);
