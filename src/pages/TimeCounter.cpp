/*
 * Counts real time in stretches: the finished ones add up in carried_, and the current one is the
 * time since start. Pausing folds the current stretch into carried_, continuing opens a new one,
 * and stopping records the sum in duration. A repeating one-second timer redraws the text while
 * the clock is live and not paused.
 */
#include "pages/TimeCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/io/Clock.h"
#include "engine/time/Timers.h"

namespace {
constexpr const char* RefreshName = "Refresh";
}

float TimeCounter::Now() { return static_cast<float>(engine::Clock::Get().RealtimeSinceStartup()); }

std::string TimeCounter::Format(float seconds) {
    const long whole = static_cast<long>(std::floor(seconds));
    char text[32];
    // 7509 seconds give 125 and 9, so "125:09"; -0.5 floors to -1, whose remainder -1 is raised to
    // 0.
    std::snprintf(text, sizeof text, "%02ld:%02ld", std::max(0L, whole / 60), std::max(0L, whole % 60));
    return text;
}

float TimeCounter::Elapsed() const { return carried_ + (paused_ ? 0 : Now() - start); }

void TimeCounter::BeginCounter() {
    start = Now();
    carried_ = 0;
    live_ = true;
    StartRefresh();
    duration = 0;
    Refresh();
}

void TimeCounter::StopCounter() {
    // Replaces the earlier value: stopping twice keeps the later moment.
    duration = Elapsed();
    live_ = false;
    engine::CancelInvoke(this, RefreshName);
}

void TimeCounter::Pause() {
    if (paused_) return;
    // Must come before paused_ is set, since Elapsed leaves out the current stretch once paused.
    carried_ = Elapsed();
    paused_ = true;
    engine::CancelInvoke(this, RefreshName);
}

void TimeCounter::Continue() {
    if (!paused_) return;
    paused_ = false;
    start = Now();
    StartRefresh();
}

void TimeCounter::ContinueFrom(float seconds, bool running) {
    duration = running ? 0 : seconds;
    carried_ = seconds;
    start = Now();
    paused_ = false;
    live_ = running;
    // With running false this only cancels the old timer.
    StartRefresh();
    Display(seconds);
}

void TimeCounter::Reset() {
    duration = 0;
    carried_ = 0;
    start = Now();
    Display(0);
}

void TimeCounter::StartRefresh() {
    engine::CancelInvoke(this, RefreshName);
    if (live_ && !paused_) engine::InvokeRepeating(this, RefreshName, 1, 1, [this] { Refresh(); });
}

void TimeCounter::Refresh() { Display(Elapsed()); }

void TimeCounter::Display(float seconds) {
    if (Counter) Counter->text = Format(seconds);
}
