#pragma once
// Where the font files of the interface are. On the desktop they are the system's DejaVu Sans
// (regular and bold) and the Material Design icon font; another platform sets its own paths.
#include <filesystem>

namespace engine {

enum class FontStyle { Regular, Bold, Icons };

class Fonts {
public:
    // The file of a style. Throws ResourceError naming the style and the path looked at when the
    // file does not exist.
    [[nodiscard]] static std::filesystem::path Path(FontStyle style);
    static void SetPath(FontStyle style, const std::filesystem::path& file);
    // Back to the desktop defaults.
    static void Reset();
};

}  // namespace engine
