/*
 * Solves one position at a time on a background thread, where a newer question replaces the one
 * waiting or being solved. Ask and Cancel raise the question number and the stop flag under the
 * mutex; Run solves outside it, and Store drops a verdict whose number is no longer current.
 */
#include "deal/solver/SolveWorker.h"

#include <stdexcept>
#include <utility>

SolveWorker::~SolveWorker() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        stop_ = true;
    }
    wake_.notify_all();
    // Joined with the mutex released, since Run must take it to store its verdict and see `quit_`.
    if (thread_.joinable()) thread_.join();
}

bool SolveWorker::Available() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    return true;
#endif
}

void SolveWorker::Ask(PlayPiles piles, SolveLimits limits) {
    {
        const std::lock_guard lock(mutex_);
        next_ = Question{std::move(piles), limits, ++asked_};
        stop_ = true;
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void SolveWorker::Cancel() {
    {
        const std::lock_guard lock(mutex_);
        next_.reset();
        // Disowns a solve under way: if it is number 3, `asked_` becomes 4 and Store drops its
        // verdict.
        ++asked_;
        stop_ = true;
    }
    answered_.notify_all();
}

std::optional<Result::Type> SolveWorker::Answer() const {
    const std::lock_guard lock(mutex_);
    if (answeredNumber_ != asked_) return std::nullopt;
    return answer_;
}

void SolveWorker::Wait() {
    std::unique_lock lock(mutex_);
    // After a Cancel no answer will match, so an idle thread ends the wait too.
    answered_.wait(lock, [this] { return answeredNumber_ == asked_ || (!next_ && !running_); });
}

void SolveWorker::Run() {
    for (;;) {
        Question question;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || next_.has_value(); });
            if (quit_) return;
            question = std::move(*next_);
            next_.reset();
            running_ = true;
            // Cleared under the lock that takes the question: done later, it could wipe out the
            // stop of a newer Ask or Cancel.
            stop_ = false;
        }
        question.limits.stop = &stop_;
        Result::Type verdict = Result::Type::TERMINATED;
        try {
            verdict = SolvePiles(question.piles, question.limits).verdict;
        } catch (const std::invalid_argument&) {
            // The table handed over a position no deal can reach: no verdict on it.
        }
        Store(question.number, verdict);
    }
}

void SolveWorker::Store(std::uint64_t number, Result::Type verdict) {
    {
        const std::lock_guard lock(mutex_);
        running_ = false;
        if (number == asked_) {
            answeredNumber_ = number;
            answer_ = verdict;
        }
    }
    answered_.notify_all();
}
