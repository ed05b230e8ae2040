/*
 * Serves game, real and wall time, and converts between dates and ticks. Advance adds each frame's
 * step to the game time; in manual mode real time and Now follow from that sum, while in real mode
 * they come from the system clocks.
 */
#include "engine/io/Clock.h"

#include <chrono>
#include <cstdint>
#include <ctime>

namespace engine {
namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
long DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, so a leap day comes last; January and February belong to the
    // year before.
    y -= m <= 2;
    // Rounds down for negative years too: -1 falls in era -1, not 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 584388 + 135080 - 719468
    // gives 0.
    return era * 146097 + doe - 719468;
}

constexpr long DaysFromYearOneToEpoch = 719162;

Ticks RealLocalNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // localtime_r stops at whole seconds, so the fraction is added apart, at ten ticks a
    // microsecond.
    const auto sub = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
    return MakeTicks(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec) +
           sub * 10;
}

}  // namespace

Clock& Clock::Get() {
    static Clock clock;
    return clock;
}

void Clock::SetMode(Mode mode) {
    mode_ = mode;
    // Real time counts from the last SetMode, even when the mode stays the same.
    realStart_ = SteadySeconds();
}

void Clock::Advance(float dt) {
    deltaTime_ = dt;
    time_ += dt;
    ++frameCount_;
}

double Clock::RealtimeSinceStartup() const {
    return mode_ == Mode::Manual ? time_ : SteadySeconds() - realStart_;
}

Ticks Clock::Now() const {
    if (mode_ == Mode::Real) return RealLocalNow();
    // Only time stepped since SetNow counts: set at 10 s and read at 12.5 s, it adds 25,000,000
    // ticks.
    return manualNow_ + static_cast<Ticks>((time_ - nowBaseTime_) * TicksPerSecond);
}

void Clock::SetNow(Ticks now) {
    manualNow_ = now;
    nowBaseTime_ = time_;
}

void Clock::Reset() {
    const Mode mode = mode_;
    *this = Clock{};
    // Stamps the start again, which the fresh Clock left at 0.
    SetMode(mode);
}

Ticks ManualStartNow() { return MakeTicks(2026, 1, 1, 12); }

Ticks MakeTicks(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DaysFromCivil(year, month, day) + DaysFromYearOneToEpoch;
    return (((static_cast<Ticks>(days) * 24 + hour) * 60 + minute) * 60 + second) * TicksPerSecond;
}

// Seconds since year one pass 2^31 in 68 years: a 32-bit long (the browser build's) turned
// today into a date of a negative year.
CivilTime ToCivil(Ticks ticks) {
    std::int64_t seconds = static_cast<std::int64_t>(ticks / TicksPerSecond);
    std::int64_t z = seconds / 86400 - DaysFromYearOneToEpoch + 719468;
    const std::int64_t secOfDay = seconds % 86400;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing: day 1460, the leap day ending the fourth year,
    // gives 1459 / 365 = 3, not 4.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts from March, so 10 and 11 are January and February, and the next line moves them
    // into the following year.
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
    return {y, m, d, static_cast<int>(secOfDay / 3600), static_cast<int>(secOfDay / 60 % 60),
            static_cast<int>(secOfDay % 60)};
}

}  // namespace engine
