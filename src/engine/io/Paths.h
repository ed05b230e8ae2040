#pragma once
// Where the running program lives and what the environment says about folders: the pieces the
// resource, baked-asset and storage folders are derived from.
#include <filesystem>
#include <optional>

namespace engine {

// The folder holding the running executable (empty when the system cannot tell).
[[nodiscard]] std::filesystem::path ExecutableFolder();
// The value of an environment variable as a path, or nothing when it is unset or empty.
[[nodiscard]] std::optional<std::filesystem::path> EnvPath(const char* name);

}  // namespace engine
