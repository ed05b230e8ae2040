#pragma once
// The ways the program runs, each returning the process exit code: the headless driver on a
// manual clock, and the gallery window (shown by default until the game has a window of its own).
#include <functional>
#include <iosfwd>
#include <span>
#include <string_view>

#include "app/AppOptions.h"
#include "app/CommandLine.h"

namespace app {

class HeadlessDriver;

// What the game brings to the program: its own options (--deal, --set, ...), its own script
// commands and dump sections, and the building of its scene. Without buildGame the window shows
// the gallery of the baked art.
struct ProgramParts {
    std::function<void(CommandLine&)> addOptions;
    std::function<void(HeadlessDriver&)> prepareDriver;
    std::function<void()> buildGame;
};

// The whole program: parses the command line and runs the front end it names. A bad command line
// prints the problem and the usage on `err` and returns 2.
int RunProgram(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err,
               const ProgramParts& parts = {});

// Applies what every front end shares: the seed, the storage folder, quiet logging.
void ApplyCommonOptions(const AppOptions& options);

// Runs the script (the --script file, otherwise `in`) on a manual clock with the null renderer
// and silent sound, printing JSON lines on `out`, then writes the screenshot if asked for.
// `prepare` gets the driver before the script runs (the game builds its scene there and adds its
// commands and sections).
// Exit code 0; 1 when a line or the screenshot failed; 2 (with a line on `err`) when the script
// cannot be read.
int RunHeadless(const AppOptions& options, std::istream& in, std::ostream& out, std::ostream& err,
                const std::function<void(HeadlessDriver&)>& prepare = {});

// Both open the window on SDL's video and audio, with the real clock and the mixer's sound, and
// run until the window is closed; with --screenshot the last frame is written at the end. Exit
// code 0; 1 (with a line on `err`) when no window can be opened.
//
// The atlas gallery.
int RunGallery(const AppOptions& options, std::ostream& err);
// The game: buildGame makes the scene once the window and its renderer exist; then the frame
// step runs at the rate the game asks for (Clock::targetFrameRate) with the real frame time.
int RunGameWindow(const AppOptions& options, const std::function<void()>& buildGame, std::ostream& err);

}  // namespace app
