#pragma once
// Works through the candidates 0, 1, 2, ... on several threads and hands the results on in
// candidate order, so what a tool keeps never depends on which thread finished first.
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace tool {

// `work(index)` gives the Result of one candidate, on any of the threads; `take(Result&&)` gets
// them one at a time in candidate order and returns false once it wants no more. Candidates past
// the last one taken may have been worked on; their results are dropped. The first exception of
// either stops the work and is thrown again here.
template <class Result, class Work, class Take>
void InCandidateOrder(int threads, Work work, Take take) {
    std::mutex mutex;
    std::uint64_t next = 0;
    std::uint64_t taken = 0;
    std::map<std::uint64_t, Result> finished;  // ahead of a candidate still being worked on
    bool stop = false;
    std::exception_ptr failure;
    // Under the lock: passes on every result that no earlier candidate holds up.
    const auto handOn = [&] {
        for (auto it = finished.find(taken); !stop && it != finished.end(); it = finished.find(taken)) {
            stop = !take(std::move(it->second));
            finished.erase(it);
            ++taken;
        }
    };
    const auto run = [&] {
        for (;;) {
            std::uint64_t index = 0;
            {
                const std::lock_guard lock(mutex);
                if (stop) return;
                index = next++;
            }
            try {
                Result result = work(index);
                const std::lock_guard lock(mutex);
                finished.emplace(index, std::move(result));
                handOn();
            } catch (...) {
                const std::lock_guard lock(mutex);
                if (!failure) failure = std::current_exception();
                stop = true;
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int i = 1; i < threads; ++i) helpers.emplace_back(run);
        run();
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace tool
