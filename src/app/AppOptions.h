#pragma once
// The options of the program itself: which front end runs, the seed, the storage folder, the
// script and the screenshot. Other parts of the game add theirs to the same CommandLine.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/CommandLine.h"

namespace app {

struct AppOptions {
    enum class Mode { Default, Gallery, Headless };
    Mode mode = Mode::Default;
    bool help = false;
    bool quiet = false;
    bool showFps = false;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> saveDir;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> screenshot;
};

// Registers the options, each writing into `options` (which must outlive the command line).
void AddAppOptions(CommandLine& commandLine, AppOptions& options);
// The combinations that make no sense (a script without --headless, two front ends at once).
[[nodiscard]] std::optional<std::string> CheckAppOptions(const AppOptions& options);

}  // namespace app
