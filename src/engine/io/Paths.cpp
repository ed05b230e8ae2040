/*
 * Asks the system for the program's own folder through Linux's /proc link, and reads folder
 * settings from the environment, reporting failure as an empty result, not an exception.
 */
#include "engine/io/Paths.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : exe.parent_path();
}

std::optional<std::filesystem::path> EnvPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace engine
