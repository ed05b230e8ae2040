#include "app/FramePacer.h"

#include <algorithm>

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

float FramePacer::NextFrame(int targetFrameRate, double idleFor) {
    const double frame = 1.0 / (targetFrameRate > 0 ? targetFrameRate : DefaultFrameRate);
    if (idleFor > frame) {
        const double wake = lastFrame_ + std::min(idleFor, LongestIdle);
        SDL_WaitEventTimeout(nullptr, std::max(0, static_cast<int>((wake - Now()) * 1000)));
    } else {
        while (Now() < lastFrame_ + frame) SDL_Delay(1);
    }
    const double now = Now();
    const double elapsed = std::min(now - lastFrame_, LongestFrame);
    lastFrame_ = now;
    return static_cast<float>(elapsed);
}

}  // namespace app
