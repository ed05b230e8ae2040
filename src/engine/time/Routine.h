#pragma once
// Routines: C++20 coroutines run on the main thread by the frame step, started and stopped on a
// host component and ended quietly when the host is destroyed. A routine runs at once up to its
// first co_await, then resumes in the deferred-work phase of the frame its wait ends in:
//
//   engine::Routine Loading() {
//       co_await engine::WaitForSeconds{0.1f};
//       co_await engine::NextFrame{};
//       co_await engine::WaitForRequest{request};
//   }
//   engine::StartCoroutine(host, Loading());
//
// A routine resumes at most once a frame. Write routines as functions or methods taking what
// they use as parameters: a capturing lambda dies before the routine it starts. An exception thrown by a routine ends it and is
// written to the debug log.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Coroutine.h"

namespace engine {

class WebRequest;

class Routine {
public:
    struct promise_type {
        double resumeAt = 0;
        long resumeFrame = 0;
        std::function<bool()> until;
        std::shared_ptr<WebRequest> request;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Whether the wait it is suspended in has ended.
        [[nodiscard]] bool Ready() const;
        // The next wait ends when `done` holds; the request waited for before is let go.
        void WaitFor(std::function<bool()> done);
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Gives up the coroutine frame to whoever runs it.
    [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// The waits own nothing: GCC 12 destroys an awaiter awaited as a temporary twice, so whatever a
// wait must keep (a predicate, a request) is copied into the routine's promise, and each wait
// type is checked to have nothing to destroy.

// Resumes after this many seconds of game time (0: the next time routines run).
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Resumes after this many frame steps.
struct WaitFrames {
    int frames = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

struct NextFrame : WaitFrames {};

// Resumes in the first frame in which the predicate holds. The predicate is a lambda that
// captures by reference or plain values (nothing to destroy); the promise keeps a copy of it.
template <class Done>
struct WaitUntil {
    static_assert(std::is_trivially_destructible_v<Done>,
                  "a wait owns nothing: capture by reference what the predicate reads");
    Done done;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const { routine.promise().WaitFor(done); }
    void await_resume() const noexcept {}
};
template <class Done>
WaitUntil(Done) -> WaitUntil<Done>;

// Resumes once the request has completed (or failed). It reads the routine's own pointer to the
// request (a parameter or a local), and the promise holds the request while it waits.
class WaitForRequest {
public:
    explicit WaitForRequest(const std::shared_ptr<WebRequest>& request) : request_(&request) {}
    // A temporary request would have to be owned by the wait.
    explicit WaitForRequest(std::shared_ptr<WebRequest>&&) = delete;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

private:
    const std::shared_ptr<WebRequest>* request_;
};

static_assert(std::is_trivially_destructible_v<WaitForSeconds>);
static_assert(std::is_trivially_destructible_v<WaitFrames>);
static_assert(std::is_trivially_destructible_v<NextFrame>);
static_assert(std::is_trivially_destructible_v<WaitForRequest>);

using RoutineId = std::uint64_t;

// Runs the routines; the frame step calls RunDue.
class Routines {
public:
    static Routines& Get();

    // 0 (with a log line) without a host.
    RoutineId Start(Component* host, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* host);
    [[nodiscard]] bool IsRunning(RoutineId id) const;
    [[nodiscard]] std::size_t Count() const;
    // The game time the earliest timed wait ends at (now for a wait of frames); infinity when
    // none does. Waits for a condition or a request end whenever it holds, so they have no time.
    [[nodiscard]] double NextDueTime() const;

    void RunDue();
    void Reset();

    ~Routines();

private:
    struct Entry {
        RoutineId id = 0;
        Handle<Component> host;
        const Component* key = nullptr;
        Routine::Handle routine;
        bool running = false;
        bool stopped = false;
    };

    Routines() = default;
    void Resume(Entry& entry);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<Routine::Handle> ending_;
    RoutineId nextId_ = 1;
};

RoutineId StartCoroutine(Component* host, Routine routine);
void StopCoroutine(RoutineId id);
void StopAllCoroutines(const Component* host);

}  // namespace engine
