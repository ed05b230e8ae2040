/*
 * Sends each log line to an installed sink or else to standard error, with the sink and the quiet
 * flag shared by all threads under one mutex.
 */
#include "engine/io/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
bool& Quiet() {
    static bool quiet = false;
    return quiet;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Warn(std::string_view line) { Write(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }

void Log::Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(LogMutex());
    // A sink gets its lines even when quiet is set. It runs with the mutex held, so it must not
    // log or call SetSink itself: the mutex is not recursive.
    if (CurrentSink()) {
        CurrentSink()(level, line);
        return;
    }
    // A string_view need not end in a null character, so its length is passed along.
    if (!Quiet()) std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    CurrentSink() = std::move(sink);
}

void Log::SetQuiet(bool quiet) {
    std::lock_guard lock(LogMutex());
    Quiet() = quiet;
}

}  // namespace engine
