/*
 * Keeps a flat list of delayed calls and runs those whose game time has come. Scheduling appends
 * an entry, cancelling only flags one, and RunDue fires due timers one by one before it erases the
 * flagged ones and those whose component is gone. Actions may schedule or cancel while that loop
 * runs, so erasing is left to its end and entries added meanwhile are held back as waiting. The
 * free functions at the bottom forward to the shared instance.
 */
#include "engine/time/Timers.h"

#include <algorithm>
#include <limits>

#include "engine/io/Clock.h"
#include "engine/io/Log.h"
#include "engine/time/Guarded.h"

namespace engine {

Timers& Timers::Get() {
    static Timers timers;
    return timers;
}

void Timers::Invoke(Component* component, std::string name, float delay, std::function<void()> action) {
    Schedule(component, std::move(name), delay, -1, std::move(action));
}

void Timers::InvokeRepeating(Component* component, std::string name, float delay, float interval,
                             std::function<void()> action) {
    // A negative interval marks a timer that runs once, so the clamp keeps a caller's -2 from
    // turning a repeating timer into a single call; it becomes 0 instead.
    Schedule(component, std::move(name), delay, std::max(0.0f, interval), std::move(action));
}

void Timers::Schedule(Component* component, std::string name, float delay, float interval,
                      std::function<void()> action) {
    if (!component || !action) {
        Log::Warn("Invoke \"" + name + "\": needs a component and an action");
        return;
    }
    // Copying running_ into waiting stops an action that reschedules itself with no delay from
    // being picked up again by the same RunDue pass.
    Timer timer{Handle<Component>(component), component, std::move(name),
                Clock::Get().time() + std::max(0.0f, delay), interval, std::move(action), nextOrder_++,
                false, running_};
    timers_.push_back(std::move(timer));
}

bool Timers::Matches(const Timer& timer, const Component* component) const {
    // The address alone is not enough, since a new component may sit where a destroyed one was;
    // the handle must still lead to it as well.
    return !timer.cancelled && timer.key == component && timer.component.Get() == component;
}

void Timers::CancelInvoke(const Component* component) {
    for (Timer& timer : timers_)
        if (Matches(timer, component)) timer.cancelled = true;
}

void Timers::CancelInvoke(const Component* component, std::string_view name) {
    for (Timer& timer : timers_)
        if (Matches(timer, component) && timer.name == name) timer.cancelled = true;
}

bool Timers::IsInvoking(const Component* component) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return Matches(t, component); });
}

bool Timers::IsInvoking(const Component* component, std::string_view name) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return Matches(t, component) && t.name == name; });
}

// Searches the whole list afresh each time, because the action just run may have added or
// cancelled timers.
long Timers::NextDue(double now) const {
    long best = -1;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        const Timer& t = timers_[i];
        if (t.cancelled || t.waiting || t.due > now) continue;
        if (best < 0 || t.due < timers_[best].due || (t.due == timers_[best].due && t.order < timers_[best].order))
            best = static_cast<long>(i);
    }
    return best;
}

void Timers::Fire(std::size_t index, double now) {
    Timer& timer = timers_[index];
    if (timer.component.Expired()) {
        timer.cancelled = true;
        return;
    }
    // The action is taken out and the timer fully updated before the call: an action that
    // schedules can make the vector reallocate, which leaves the timer reference dangling.
    std::function<void()> action;
    if (timer.interval < 0) {
        action = std::move(timer.action);
        timer.cancelled = true;
    } else {
        // Counting from the old due time avoids drift and catches up: with interval 0.5 and due
        // 1.0, a frame at 2.1 fires for 1.0, 1.5 and 2.0 and leaves 2.5.
        action = timer.action;
        // An interval of 0 comes back next frame rather than spinning in this one.
        timer.due = timer.interval > 0 ? timer.due + timer.interval : now + 2 * DueSlack;
        timer.order = nextOrder_++;
    }
    RunGuarded("named timer", action);
}

void Timers::RunDue() {
    const double now = Clock::Get().time() + DueSlack;
    running_ = true;
    for (long next = NextDue(now); next >= 0; next = NextDue(now)) Fire(static_cast<std::size_t>(next), now);
    running_ = false;
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled || t.component.Expired(); });
    // Whatever was scheduled during the pass becomes eligible from the next one.
    for (Timer& timer : timers_) timer.waiting = false;
}

std::size_t Timers::Count() const {
    return std::count_if(timers_.begin(), timers_.end(),
                         [](const Timer& t) { return !t.cancelled && !t.component.Expired(); });
}

double Timers::NextDueTime() const {
    double earliest = std::numeric_limits<double>::infinity();
    for (const Timer& t : timers_)
        if (!t.cancelled && !t.component.Expired()) earliest = std::min(earliest, t.due);
    return earliest;
}

void Timers::Reset() {
    timers_.clear();
    running_ = false;
}

void Invoke(Component* component, std::string name, float delay, std::function<void()> action) {
    Timers::Get().Invoke(component, std::move(name), delay, std::move(action));
}

void InvokeRepeating(Component* component, std::string name, float delay, float interval,
                     std::function<void()> action) {
    Timers::Get().InvokeRepeating(component, std::move(name), delay, interval, std::move(action));
}

void CancelInvoke(const Component* component) { Timers::Get().CancelInvoke(component); }

void CancelInvoke(const Component* component, std::string_view name) { Timers::Get().CancelInvoke(component, name); }

bool IsInvoking(const Component* component) { return Timers::Get().IsInvoking(component); }

bool IsInvoking(const Component* component, std::string_view name) {
    return Timers::Get().IsInvoking(component, name);
}

}  // namespace engine
