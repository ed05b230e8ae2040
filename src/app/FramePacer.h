#pragma once
// Holds the window's frames to the rate the game asks for (Clock::targetFrameRate) and measures
// the real time each frame took, which the frame step then gets as dt.
#include <cstdint>

namespace app {

class FramePacer {
public:
    FramePacer();
    // Sleeps until 1 / targetFrameRate seconds have passed since the last call (a rate of 0 or
    // less means the usual 60, not as fast as possible), then returns the seconds since the last
    // call. A long stall (the window
    // being dragged, a debugger) counts as at most a quarter of a second, so animations do not
    // jump to their ends.
    float NextFrame(int targetFrameRate);

private:
    [[nodiscard]] double Now() const;

    double lastFrame_;
};

}  // namespace app
