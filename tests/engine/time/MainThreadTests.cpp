/*
 * Queues actions for the main thread and steps frames to see when they run. An action runs in a
 * frame once its delay in game time has passed, ordered by due time and then by posting. Posts may
 * come from another thread; their delay starts at the frame that first sees them. An action tied
 * to an owner is dropped if the owner is destroyed first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "TimeFixture.h"
#include "engine/time/MainThread.h"

namespace engine::testing {
namespace {

using MainThreadTest = TimeTest;

TEST_F(MainThreadTest, ActionsRunAtTheNextFrameInOrderOfDueTimeThenOfPosting) {
    auto& queue = MainThread::Get();
    queue.Post([&] { log.push_back("late"); }, 0.3f);
    queue.Post([&] { log.push_back("first"); });
    queue.Post([&] { log.push_back("early"); }, 0.1f);
    queue.Post([&] { log.push_back("second"); });
    EXPECT_TRUE(log.empty());
    // A frame of zero length still runs what has no delay, while the 0.1 and 0.3 s actions stay
    // queued.
    Step(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // Both delays run out in this one frame, and the earlier due time wins although "late" was
    // posted first.
    Step(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "early", "late"}));
    EXPECT_EQ(queue.PendingCount(), 0u);
}

TEST_F(MainThreadTest, DelayCountsGameTimeFromThePost) {
    MainThread::Get().Post([&] { log.push_back("due"); }, 0.3f);
    Steps(2, 0.1f);
    EXPECT_TRUE(log.empty());
    Step(0.1f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(MainThreadTest, ActionPostedByAnActionWaitsForTheNextFrame) {
    MainThread::Get().Post([&] {
        log.push_back("outer");
        // Were this run in the same frame, an action that keeps posting itself would never let the
        // frame end.
        MainThread::Get().Post([&] { log.push_back("inner"); });
    });
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(MainThreadTest, ActionOfADestroyedOwnerIsSkipped) {
    Probe* owner = MakeProbe();
    MainThread::Get().Post([&] { log.push_back("owner"); }, 0.2f, owner);
    MainThread::Get().Post([&] { log.push_back("free"); }, 0.2f);
    Destroy(owner->gameObject());
    Steps(3, 0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"free"}));
}

TEST_F(MainThreadTest, PostsFromAnotherThreadAllRunOnTheMainThreadInTheirOrder) {
    constexpr int posts = 2000;
    // Both vectors are touched only by the queued actions and by this thread after the join, so
    // they need no lock as long as actions run here.
    std::vector<int> seen;
    std::vector<std::thread::id> threads;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        for (int i = 0; i < posts; ++i)
            MainThread::Get().Post([&seen, &threads, i] {
                seen.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        done = true;
    });
    while (!done) Step(0.016f);
    worker.join();
    // Picks up posts made after the last frame in the loop took its share but before the flag was
    // seen.
    Step(0.016f);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(posts));
    for (int i = 0; i < posts; ++i) ASSERT_EQ(seen[i], i);
    for (auto id : threads) ASSERT_EQ(id, std::this_thread::get_id());
}

TEST_F(MainThreadTest, DelayOfAPostFromAnotherThreadCountsFromTheFrameThatSeesIt) {
    // The join ensures the post is queued before the first frame. That frame sees it at 0.1 s, so
    // it is due at 0.3 s; counted from the post it would already run at 0.2 s.
    std::thread([] { MainThread::Get().Post([] {}, 0.2f); }).join();
    Step(0.1f);
    EXPECT_EQ(MainThread::Get().PendingCount(), 1u);
    Step(0.1f);
    EXPECT_EQ(MainThread::Get().PendingCount(), 1u);
    Step(0.1f);
    EXPECT_EQ(MainThread::Get().PendingCount(), 0u);
}

}  // namespace
}  // namespace engine::testing
