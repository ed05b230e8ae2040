#pragma once
// The day's deal: one proven deal of the shipped table for each local date, the same for every
// player and every save on that date, whatever else they have played.
#include <string>

#include "deal/ConfigRecords.h"

namespace DailyDeal {

// "YYYY-MM-DD" of the local wall clock now.
[[nodiscard]] std::string Today();
// The deal for a date written "YYYY-MM-DD"; std::invalid_argument for any other text, and
// std::out_of_range when the table holds no deal.
[[nodiscard]] const ConfCardData& ForDate(const std::string& date);

}  // namespace DailyDeal
