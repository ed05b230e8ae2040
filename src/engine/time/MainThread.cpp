/*
 * Moves posted actions through three lists. Post appends to incoming_ under the mutex,
 * TakeIncoming shifts them to pending_ and gives a due time to those still without one, and RunDue
 * moves the due ones to running_ and calls them. The mutex is not held while actions run, so an
 * action can itself call Post.
 */
#include "engine/time/MainThread.h"

#include <algorithm>
#include <limits>

#include "engine/io/Clock.h"
#include "engine/time/Guarded.h"

namespace engine {

MainThread& MainThread::Get() {
    static MainThread queue;
    return queue;
}

MainThread::MainThread() : mainThread_(std::this_thread::get_id()) {}

void MainThread::Post(std::function<void()> action, Object* owner) { Post(std::move(action), 0.0f, owner); }

void MainThread::Post(std::function<void()> action, float delaySeconds, Object* owner) {
    if (!action) return;
    Pending pending{std::move(action), Handle<Object>(owner), 0, std::max(0.0f, delaySeconds), false, 0};
    if (std::this_thread::get_id() == mainThread_) {
        // Off the main thread the clock is not read here; the delay then counts from when
        // TakeIncoming sees the action.
        pending.due = Clock::Get().time() + pending.delay;
        pending.stamped = true;
    }
    std::lock_guard lock(mutex_);
    // Taken under the lock, so the numbers follow the order of posting across threads and can
    // break ties in RunDue.
    pending.order = nextOrder_++;
    incoming_.push_back(std::move(pending));
}

void MainThread::TakeIncoming() {
    const double now = Clock::Get().time();
    std::lock_guard lock(mutex_);
    for (Pending& pending : incoming_) {
        if (!pending.stamped) pending.due = now + pending.delay;
        pending_.push_back(std::move(pending));
    }
    incoming_.clear();
}

void MainThread::RunDue() {
    TakeIncoming();
    const double now = Clock::Get().time() + DueSlack;
    auto notDue = std::stable_partition(pending_.begin(), pending_.end(),
                                        [now](const Pending& p) { return p.due <= now; });
    // Due actions leave pending_ before the first one runs, so PendingCount no longer includes
    // them.
    std::move(pending_.begin(), notDue, std::back_inserter(running_));
    pending_.erase(pending_.begin(), notDue);
    std::sort(running_.begin(), running_.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (Pending& pending : running_)
        if (!pending.owner.Expired()) RunGuarded("main-thread action", pending.action);
    running_.clear();
}

std::size_t MainThread::PendingCount() const {
    std::lock_guard lock(mutex_);
    return incoming_.size() + pending_.size();
}

double MainThread::NextDueTime() const {
    const double now = Clock::Get().time();
    double earliest = std::numeric_limits<double>::infinity();
    std::lock_guard lock(mutex_);
    for (const Pending& p : incoming_) earliest = std::min(earliest, p.stamped ? p.due : now + p.delay);
    for (const Pending& p : pending_) earliest = std::min(earliest, p.due);
    return earliest;
}

void MainThread::Reset() {
    {
        std::lock_guard lock(mutex_);
        incoming_.clear();
    }
    pending_.clear();
    running_.clear();
    mainThread_ = std::this_thread::get_id();
}

}  // namespace engine
