#include "deal/DailyDeal.h"

#include <cstdio>
#include <stdexcept>

#include "deal/Configs.h"
#include "engine/io/Clock.h"

namespace DailyDeal {
namespace {

// Consecutive days walk the table in steps of this prime, so neighbouring days get deals of
// unrelated difficulty (the table is sorted by it) and every deal comes round before any repeats
// while the table's length is no multiple of it.
constexpr long long DayStride = 487;

long long DayNumber(const std::string& date) {
    int year = 0, month = 0, day = 0;
    char end = 0;
    if (date.size() != 10 || std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &end) != 3 || month < 1 ||
        month > 12 || day < 1 || day > 31)
        throw std::invalid_argument("'" + date + "' is not a date (YYYY-MM-DD)");
    return engine::MakeTicks(year, month, day) / (engine::TicksPerSecond * 86400);
}

}  // namespace

std::string Today() {
    const engine::CivilTime now = engine::ToCivil(engine::Clock::Get().Now());
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.year, now.month, now.day);
    return text;
}

const ConfCardData& ForDate(const std::string& date) {
    const auto& deals = Configs::Instance().CardDataList;
    if (deals.empty()) throw std::out_of_range("the deal table is empty");
    const auto count = static_cast<long long>(deals.size());
    return deals.at(static_cast<std::size_t>((DayNumber(date) * DayStride) % count));
}

}  // namespace DailyDeal
