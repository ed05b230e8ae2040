#pragma once
// A picture of the scene as it stands, made without any display: the scene is drawn once through
// the SDL renderer back end onto an offscreen target of one pixel per canvas unit.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// Writes the PNG; the error message names the file.
[[nodiscard]] std::optional<std::string> SaveSceneScreenshot(const std::filesystem::path& file);

}  // namespace app
