/*
 * Start takes the coroutine frame out of its Routine, puts it in an Entry and resumes it up to its
 * first wait. Each wait writes its end condition into the promise, and RunDue resumes the entries
 * whose promise is Ready. Stopping, finishing or losing the host leaves the entry in the list
 * until Sweep removes it and destroys the frame. Sweep passes over a running entry, so a routine
 * can stop itself from inside.
 */
#include "engine/time/Routine.h"

#include <algorithm>
#include <limits>
#include <exception>

#include "engine/io/Clock.h"
#include "engine/io/Log.h"
#include "engine/io/Web.h"
#include "engine/time/Guarded.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        LogCallbackFailure("routine", &error);
    } catch (...) {
        LogCallbackFailure("routine", nullptr);
    }
}

bool Routine::promise_type::Ready() const {
    const Clock& clock = Clock::Get();
    // Frame, time and predicate must all allow it; WaitFor clears those a wait does not use, so
    // they pass. The predicate is called only once the frame and time are reached.
    if (clock.frameCount() < resumeFrame || clock.time() + DueSlack < resumeAt) return false;
    return !until || until();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Resets the whole previous wait, so callers set their own field after this call; set before it,
// the field would be wiped.
void Routine::promise_type::WaitFor(std::function<bool()> done) {
    resumeAt = 0;
    resumeFrame = 0;
    until = std::move(done);
    request = nullptr;
}

void WaitForSeconds::await_suspend(Routine::Handle routine) const {
    auto& promise = routine.promise();
    promise.WaitFor(nullptr);
    promise.resumeAt = Clock::Get().time() + seconds;
}

void WaitFrames::await_suspend(Routine::Handle routine) const {
    auto& promise = routine.promise();
    promise.WaitFor(nullptr);
    // At least one frame, so a count of zero or less still waits for the next one.
    promise.resumeFrame = Clock::Get().frameCount() + std::max(1, frames);
}

void WaitForRequest::await_suspend(Routine::Handle routine) const {
    auto& promise = routine.promise();
    // The predicate holds a bare pointer; the promise's copy of the shared pointer, set below,
    // keeps the request alive during the wait.
    const WebRequest* watched = request_->get();
    promise.WaitFor([watched] { return !watched || watched->isDone; });
    promise.request = *request_;
}

Routines& Routines::Get() {
    static Routines routines;
    return routines;
}

Routines::~Routines() { Reset(); }

RoutineId Routines::Start(Component* host, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!host || !handle) {
        if (handle) handle.destroy();
        Log::Warn("StartCoroutine: needs a host component and a routine");
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->host = Handle<Component>(host);
    entry->key = host;
    entry->routine = handle;
    // Entries sit behind unique_ptr, so this reference stays valid when the routine starts others
    // and entries_ grows.
    Entry& started = *entry;
    entries_.push_back(std::move(entry));
    Resume(started);
    return started.id;
}

void Routines::Resume(Entry& entry) {
    entry.running = true;
    entry.routine.resume();
    entry.running = false;
    // A routine that returned or threw rests at its final suspend point, its frame still allocated
    // until Sweep.
    if (entry.routine.done()) entry.stopped = true;
}

void Routines::Stop(RoutineId id) {
    for (auto& entry : entries_)
        if (entry->id == id) entry->stopped = true;
}

void Routines::StopAll(const Component* host) {
    // A later component can get the same address, so the handle must still resolve to the host as
    // well.
    for (auto& entry : entries_)
        if (entry->key == host && entry->host.Get() == host) entry->stopped = true;
}

bool Routines::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const auto& e) {
        return e->id == id && !e->stopped && !e->host.Expired();
    });
}

std::size_t Routines::Count() const {
    return std::count_if(entries_.begin(), entries_.end(),
                         [](const auto& e) { return !e->stopped && !e->host.Expired(); });
}

double Routines::NextDueTime() const {
    const Clock& clock = Clock::Get();
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& e : entries_) {
        if (e->stopped || e->host.Expired() || !e->routine) continue;
        const auto& promise = e->routine.promise();
        if (clock.frameCount() < promise.resumeFrame) earliest = std::min(earliest, clock.time());
        // A resumeAt of 0 means the wait has no time.
        if (promise.resumeAt > 0) earliest = std::min(earliest, promise.resumeAt);
    }
    return earliest;
}

void Routines::RunDue() {
    // Routines started meanwhile have run already up to their first wait.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.stopped) continue;
        if (entry.host.Expired()) {
            entry.stopped = true;
            continue;
        }
        if (entry.routine.promise().Ready()) Resume(entry);
    }
    Sweep();
}

void Routines::Sweep() {
    // Ending a routine runs the destructors of its locals, which may start or stop routines:
    // the list is settled before any frame is destroyed.
    for (auto& entry : entries_)
        if (!entry->running && (entry->stopped || entry->host.Expired())) ending_.push_back(entry->routine);
    // Running entries are kept, because destroying a coroutine that is not suspended is undefined
    // behaviour.
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
        return !e->running && (e->stopped || e->host.Expired());
    });
    for (Routine::Handle routine : ending_) routine.destroy();
    ending_.clear();
}

void Routines::Reset() {
    for (auto& entry : entries_) entry->stopped = true;
    Sweep();
}

RoutineId StartCoroutine(Component* host, Routine routine) { return Routines::Get().Start(host, std::move(routine)); }

void StopCoroutine(RoutineId id) { Routines::Get().Stop(id); }

void StopAllCoroutines(const Component* host) { Routines::Get().StopAll(host); }

}  // namespace engine
