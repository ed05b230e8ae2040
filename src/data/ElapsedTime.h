#pragma once
// The elapsed-time rule shared by the welcome page, the first win of the day and the roulette's
// daily reset: whole days of the span above 1, or exactly 1 with an hours part above 0, i.e. at
// least 25 hours. A stored time in the future never satisfies it.
#include <cstdint>

#include "engine/io/Clock.h"

inline constexpr engine::Ticks TicksPerHour = 3600 * engine::TicksPerSecond;
inline constexpr engine::Ticks TicksPerDay = 24 * TicksPerHour;

// Whole days of a span, truncated toward zero.
[[nodiscard]] inline std::int64_t WholeDays(engine::Ticks span) { return span / TicksPerDay; }

[[nodiscard]] inline bool DayAndHourPassed(engine::Ticks since, engine::Ticks now) {
    const engine::Ticks span = now - since;
    const std::int64_t days = WholeDays(span);
    const std::int64_t hours = (span % TicksPerDay) / TicksPerHour;
    return days > 1 || (days == 1 && hours > 0);
}
