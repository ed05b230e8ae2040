// How long the frame loop may sleep: until the earliest timer, queued action or timed routine
// wait, and not at all while a tween runs. A sleep past any of them would run it late.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/FrameStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/MainThread.h"
#include "engine/time/Routine.h"
#include "engine/time/Timers.h"
#include "engine/time/TweenShortcuts.h"

namespace engine {
namespace {

Routine Sleeper(float seconds) { co_await WaitForSeconds{seconds}; }
Routine FrameWaiter() { co_await WaitFrames{3}; }
Routine ConditionWaiter() { co_await WaitUntil{[] { return false; }}; }

struct Case {
    std::string name;
    std::function<void(Component* host)> schedule;
    double expected;  // seconds after one frame of 0.5 s
};

class NextWorkTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { ResetEngine(); }
    void TearDown() override { ResetEngine(); }
};

constexpr double Never = INFINITY;

const std::vector<Case> Cases = {
    {"Nothing", [](Component*) {}, Never},
    {"Timer", [](Component* host) { Invoke(host, "later", 2.0f, [] {}); }, 1.5},
    {"EarliestOfTwoTimers", [](Component* host) {
         Invoke(host, "later", 3.0f, [] {});
         InvokeRepeating(host, "tick", 1.0f, 5.0f, [] {});
     }, 0.5},
    {"RepeatingTimerAfterItsFirstRun", [](Component* host) { InvokeRepeating(host, "tick", 0.25f, 1.0f, [] {}); }, 0.75},
    {"CancelledTimer", [](Component* host) {
         Invoke(host, "later", 2.0f, [] {});
         CancelInvoke(host);
     }, Never},
    {"QueuedAction", [](Component* host) { MainThread::Get().Post([] {}, 1.25f, host); }, 0.75},
    {"TimedRoutineWait", [](Component* host) { Routines::Get().Start(host, Sleeper(0.8f)); }, 0.3},
    {"RoutineWaitingFrames", [](Component* host) { Routines::Get().Start(host, FrameWaiter()); }, 0},
    // A condition is checked when the loop wakes anyway: it has no time of its own.
    {"RoutineWaitingACondition", [](Component* host) { Routines::Get().Start(host, ConditionWaiter()); }, Never},
    {"RunningTween", [](Component* host) { DOScale(host->transform(), 2.0f, 3.0f); }, 0},
    {"TweenAndTimer", [](Component* host) {
         DOScale(host->transform(), 2.0f, 0.1f);
         Invoke(host, "later", 2.0f, [] {});
     }, 1.5},
};

TEST_P(NextWorkTest, SleepsUntilTheEarliestScheduledWork) {
    Component* host = Scene::Get().Create("host")->AddComponent<Component>();
    GetParam().schedule(host);
    // The tween of 0.1 s ends within the frame; the others are measured from its end.
    Step(0.5f);
    if (std::isinf(GetParam().expected))
        EXPECT_TRUE(std::isinf(SecondsToNextWork())) << SecondsToNextWork();
    else
        EXPECT_NEAR(SecondsToNextWork(), GetParam().expected, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Schedules, NextWorkTest, ::testing::ValuesIn(Cases),
                         [](const auto& testCase) { return testCase.param.name; });

TEST(NextWork, WorkOfADestroyedHostIsNotWaitedFor) {
    ResetEngine();
    GameObject* object = Scene::Get().Create("host");
    Component* host = object->AddComponent<Component>();
    Invoke(host, "later", 2.0f, [] {});
    Routines::Get().Start(host, Sleeper(1.0f));
    Destroy(object);
    Step(0.1f);
    EXPECT_TRUE(std::isinf(SecondsToNextWork())) << SecondsToNextWork();
    ResetEngine();
}

}  // namespace
}  // namespace engine
