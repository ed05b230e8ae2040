#pragma once
// Asks the solver about one position at a time on a thread of its own, so that no frame waits
// for a search: a newer question cancels the one in progress, and only the newest answer counts.
// The thread starts with the first question and ends with the worker.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "deal/solver/AutoSolve.h"

class SolveWorker {
public:
    SolveWorker() = default;
    ~SolveWorker();
    SolveWorker(const SolveWorker&) = delete;
    SolveWorker& operator=(const SolveWorker&) = delete;

    // Whether this build can run a search beside the frame (a browser build without threads cannot).
    [[nodiscard]] static bool Available();

    // Replaces any question not answered yet. The limits' own stop flag is not used: the worker
    // stops the search with its own.
    void Ask(PlayPiles piles, SolveLimits limits);
    // Forgets the question in progress; Answer() stays empty until the next one is answered.
    void Cancel();
    // The verdict on the newest question once it is in. A position the solver refuses as
    // impossible is answered TERMINATED.
    [[nodiscard]] std::optional<Result::Type> Answer() const;
    // Blocks until the newest question is answered, for runs on a clock stepped by hand; at once
    // when nothing is asked.
    void Wait();

private:
    struct Question {
        PlayPiles piles;
        SolveLimits limits;
        std::uint64_t number = 0;
    };

    void Run();
    void Store(std::uint64_t number, Result::Type verdict);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable answered_;
    std::optional<Question> next_;
    std::uint64_t asked_ = 0;
    std::uint64_t answeredNumber_ = 0;
    // Set to stop the search in progress: a newer question, a cancel or the end of the worker.
    std::atomic<bool> stop_{false};
    bool running_ = false;
    bool quit_ = false;
    Result::Type answer_ = Result::Type::TIMEOUT;
    std::thread thread_;
};
