/*
 * Registers the program's own options on a CommandLine, each with a handler that Parse runs when
 * it meets the option. Most handlers store into the AppOptions they hold by reference, while the
 * safe area and the notch go straight to Screen and NotchBridge as parsing runs. A handler answers
 * with an error message, or with nothing once the value is taken. AddAppOptions comes before Parse
 * and CheckAppOptions after it, since the rule it checks spans two options that may stand in
 * either order.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/core/Screen.h"
#include "platform/NotchBridge.h"

namespace app {
namespace {

CommandLine::Apply SetMode(AppOptions& options, AppOptions::Mode mode) {
    return [&options, mode](std::string_view) -> std::optional<std::string> {
        // Refuses only a second, different mode, so the order does not matter: --gallery after
        // --headless finds Headless stored and is turned down, as is the reverse.
        if (options.mode != AppOptions::Mode::Default && options.mode != mode)
            return "--headless and --gallery cannot be used together";
        options.mode = mode;
        return std::nullopt;
    };
}

CommandLine::Apply SetPath(std::optional<std::filesystem::path>& target) {
    return [&target](std::string_view value) -> std::optional<std::string> {
        // "--script=" reaches this point with an empty value; stored, it would count as a path
        // that was given.
        if (value.empty()) return "the path is empty";
        target = std::filesystem::path(value);
        return std::nullopt;
    };
}

// The value is ignored because Parse refuses one for a flag and passes an empty text.
CommandLine::Apply SetFlag(bool& flag) {
    return [&flag](std::string_view) -> std::optional<std::string> {
        flag = true;
        return std::nullopt;
    };
}

// Four fields split at commas; nothing when there are more or fewer.
std::optional<std::array<std::string_view, 4>> FourFields(std::string_view value) {
    // The fields are views into the caller's text and hold only as long as it does.
    std::array<std::string_view, 4> fields;
    std::size_t count = 0;
    // With <= a trailing comma still yields a last, empty field: "1,2,3," gives four. For
    // "1,2,3,4" start goes 0, 2, 4, 6, then 8, past the size of 7, and the loop ends.
    for (std::size_t start = 0; start <= value.size(); ++count) {
        // Without a further comma find gives npos, which min turns into the end of the text.
        const std::size_t comma = std::min(value.find(',', start), value.size());
        // Tested before the write, so a fifth field never lands outside the array.
        if (count == fields.size()) return std::nullopt;
        fields[count] = value.substr(start, comma - start);
        start = comma + 1;
    }
    if (count != fields.size()) return std::nullopt;
    return fields;
}

// "TOP,BOTTOM,LEFT,RIGHT" in canvas units, each a number 0 or more.
std::optional<std::string> SetSafeArea(std::string_view value) {
    const std::string refusal = "'" + std::string(value) + "' is not four numbers TOP,BOTTOM,LEFT,RIGHT";
    const auto fields = FourFields(value);
    if (!fields) return refusal;
    std::array<float, 4> insets{};
    for (std::size_t i = 0; i < insets.size(); ++i) {
        const auto number = ParseNumber((*fields)[i]);
        if (!number) return refusal;
        insets[i] = static_cast<float>(*number);
    }
    // The range is not tested here; the answer of Screen::SetSafeArea is passed on as the
    // handler's own.
    return engine::Screen::SetSafeArea({insets[0], insets[1], insets[2], insets[3]});
}

// "LEFT,RIGHT,TOP,BOTTOM": the cutout's edges in window pixels, y growing down, answered as a
// phone's notch library would.
std::optional<std::string> SetNotch(std::string_view value) {
    const std::string refusal = "'" + std::string(value) + "' is not four whole numbers 0 or more LEFT,RIGHT,TOP,BOTTOM";
    const auto fields = FourFields(value);
    if (!fields) return refusal;
    std::array<int, 4> edges{};
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const auto number = ParseInteger((*fields)[i]);
        // The upper bound also keeps the cast to int below within range.
        if (!number || *number < 0 || *number > 100000) return refusal;
        edges[i] = static_cast<int>(*number);
    }
    // Equal edges pass, so a cutout may have no width or height; "50,10,0,30" is refused because
    // 10 lies left of 50.
    if (edges[1] < edges[0] || edges[3] < edges[2]) return "'" + std::string(value) + "': RIGHT must not be left of LEFT, nor BOTTOM above TOP";
    NotchBridge::Set(std::make_unique<FixedNotchAnswer>(NotchScreen{edges[0], edges[1], edges[2], edges[3]}));
    return std::nullopt;
}

}  // namespace

// Call it once per command line: Add throws on a name that is already registered.
void AddAppOptions(CommandLine& commandLine, AppOptions& options) {
    commandLine.Add({"headless", "", "run without a window, reading commands from --script or standard input",
                     SetMode(options, AppOptions::Mode::Headless)});
    commandLine.Add(
        {"gallery", "", "show every baked atlas, page by page", SetMode(options, AppOptions::Mode::Gallery)});
    commandLine.Add({"script", "FILE", "the headless commands, one a line", SetPath(options.script)});
    commandLine.Add({"screenshot", "FILE", "write the last frame to a PNG file at exit", SetPath(options.screenshot)});
    commandLine.Add({"seed", "N", "seed of the random numbers (a whole number 0 or more)",
                     [&options](std::string_view value) -> std::optional<std::string> {
                         const auto seed = ParseInteger(value);
                         // The sign is tested before the cast, which would turn -1 into the
                         // largest 64-bit seed.
                         if (!seed || *seed < 0) return "'" + std::string(value) + "' is not a whole number 0 or more";
                         options.seed = static_cast<std::uint64_t>(*seed);
                         return std::nullopt;
                     }});
    commandLine.Add({"safe-area", "T,B,L,R",
                     "simulate a notch: the insets from the top, bottom, left and right edges in canvas units",
                     SetSafeArea});
    commandLine.Add({"notch", "L,R,T,B",
                     "simulate a phone's notch answer: the cutout's left, right, top and bottom edges in window pixels",
                     SetNotch});
    commandLine.Add({"show-fps", "", "show the frames drawn per second", SetFlag(options.showFps)});
    commandLine.Add({"save-dir", "DIR", "folder of the saved records", SetPath(options.saveDir)});
    commandLine.Add({"quiet", "", "no log lines on standard error", SetFlag(options.quiet)});
    commandLine.Add({"help", "", "show this help", SetFlag(options.help)});
}

std::optional<std::string> CheckAppOptions(const AppOptions& options) {
    if (options.script && options.mode != AppOptions::Mode::Headless) return "--script needs --headless";
    return std::nullopt;
}

}  // namespace app
