/*
 * Reads a script line by line, looks up the first word in the command table and hands the rest of
 * the line to that command. Commands act through the driver's public methods, which queue pointer
 * input and step the engine by fixed frames, so game time passes only inside a command. A command
 * fails by throwing, and RunLine turns that into one JSON error line, so later lines still run.
 */
#include "app/HeadlessDriver.h"

#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <variant>

#include "app/SceneLookup.h"
#include "engine/FrameStep.h"
#include "engine/core/Input.h"
#include "engine/io/Utf8.h"

namespace app {
namespace {

constexpr float FrameTime = 1.0f / HeadlessDriver::FramesPerSecond;
constexpr int DefaultDragSteps = 10;
// More than an hour of frames in one command is surely a typo.
constexpr double LongestAdvance = 3600;

void AdvanceCommand(HeadlessDriver& driver, const CommandArgs& args) {
    args.ExpectCount(1, 1, "advance SECONDS");
    const double seconds = args.Number(0, "SECONDS");
    if (seconds < 0 || seconds > LongestAdvance)
        throw CommandError("advance: SECONDS must be between 0 and 3600, not " + std::string(args.Word(0)));
    driver.Advance(seconds);
}

void TapCommand(HeadlessDriver& driver, const CommandArgs& args) {
    args.ExpectCount(2, 2, "tap X Y");
    driver.Tap(args.Point(0, "the point"));
}

void DragCommand(HeadlessDriver& driver, const CommandArgs& args) {
    args.ExpectCount(4, 5, "drag X1 Y1 X2 Y2 [STEPS]");
    const auto from = args.Point(0, "the start");
    const auto to = args.Point(2, "the end");
    long long steps = DefaultDragSteps;
    if (args.size() == 5) steps = args.Integer(4, "STEPS");
    // Checked as a long long before the cast to int, so a huge number is refused rather than cut
    // down. Zero is refused because the drag would then release without any move.
    if (steps < 1 || steps > 1000) throw CommandError("drag: STEPS must be between 1 and 1000");
    driver.Drag(from, to, static_cast<int>(steps));
}

void PressCommand(HeadlessDriver& driver, const CommandArgs& args) {
    if (args.Rest().empty()) throw CommandError("press: expected press TARGET (a scene path or a name)");
    const PressTarget target = FindPressTarget(args.Rest());
    if (const auto* error = std::get_if<std::string>(&target)) throw CommandError("press: " + *error);
    // The tap goes to a point on the canvas, not to the object itself, so the input handling
    // decides what receives it.
    driver.Tap(CanvasBounds(*std::get<engine::GameObject*>(target)).center());
}

void DumpCommand(HeadlessDriver& driver, const CommandArgs& args) {
    args.ExpectCount(0, 0, "dump with no arguments");
    std::vector<std::string> errors;
    // The dump is printed even when a section failed, so such a command gives two output lines:
    // the dump, then an error naming only the first failure.
    driver.Print(driver.dumpSections().Take(errors));
    if (!errors.empty()) throw CommandError("dump: " + errors.front());
}

void QuitCommand(HeadlessDriver& driver, const CommandArgs& args) {
    args.ExpectCount(0, 0, "quit with no arguments");
    driver.RequestQuit();
}

}  // namespace

HeadlessDriver::HeadlessDriver(std::ostream& out) : out_(out) {
    AddBuiltInCommands();
    // Added in the constructor, before a caller can reach dumpSections(), so that it comes ahead
    // of the game's sections.
    dumpSections_.Add("scene", DumpScene);
}

void HeadlessDriver::AddBuiltInCommands() {
    commands_.Add({"advance", "advance SECONDS", AdvanceCommand});
    commands_.Add({"tap", "tap X Y", TapCommand});
    commands_.Add({"drag", "drag X1 Y1 X2 Y2 [STEPS]", DragCommand});
    commands_.Add({"press", "press TARGET", PressCommand});
    commands_.Add({"dump", "dump", DumpCommand});
    commands_.Add({"quit", "quit", QuitCommand});
}

int HeadlessDriver::Run(std::istream& script) {
    int failures = 0;
    std::string line;
    // Blank and comment lines count too, so the reported number matches the script's own lines.
    // quit_ is tested before reading, so nothing after "quit" is consumed.
    for (int number = 1; !quit_ && std::getline(script, line); ++number)
        if (!RunLine(line, number)) ++failures;
    return failures;
}

bool HeadlessDriver::RunLine(std::string_view line, int lineNumber) {
    line = TrimSpaces(line);
    if (line.empty() || line.front() == '#') return true;
    // This has to come before anything echoes the line: the JSON library throws when it dumps a
    // string that is not valid UTF-8, and the unknown-command error below repeats the name.
    if (!engine::IsUtf8(line)) {
        PrintError("the line is not UTF-8 text", lineNumber);
        return false;
    }
    // For "tap 10 20" the name is "tap" and the arguments are " 10 20". With no space nameEnd is
    // npos, so the whole line is the name and the arguments are empty.
    const auto nameEnd = line.find_first_of(" \t");
    const std::string_view name = line.substr(0, nameEnd);
    const auto* command = commands_.Find(name);
    if (!command) {
        std::string known;
        for (const auto& entry : commands_.commands()) known += (known.empty() ? "" : ", ") + entry.name;
        PrintError("unknown command '" + std::string(name) + "' (commands: " + known + ")", lineNumber);
        return false;
    }
    try {
        command->run(*this, CommandArgs(name, nameEnd == std::string_view::npos ? "" : line.substr(nameEnd)));
        return true;
    } catch (const std::exception& error) {
        // Game code failing inside a command is reported like a bad line; the run goes on.
        PrintError(error.what(), lineNumber);
        return false;
    }
}

void HeadlessDriver::StepFrames(long long frames) {
    for (long long i = 0; i < frames; ++i) engine::Step(FrameTime);
}

// Rounds to the nearest frame: 0.5 seconds gives 30 frames, 0.01 gives 0.6 and so one frame, and
// 0.008 gives 0.48 and so none.
void HeadlessDriver::Advance(double seconds) { StepFrames(std::llround(seconds * FramesPerSecond)); }

// The step between the two pushes puts the press and the release in different frames.
void HeadlessDriver::Tap(engine::Vec2 point) {
    engine::Input::Get().PushPointerDown(point);
    StepFrames(1);
    engine::Input::Get().PushPointerUp(point);
    StepFrames(1);
}

void HeadlessDriver::Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    auto& input = engine::Input::Get();
    input.PushPointerDown(from);
    StepFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // With 10 steps t runs 0.1, 0.2 and so on up to exactly 1, so the last move lands on the
        // end point before the release. Such a drag takes 12 frames: one for the press, ten moves
        // and one for the release.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        input.PushPointerMove({engine::Lerp(from.x, to.x, t), engine::Lerp(from.y, to.y, t)});
        StepFrames(1);
    }
    input.PushPointerUp(to);
    StepFrames(1);
}

// dump() without an indent keeps the value on one line, and the flush lets a reader see each
// result as soon as it is printed.
void HeadlessDriver::Print(const nlohmann::json& line) { out_ << line.dump() << '\n' << std::flush; }

void HeadlessDriver::PrintError(std::string_view message, int lineNumber) {
    Print({{"error", message}, {"line", lineNumber}});
}

}  // namespace app
