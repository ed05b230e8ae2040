/*
 * Schedules named callbacks on components and checks when they fire, how they are cancelled and
 * what happens when the component is destroyed. Timers are found by component together with name,
 * so the tests reuse a name on one component and across two. Callbacks append to the shared log or
 * raise a counter as Step advances the time.
 */
#include <gtest/gtest.h>

#include "TimeFixture.h"
#include "engine/time/Timers.h"

namespace engine::testing {
namespace {

using TimersTest = TimeTest;

TEST_F(TimersTest, SchedulesOfOneNameAddUpAndRunInDueOrder) {
    Probe* probe = MakeProbe();
    // The later one is scheduled first, so the log shows that the due time decides the order.
    // Timers due together, here deal 1 and other, run in the order of their scheduling.
    Invoke(probe, "Deal", 0.2f, [&] { log.push_back("deal 2"); });
    Invoke(probe, "Deal", 0.1f, [&] { log.push_back("deal 1"); });
    Invoke(probe, "Other", 0.1f, [&] { log.push_back("other"); });
    EXPECT_TRUE(IsInvoking(probe, "Deal"));
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"deal 1", "other"}));
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"deal 1", "other", "deal 2"}));
    EXPECT_FALSE(IsInvoking(probe));
}

TEST_F(TimersTest, CancelByNameLeavesTheOtherNamesAndComponents) {
    Probe* probe = MakeProbe();
    Probe* other = MakeProbe("other");
    Invoke(probe, "Deal", 0.1f, [&] { log.push_back("deal a"); });
    Invoke(probe, "Deal", 0.2f, [&] { log.push_back("deal b"); });
    Invoke(probe, "Hint", 0.1f, [&] { log.push_back("hint"); });
    Invoke(other, "Deal", 0.1f, [&] { log.push_back("other deal"); });
    CancelInvoke(probe, "Deal");
    EXPECT_FALSE(IsInvoking(probe, "Deal"));
    EXPECT_TRUE(IsInvoking(probe, "Hint"));
    Steps(3, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"hint", "other deal"}));
}

TEST_F(TimersTest, CancelAllOfAComponent) {
    Probe* probe = MakeProbe();
    Invoke(probe, "A", 0.1f, [&] { log.push_back("a"); });
    InvokeRepeating(probe, "B", 0, 0.1f, [&] { log.push_back("b"); });
    CancelInvoke(probe);
    Steps(3, 0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Timers::Get().Count(), 0u);
}

TEST_F(TimersTest, RepeatingTimerRunsEveryIntervalAndCatchesUpInALongFrame) {
    Probe* probe = MakeProbe();
    int runs = 0;
    InvokeRepeating(probe, "Tick", 0.5f, 0.25f, [&] { ++runs; });
    Step(0.4f);
    EXPECT_EQ(runs, 0);
    // The first run comes after the initial delay of 0.5, not after the interval of 0.25.
    Step(0.1f);
    EXPECT_EQ(runs, 1);
    Step(1.0f);  // 0.75, 1.0, 1.25, 1.5
    EXPECT_EQ(runs, 5);
    CancelInvoke(probe, "Tick");
    Step(1.0f);
    EXPECT_EQ(runs, 5);
}

TEST_F(TimersTest, TimerScheduledByATimerWaitsForTheNextFrame) {
    Probe* probe = MakeProbe();
    // Both delays are 0, so without the rule of waiting a frame the inner timer would already run
    // in the first step.
    Invoke(probe, "Outer", 0, [&] {
        log.push_back("outer");
        Invoke(probe, "Inner", 0, [&] { log.push_back("inner"); });
    });
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(TimersTest, DestroyedComponentIsNeverCalledBack) {
    Probe* probe = MakeProbe();
    Invoke(probe, "Later", 0.2f, [&] { log.push_back("called"); });
    InvokeRepeating(probe, "Tick", 0, 0.05f, [&] { log.push_back("tick"); });
    Step(0.0f);
    Destroy(probe);
    Step(0.0f);  // the destroy takes effect at the end of this frame
    // Drops ticks logged while the component was still alive. The steps that follow pass the 0.2
    // at which Later was due.
    log.clear();
    Steps(5, 0.1f);
    EXPECT_TRUE(log.empty());
    // The timers must be removed, not merely skipped when due.
    EXPECT_EQ(Timers::Get().Count(), 0u);
}

}  // namespace
}  // namespace engine::testing
