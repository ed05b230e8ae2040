/*
 * Drives coroutines one frame at a time and checks when they run, wait, stop and let go of what
 * they hold. The tests start routine bodies from the fixture on a Probe, advance frames with Step
 * or Steps, and then look at the shared log, the routine count or the captured engine log.
 * Starting a routine runs its body up to the first wait, so those entries are in the log before
 * any step is taken.
 */
#include <gtest/gtest.h>

#include "TimeFixture.h"
#include "engine/io/Clock.h"
#include "engine/io/Web.h"
#include "engine/time/Routine.h"
#include "support/Required.h"

namespace engine::testing {
namespace {

class RoutineTest : public TimeTest {
protected:
    Routine Loading() {
        log.push_back("begin");
        co_await WaitForSeconds{0.1f};
        log.push_back("after 0.1 at frame " + std::to_string(Clock::Get().frameCount()));
        co_await NextFrame{};
        log.push_back("next frame " + std::to_string(Clock::Get().frameCount()));
        co_await WaitFrames{2};
        log.push_back("two frames " + std::to_string(Clock::Get().frameCount()));
    }
    // Coroutines take what they use as parameters: a capturing lambda would die before them.
    Routine WaitForBoth(const bool& ready, std::shared_ptr<WebRequest> request) {
        // The predicate reads the caller's bool through the reference parameter, so that variable
        // must outlive the routine.
        co_await WaitUntil{[&ready] { return ready; }};
        log.push_back("ready");
        co_await WaitForRequest{request};
        log.push_back("response");
    }
    Routine StopOwnHost(Probe* host) {
        co_await NextFrame{};
        // Stopping does not cut off a body that is running: it goes on to its next co_await and is
        // not resumed from there.
        StopAllCoroutines(host);
        log.push_back("rest of this step");
        co_await NextFrame{};
        log.push_back("never");
    }
    // The body never reads held. Its copy lives in the coroutine's frame, so the pointer's use
    // count tells whether that frame was destroyed.
    Routine Holding(std::shared_ptr<int> held) {
        for (;;) {
            log.push_back("tick");
            co_await WaitForSeconds{0.1f};
        }
    }
    static Routine Throwing() {
        // The wait moves the throw into a later step, outside the StartCoroutine call.
        co_await NextFrame{};
        throw std::out_of_range("no such card");
    }
    // The name is taken by value so that the coroutine's frame owns it; the callers pass
    // temporaries.
    Routine Forever(std::string name) {
        for (;;) {
            log.push_back(name);
            co_await NextFrame{};
        }
    }
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenResumesWhenEachWaitEnds) {
    Probe* host = MakeProbe();
    const RoutineId id = StartCoroutine(host, Loading());
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    // Steps of 0.05 end the 0.1 wait at frame 2, NextFrame at 3 and WaitFrames{2} at 5. The sixth
    // step is spare, and by then the routine must be gone.
    Steps(6, 0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "after 0.1 at frame 2", "next frame 3", "two frames 5"}));
    EXPECT_FALSE(Routines::Get().IsRunning(id));
    EXPECT_EQ(Routines::Get().Count(), 0u);
}

TEST_F(RoutineTest, WaitsForAPredicateAndForAWebRequest) {
    Probe* host = MakeProbe();
    bool ready = false;
    auto request = std::make_shared<WebRequest>("http://example.invalid/");
    StartCoroutine(host, WaitForBoth(ready, request));
    Steps(3, 0.1f);
    EXPECT_TRUE(log.empty());
    ready = true;
    Step(0.1f);
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"ready"}));
    request->isDone = true;
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"ready", "response"}));
    // Waits that owned their request were destroyed twice when awaited as temporaries, letting
    // the request go once too often; the routine has ended, so only this test holds it now.
    EXPECT_EQ(request.use_count(), 1);
}

TEST_F(RoutineTest, AWaitingRoutineKeepsItsRequestUntilItResumes) {
    Probe* host = MakeProbe();
    const bool ready = true;
    auto request = std::make_shared<WebRequest>("http://example.invalid/");
    StartCoroutine(host, WaitForBoth(ready, request));
    const std::weak_ptr<WebRequest> watched = request;
    // From here the routine's own copy is what keeps the request alive, and the weak pointer
    // watches it without adding an owner.
    request.reset();
    Step(0.1f);
    ASSERT_FALSE(watched.expired());
    Required(watched.lock().get(), "the routine's request").isDone = true;
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"ready", "response"}));
    EXPECT_TRUE(watched.expired());
}

TEST_F(RoutineTest, StopOneOrAllOfAHost) {
    Probe* host = MakeProbe();
    Probe* other = MakeProbe("other");
    const RoutineId a = StartCoroutine(host, Forever("a"));
    StartCoroutine(host, Forever("b"));
    StartCoroutine(other, Forever("c"));
    // Each body logged its name once when started, so the log is emptied to count resumed frames
    // only.
    log.clear();
    StopCoroutine(a);
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "c"}));
    StopAllCoroutines(host);
    log.clear();
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"c"}));
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    Probe* host = MakeProbe();
    StartCoroutine(host, StopOwnHost(host));
    Steps(3, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"rest of this step"}));
}

TEST_F(RoutineTest, RoutineDiesWithItsHostAndItsLocalsAreReleased) {
    Probe* host = MakeProbe();
    auto witness = std::make_shared<int>(1);
    StartCoroutine(host, Holding(witness));
    Destroy(host->gameObject());
    Step(0.1f);  // the host goes at the end of this frame, after routines ran
    log.clear();
    Steps(3, 0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithALogLine) {
    LogCapture captured;
    Probe* host = MakeProbe();
    StartCoroutine(host, Throwing());
    // One step resumes the body into its throw; the other would bring a second log line if the
    // routine were still scheduled.
    Steps(2, 0.1f);
    ASSERT_EQ(captured.lines.size(), 1u);
    EXPECT_NE(captured.lines[0].text.find("no such card"), std::string::npos);
    EXPECT_EQ(Routines::Get().Count(), 0u);
}

TEST_F(RoutineTest, StartWithoutAHostIsRefused) {
    LogCapture captured;
    // The coroutine object exists before the call is refused, yet its body must not have begun,
    // which the empty log shows. Id 0 means nothing was started.
    EXPECT_EQ(StartCoroutine(nullptr, Forever("x")), 0u);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(captured.lines.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
