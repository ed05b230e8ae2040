#include "app/AppOptions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Screen.h"

namespace app {
namespace {

CommandLine::Apply SetMode(AppOptions& options, AppOptions::Mode mode) {
    return [&options, mode](std::string_view) -> std::optional<std::string> {
        if (options.mode != AppOptions::Mode::Default && options.mode != mode)
            return "--headless and --gallery cannot be used together";
        options.mode = mode;
        return std::nullopt;
    };
}

CommandLine::Apply SetPath(std::optional<std::filesystem::path>& target) {
    return [&target](std::string_view value) -> std::optional<std::string> {
        if (value.empty()) return "the path is empty";
        target = std::filesystem::path(value);
        return std::nullopt;
    };
}

CommandLine::Apply SetFlag(bool& flag) {
    return [&flag](std::string_view) -> std::optional<std::string> {
        flag = true;
        return std::nullopt;
    };
}

// "TOP,BOTTOM,LEFT,RIGHT" in canvas units, each a number 0 or more.
std::optional<std::string> SetSafeArea(std::string_view value) {
    std::vector<float> insets;
    for (std::size_t start = 0; start <= value.size();) {
        const std::size_t comma = std::min(value.find(',', start), value.size());
        const auto number = ParseNumber(value.substr(start, comma - start));
        if (!number) return "'" + std::string(value) + "' is not four numbers TOP,BOTTOM,LEFT,RIGHT";
        insets.push_back(static_cast<float>(*number));
        start = comma + 1;
    }
    if (insets.size() != 4) return "'" + std::string(value) + "' is not four numbers TOP,BOTTOM,LEFT,RIGHT";
    return engine::Screen::SetSafeArea({insets[0], insets[1], insets[2], insets[3]});
}

}  // namespace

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
                         if (!seed || *seed < 0) return "'" + std::string(value) + "' is not a whole number 0 or more";
                         options.seed = static_cast<std::uint64_t>(*seed);
                         return std::nullopt;
                     }});
    commandLine.Add({"safe-area", "T,B,L,R",
                     "simulate a notch: the insets from the top, bottom, left and right edges in canvas units",
                     SetSafeArea});
    commandLine.Add({"save-dir", "DIR", "folder of the saved records", SetPath(options.saveDir)});
    commandLine.Add({"quiet", "", "no log lines on standard error", SetFlag(options.quiet)});
    commandLine.Add({"help", "", "show this help", SetFlag(options.help)});
}

std::optional<std::string> CheckAppOptions(const AppOptions& options) {
    if (options.script && options.mode != AppOptions::Mode::Headless) return "--script needs --headless";
    return std::nullopt;
}

}  // namespace app
