// While nothing moves the loop sleeps, but input wakes it at once, and a sleep never outlasts the
// time the game asked for (nor the longest idle sleep, past which frame times would be cut short).
#include <gtest/gtest.h>

#include "DemoScene.h"
#include "app/FramePacer.h"
#include "app/SdlLibraries.h"

namespace {

class FramePacerTest : public ::testing::Test {
protected:
    app::SdlLibraries libraries_{apptest::OffscreenVideo()};
    app::FramePacer pacer_;
};

TEST_F(FramePacerTest, AnIdleSleepEndsWhenInputArrives) {
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    SDL_PushEvent(&touch);
    // Ten seconds of nothing to do, cut short by the touch.
    EXPECT_LT(pacer_.NextFrame(60, 10), app::FramePacer::LongestIdle / 2);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(FramePacerTest, AnIdleSleepLastsUntilTheGameHasWorkButNoLongerThanTheLongestIdle) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const float untilWork = pacer_.NextFrame(60, 0.1);
    EXPECT_GE(untilWork, 0.1f - 0.002f);
    EXPECT_LT(untilWork, app::FramePacer::LongestIdle);
    EXPECT_GE(pacer_.NextFrame(60, 10), static_cast<float>(app::FramePacer::LongestIdle) - 0.002f);
}

TEST_F(FramePacerTest, WorkDueWithinAFrameKeepsTheFrameRate) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pacer_.NextFrame(30);
    const float frame = pacer_.NextFrame(30, 0.01);
    EXPECT_GE(frame, 1.0f / 30 - 0.002f);
    EXPECT_LT(frame, 0.1f);
}

}  // namespace
