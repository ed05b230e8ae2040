// The tools' way of working through candidates on several threads: whatever order the threads
// finish in, the results are taken in candidate order, and the work stops where the taker does.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "InCandidateOrder.h"

namespace {

// Candidate 0 is held back until `overtakers` later candidates have finished (or a second has
// passed, so that a fault fails the test instead of hanging it), so on more than one thread the
// results arrive out of order.
struct HeldBackFirst {
    int overtakers;
    std::atomic<int> finishedLater{0};

    std::uint64_t operator()(std::uint64_t index) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        if (index == 0)
            while (finishedLater.load() < overtakers && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
        else
            ++finishedLater;
        return index;
    }
};

TEST(InCandidateOrder, TakesTheFirstResultsInCandidateOrderWhateverFinishesFirst) {
    struct Case {
        int threads;
        int overtakers;  // later candidates finished before candidate 0
    };
    for (const Case c : {Case{1, 0}, Case{3, 4}, Case{6, 8}}) {
        HeldBackFirst work{c.overtakers};
        std::vector<std::uint64_t> taken;
        tool::InCandidateOrder<std::uint64_t>(c.threads, std::ref(work), [&](std::uint64_t index) {
            taken.push_back(index);
            return taken.size() < 10;
        });
        EXPECT_EQ(taken, (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << c.threads << " threads";
    }
}

TEST(InCandidateOrder, AFailingCandidateStopsTheWorkAndIsThrownAgain) {
    for (const int threads : {1, 3}) {
        std::vector<std::uint64_t> taken;
        const auto work = [](std::uint64_t index) {
            if (index == 5) throw std::runtime_error("candidate 5 failed");
            return index;
        };
        try {
            tool::InCandidateOrder<std::uint64_t>(threads, work, [&](std::uint64_t index) {
                taken.push_back(index);
                return true;
            });
            ADD_FAILURE() << threads << " threads: the failure was swallowed";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "candidate 5 failed");
        }
        // Nothing at or past the failed candidate is taken, and what was taken came in order.
        ASSERT_LE(taken.size(), 5u) << threads << " threads";
        for (std::size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(taken[i], i) << threads << " threads";
    }
}

}  // namespace
