#pragma once
// Runs the game without a window from a script of commands, one a line, printing results as JSON
// lines on its output. Time moves only when the script says so, at 60 frames a second, so a
// script gives the same result on every run.
//
// Built-in commands:
//   advance SECONDS            step the frame loop for that long (rounded to whole frames)
//   tap X Y                    press and release at a canvas point (origin top left, y down);
//                              the press and the release each get one frame
//   drag X1 Y1 X2 Y2 [STEPS]   press, move in STEPS even steps (10 by default) one frame each,
//                              release, one frame more
//   press TARGET               tap the centre of an object (see FindPressTarget)
//   dump                       one line holding every dump section, "scene" first
//   quit                       stop reading
// A line that fails prints {"error": MESSAGE, "line": N} and the script goes on.
#include <iosfwd>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/DumpSections.h"
#include "app/ScriptCommands.h"
#include "engine/core/Math.h"

namespace app {

class HeadlessDriver {
public:
    static constexpr int FramesPerSecond = 60;

    explicit HeadlessDriver(std::ostream& out);

    [[nodiscard]] CommandTable& commands() { return commands_; }
    [[nodiscard]] DumpSections& dumpSections() { return dumpSections_; }

    // Runs lines until the end or "quit"; returns how many lines failed.
    int Run(std::istream& script);
    // One line; false when it failed (its error line is printed).
    bool RunLine(std::string_view line, int lineNumber);
    [[nodiscard]] bool quitRequested() const { return quit_; }

    // What commands are made of.
    void StepFrames(long long frames);
    void Advance(double seconds);
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps);
    void Print(const nlohmann::json& line);
    void RequestQuit() { quit_ = true; }

private:
    void AddBuiltInCommands();
    void PrintError(std::string_view message, int lineNumber);

    std::ostream& out_;
    CommandTable commands_;
    DumpSections dumpSections_;
    bool quit_ = false;
};

}  // namespace app
