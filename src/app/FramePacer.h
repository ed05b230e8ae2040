#pragma once
// Holds the window's frames to the rate the game asks for (Clock::targetFrameRate) and measures
// the real time each frame took, which the frame step then gets as dt. While nothing moves it
// sleeps until input arrives or the game has work, instead of stepping frames nobody sees.
#include <cstdint>

namespace app {

class FramePacer {
public:
    // Seconds of an idle sleep at most: shorter than the longest frame, so a frame after it still
    // gets all the time that passed, and often enough for what the game checks on its own.
    static constexpr double LongestIdle = 0.2;

    FramePacer();
    // Sleeps until 1 / targetFrameRate seconds have passed since the last call (a rate of 0 or
    // less means the usual 60, not as fast as possible), then returns the seconds since the last
    // call. With `idleFor` longer than a frame (nothing moves, the next work is that far off), it
    // sleeps instead until an event arrives or min(idleFor, LongestIdle) have passed. A long
    // stall (the window being dragged, a debugger) counts as at most a quarter of a second, so
    // animations do not jump to their ends.
    float NextFrame(int targetFrameRate, double idleFor = 0);

    // Milliseconds an idle sleep waits for input, `sinceLastFrame` seconds after the last frame
    // ended, when the game's next work is `idleFor` seconds after it: never past LongestIdle.
    [[nodiscard]] static int IdleWaitMs(double sinceLastFrame, double idleFor);

private:
    [[nodiscard]] double Now() const;

    double lastFrame_;
};

}  // namespace app
