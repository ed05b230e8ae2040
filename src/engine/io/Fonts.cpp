/*
 * Finds the file of a font style, from its override or else the desktop default, and hands it out
 * only after checking that it is there. The names, defaults and overrides are arrays indexed by
 * the FontStyle value, so their order must follow the enum's.
 */
#include "engine/io/Fonts.h"

#include <array>
#include <optional>
#include <string>

#include "engine/io/EngineResets.h"
#include "engine/io/ResourceError.h"

namespace engine {

[[maybe_unused]] const bool resetRegistered = RegisterReset(&Fonts::Reset);

namespace {

constexpr std::array<const char*, 3> StyleNames = {"regular", "bold", "icons"};

const std::array<std::filesystem::path, 3> DesktopPaths = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};

std::array<std::optional<std::filesystem::path>, 3>& Overrides() {
    static std::array<std::optional<std::filesystem::path>, 3> overrides;
    return overrides;
}

std::size_t IndexOf(FontStyle style) { return static_cast<std::size_t>(style); }

}  // namespace

std::filesystem::path Fonts::Path(FontStyle style) {
    const auto index = IndexOf(style);
    const auto path = Overrides()[index].value_or(DesktopPaths[index]);
    // With an error code, a failed file query returns false instead of throwing, so it too ends as
    // a ResourceError.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw ResourceError(std::string("the ") + StyleNames[index] + " font is missing: " + path.string() +
                            " does not exist (install fonts-dejavu-core and fonts-material-design-icons-iconfont)");
    return path;
}

// The file is not checked here; a wrong path shows when Path is called.
void Fonts::SetPath(FontStyle style, const std::filesystem::path& file) { Overrides()[IndexOf(style)] = file; }

void Fonts::Reset() { Overrides() = {}; }

}  // namespace engine
