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
    std::snprintf(text, sizeof text, "%02ld:%02ld", std::max(0L, whole / 60), std::max(0L, whole % 60));
    return text;
}

void TimeCounter::BeginCounter() {
    running_ = true;
    start = Now();
    StartRefresh();
    duration = 0;
    Refresh();
}

void TimeCounter::StopCounter() {
    // Replaces the earlier value: stopping twice keeps the later moment.
    duration = Now() - start;
    running_ = false;
    engine::CancelInvoke(this, RefreshName);
}

void TimeCounter::Continue() {
    running_ = true;
    start = Now();
    StartRefresh();
}

void TimeCounter::ContinueFrom(float seconds, bool running) {
    // Stopping reads the clock from `start` alone, so the carried seconds go into it.
    duration = running ? 0 : seconds;
    start = Now() - (running ? seconds : 0);
    running_ = running;
    engine::CancelInvoke(this, RefreshName);
    if (running) StartRefresh();
    Display(seconds);
}

void TimeCounter::Reset() {
    duration = 0;
    start = Now();
    Display(0);
}

void TimeCounter::StartRefresh() {
    engine::CancelInvoke(this, RefreshName);
    engine::InvokeRepeating(this, RefreshName, 1, 1, [this] { Refresh(); });
}

void TimeCounter::Refresh() { Display(Now() - start + duration); }

void TimeCounter::Display(float seconds) {
    if (Counter) Counter->text = Format(seconds);
}
