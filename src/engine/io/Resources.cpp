/*
 * Finds text resources under a root folder and reads them whole. LoadText goes through Locate,
 * which asks Root for the folder and then tries the file endings in turn. The root is worked out
 * anew on each call, so a changed override or environment variable counts from the next lookup.
 */
#include "engine/io/Resources.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/io/EngineResets.h"
#include "engine/io/Paths.h"
#include "engine/io/ResourceError.h"

namespace engine {

[[maybe_unused]] const bool resetRegistered = RegisterReset(&Resources::ResetRoot);

namespace {

std::optional<std::filesystem::path>& RootOverride() {
    static std::optional<std::filesystem::path> root;
    return root;
}

std::filesystem::path FindRootFromExecutable() {
    std::error_code error;
    for (auto folder = ExecutableFolder(); !folder.empty(); folder = folder.parent_path()) {
        // For a program in /a/build/bin this tries /a/build/bin/assets, /a/build/assets, /a/assets
        // and /assets, and takes the first with a Json folder.
        const auto candidate = folder / "assets";
        if (std::filesystem::is_directory(candidate / "Json", error)) return candidate;
        // The parent of "/" is "/" itself, so without this check the loop would not end.
        if (folder == folder.parent_path()) break;
    }
    return std::filesystem::current_path(error) / "assets";
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) { RootOverride() = root; }

void Resources::ResetRoot() { RootOverride().reset(); }

std::filesystem::path Resources::Root() {
    // The override and the variable are taken as given; only the walk from the executable looks
    // for a Json folder.
    if (RootOverride()) return *RootOverride();
    if (auto env = EnvPath("SOLITAIRE_ASSETS")) return *env;
    return FindRootFromExecutable();
}

std::filesystem::path Resources::Locate(std::string_view path) {
    const auto root = Root();
    const auto base = root / std::filesystem::path(path);
    for (const char* extension : {".json", ".txt", ""}) {
        auto candidate = base;
        candidate += extension;
        if (IsFile(candidate)) return candidate;
    }
    throw ResourceError("resource '" + std::string(path) + "' not found under " + root.string() +
                        " (tried .json, .txt and the bare name)");
}

std::string Resources::LoadText(std::string_view path) {
    // Locate stays outside the try because its own error already names the resource.
    const auto file = Locate(path);
    try {
        return ReadTextFile(file);
    } catch (const ResourceError& e) {
        throw ResourceError("resource '" + std::string(path) + "': " + e.what());
    }
}

std::string ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on in, so it reads as an empty string and is no
    // error.
    if (in) text << in.rdbuf();
    if (!in || in.bad()) throw ResourceError("cannot read " + file.string());
    return text.str();
}

}  // namespace engine
