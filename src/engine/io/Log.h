#pragma once
// The engine's debug log: one line per call at information, warning or error level. Lines go to
// standard error; a test can install a sink to read them instead.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Warn(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Replaces where lines go; an empty sink restores standard error.
    static void SetSink(Sink sink);
    // Silences standard error output (the headless driver keeps its stdout for JSON).
    static void SetQuiet(bool quiet);
};

}  // namespace engine
