#pragma once
// Text resources by path under the shipped `assets/` folder, so game code names
// "Json/Config/Core/carddata" and never a file system path.
//
// The root is, in order: the folder given to SetRoot; the SOLITAIRE_ASSETS environment variable;
// the first `assets/` folder holding a `Json/` folder found walking up from the executable's
// folder (the source tree, when the program runs from a build folder inside it); `assets/` in the
// working directory.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    // Forgets SetRoot, so the root is found again from the environment.
    static void ResetRoot();
    [[nodiscard]] static std::filesystem::path Root();

    // The file a resource path stands for: `<root>/<path>.json`, else `<root>/<path>.txt`, else
    // `<root>/<path>` itself. Throws ResourceError naming the path and the root when none exists.
    [[nodiscard]] static std::filesystem::path Locate(std::string_view path);
    // The whole text of a resource. Throws ResourceError naming the path when it is missing or
    // cannot be read.
    [[nodiscard]] static std::string LoadText(std::string_view path);
};

// The whole text of a file. Throws ResourceError naming the file when it cannot be read.
[[nodiscard]] std::string ReadTextFile(const std::filesystem::path& file);

}  // namespace engine
