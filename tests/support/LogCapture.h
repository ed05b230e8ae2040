#pragma once
// Collects the debug log's lines while alive, so a test can check what was reported. A fixture
// that resets the engine (which drops the log's sink) calls Listen again afterwards.
#include <string>
#include <vector>

#include "engine/io/Log.h"

class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture() { Listen(); }
    ~LogCapture() { engine::Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Listen() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            lines.push_back({level, std::string(line)});
        });
    }

    // The texts of the lines at `least` or above, in the order they were written.
    [[nodiscard]] std::vector<std::string> Texts(engine::LogLevel least = engine::LogLevel::Info) const {
        std::vector<std::string> texts;
        for (const Line& line : lines)
            if (line.level >= least) texts.push_back(line.text);
        return texts;
    }
    [[nodiscard]] std::vector<std::string> Errors() const { return Texts(engine::LogLevel::Error); }

    std::vector<Line> lines;
};
