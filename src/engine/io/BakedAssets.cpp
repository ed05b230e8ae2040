/*
 * Works out the asset folder anew on each call, so a changed override counts from the next path
 * asked for. Paths are only put together here; whether the file exists is not checked.
 */
#include "engine/io/BakedAssets.h"

#include <optional>
#include <string>

#include "engine/io/EngineResets.h"
#include "engine/io/Paths.h"

namespace engine {

[[maybe_unused]] const bool resetRegistered = RegisterReset(&BakedAssets::ResetFolder);

namespace {
std::optional<std::filesystem::path>& FolderOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}
}  // namespace

void BakedAssets::SetFolder(const std::filesystem::path& folder) { FolderOverride() = folder; }

void BakedAssets::ResetFolder() { FolderOverride().reset(); }

std::filesystem::path BakedAssets::Folder() {
    if (FolderOverride()) return *FolderOverride();
    if (auto env = EnvPath("SOLITAIRE_BAKED")) return *env;
    // Folds the ".." in the text alone, without touching the disk: `/b/bin` gives `/b/assets`.
    return (ExecutableFolder() / ".." / "assets").lexically_normal();
}

std::filesystem::path BakedAssets::SoundFile(std::string_view resourceName) {
    return Folder() / (std::string(resourceName) + ".wav");
}

}  // namespace engine
