/*
 * Waits between frames and measures them with SDL's performance counter, both against lastFrame_,
 * the moment the previous wait ended.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace app {
namespace {

constexpr double LongestFrame = 0.25;
constexpr int DefaultFrameRate = 60;

}  // namespace

FramePacer::FramePacer() : lastFrame_(Now()) {}

double FramePacer::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// With 0.05 s gone and work 1 s off, the wait is (0.2 - 0.05) * 1000 = 150 ms; a negative result
// becomes 0.
int FramePacer::IdleWaitMs(double sinceLastFrame, double idleFor) {
    // Rounded, not cut: a cut wait woke a millisecond before the work it waits for.
    return std::max(0, static_cast<int>(std::lround((std::min(idleFor, LongestIdle) - sinceLastFrame) * 1000)));
}

float FramePacer::NextFrame(int targetFrameRate, double idleFor) {
    const double frame = 1.0 / (targetFrameRate > 0 ? targetFrameRate : DefaultFrameRate);
    if (idleFor > frame) {
        // The null event pointer leaves the event that ends the sleep in the queue for the window
        // to handle.
        SDL_WaitEventTimeout(nullptr, IdleWaitMs(Now() - lastFrame_, idleFor));
    } else {
        while (Now() < lastFrame_ + frame) SDL_Delay(1);
    }
    const double now = Now();
    const double elapsed = std::min(now - lastFrame_, LongestFrame);
    lastFrame_ = now;
    return static_cast<float>(elapsed);
}

}  // namespace app
