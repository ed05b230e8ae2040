#pragma once
// Named timers on components: schedule work by name after a delay in game time, once or
// repeating, and cancel all of a component's or all of one name. Schedules add up (two Invokes of
// one name run twice). Due timers run in the frame step's deferred-work phase, in order of due
// time, then of scheduling; a repeating timer passed over several times in a long frame runs each
// time. A timer scheduled while timers run waits for the next frame. A timer never calls back on
// a destroyed component; it keeps running while its component is disabled.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Timers {
public:
    static Timers& Get();

    void Invoke(Component* component, std::string name, float delay, std::function<void()> action);
    // First after delay, then every interval seconds (an interval of 0 runs once a frame).
    void InvokeRepeating(Component* component, std::string name, float delay, float interval,
                         std::function<void()> action);
    void CancelInvoke(const Component* component);
    void CancelInvoke(const Component* component, std::string_view name);
    [[nodiscard]] bool IsInvoking(const Component* component) const;
    [[nodiscard]] bool IsInvoking(const Component* component, std::string_view name) const;

    // Runs the due timers; the frame step calls it.
    void RunDue();
    // Live scheduled timers.
    [[nodiscard]] std::size_t Count() const;
    // The game time the earliest live timer is due at; infinity when none is scheduled.
    [[nodiscard]] double NextDueTime() const;
    void Reset();

private:
    struct Timer {
        Handle<Component> component;
        const Component* key = nullptr;
        std::string name;
        double due = 0;
        float interval = -1;  // negative: runs once
        std::function<void()> action;
        std::uint64_t order = 0;
        bool cancelled = false;
        bool waiting = false;  // scheduled during this run; due from the next frame
    };

    void Schedule(Component* component, std::string name, float delay, float interval,
                  std::function<void()> action);
    [[nodiscard]] bool Matches(const Timer& timer, const Component* component) const;
    // The earliest due timer, or -1.
    [[nodiscard]] long NextDue(double now) const;
    void Fire(std::size_t index, double now);

    std::vector<Timer> timers_;
    std::uint64_t nextOrder_ = 0;
    bool running_ = false;
};

void Invoke(Component* component, std::string name, float delay, std::function<void()> action);
void InvokeRepeating(Component* component, std::string name, float delay, float interval,
                     std::function<void()> action);
void CancelInvoke(const Component* component);
void CancelInvoke(const Component* component, std::string_view name);
[[nodiscard]] bool IsInvoking(const Component* component);
[[nodiscard]] bool IsInvoking(const Component* component, std::string_view name);

}  // namespace engine
