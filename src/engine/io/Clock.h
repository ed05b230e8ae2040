#pragma once
// The engine clock: game time, frame time and frame count advanced by the frame step, real time
// since start-up, and the local wall clock. A manual clock (the default, and what tests and the
// headless driver use) derives real time from the frames stepped and reads "now" from a value
// the caller sets; a real clock reads the system clocks.
#include <cstdint>

namespace engine {

// Ticks are 100 ns units since 0001-01-01 00:00:00 of the local wall clock.
using Ticks = std::int64_t;
inline constexpr Ticks TicksPerSecond = 10'000'000;

// Frame times add up in float steps, so game time lands a hair beside a due time; whatever is due
// within this many seconds of now is due.
inline constexpr double DueSlack = 1e-5;

// Where the manual wall clock starts: a fixed noon in 2026, so that stored dates read as real ones.
[[nodiscard]] Ticks ManualStartNow();

class Clock {
public:
    enum class Mode { Manual, Real };

    static Clock& Get();

    void SetMode(Mode mode);
    [[nodiscard]] Mode GetMode() const { return mode_; }

    // Called once a frame by the frame step.
    void Advance(float dt);

    [[nodiscard]] float deltaTime() const { return deltaTime_; }
    [[nodiscard]] long frameCount() const { return frameCount_; }
    // Seconds of game time stepped so far.
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] double RealtimeSinceStartup() const;
    // The local wall clock. On the manual clock it is the value set with SetNow plus the game
    // time stepped since.
    [[nodiscard]] Ticks Now() const;
    void SetNow(Ticks now);

    // The frame rate the game asks the front end for.
    int targetFrameRate = 60;

    void Reset();

private:
    Mode mode_ = Mode::Manual;
    float deltaTime_ = 0;
    long frameCount_ = 0;
    double time_ = 0;
    double nowBaseTime_ = 0;
    Ticks manualNow_ = ManualStartNow();
    double realStart_ = 0;
};

// Converts a civil local date and time to ticks, and back (days since 0001-01-01 proleptic
// Gregorian).
[[nodiscard]] Ticks MakeTicks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
struct CivilTime {
    int year, month, day, hour, minute, second;
};
[[nodiscard]] CivilTime ToCivil(Ticks ticks);

}  // namespace engine
