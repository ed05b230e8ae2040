#pragma once
// The main-thread queue: work handed to the next frame, or to a later one after a delay in game
// time. Any thread may post; the actions run on the main thread in the frame step's deferred-work
// phase, in order of due time, then of posting. An action posted while the queue runs waits for
// the next frame. An action posted with an owner is skipped when the owner is gone by then.
//
// From another thread, pass an owner only if that thread keeps it alive while posting.
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class MainThread {
public:
    static MainThread& Get();

    void Post(std::function<void()> action, Object* owner = nullptr);
    void Post(std::function<void()> action, float delaySeconds, Object* owner = nullptr);

    // Runs the due actions; the frame step calls it on the main thread.
    void RunDue();
    // Actions not run yet, from every thread.
    [[nodiscard]] std::size_t PendingCount() const;
    // The game time the earliest waiting action is due at (now for one posted from another
    // thread); infinity when none waits.
    [[nodiscard]] double NextDueTime() const;
    // Drops every waiting action and makes the calling thread the main thread.
    void Reset();

private:
    MainThread();

    struct Pending {
        std::function<void()> action;
        Handle<Object> owner;
        double due = 0;
        float delay = 0;
        bool stamped = false;  // due is set; otherwise it counts from when the main thread sees it
        std::uint64_t order = 0;
    };

    void TakeIncoming();

    mutable std::mutex mutex_;
    std::vector<Pending> incoming_;  // guarded by mutex_
    std::uint64_t nextOrder_ = 0;    // guarded by mutex_
    std::vector<Pending> pending_;   // main thread only
    std::vector<Pending> running_;
    std::thread::id mainThread_;
};

}  // namespace engine
