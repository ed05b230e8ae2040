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

// The length of a sleep is checked on its own: how long a sleep really lasts on a busy machine
// has no upper bound a test could rely on.
TEST(FramePacerIdleWait, LastsUntilTheGameHasWorkButNoLongerThanTheLongestIdle) {
    struct Case {
        double sinceLastFrame;
        double idleFor;
        int expectedMs;
    };
    const Case cases[] = {
        {0, 0.1, 100},     // work due before the longest idle: woken for it
        {0, 10, 200},      // work far off: the longest idle
        {0.05, 0.1, 50},   // part of the wait already spent in the frame
        {0.3, 10, 0},      // a frame that took longer than the longest idle: no sleep at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::FramePacer::IdleWaitMs(c.sinceLastFrame, c.idleFor), c.expectedMs)
            << c.sinceLastFrame << " s after a frame, work in " << c.idleFor << " s";
    }
}

TEST_F(FramePacerTest, AnIdleSleepWithNoInputWaitsForTheGamesWork) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // SDL counts the wait in whole milliseconds.
    EXPECT_GE(pacer_.NextFrame(60, 0.1), 0.1f - 0.005f);
    EXPECT_GE(pacer_.NextFrame(60, 10), static_cast<float>(app::FramePacer::LongestIdle) - 0.005f);
}

TEST_F(FramePacerTest, WorkDueWithinAFrameKeepsTheFrameRate) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pacer_.NextFrame(30);
    const float frame = pacer_.NextFrame(30, 0.01);
    EXPECT_GE(frame, 1.0f / 30 - 0.002f);
    EXPECT_LT(frame, 0.1f);
}

}  // namespace
