#include "engine/io/TempFolder.h"

#include <random>
#include <string>
#include <system_error>

namespace engine {

TempFolder::TempFolder(std::string_view prefix) {
    std::random_device entropy;
    const auto base = std::filesystem::temp_directory_path();
    // create_directory reports whether it made the folder, so a name another process took just
    // before us is simply skipped.
    for (;;) {
        path_ = base / (std::string(prefix) + "-" + std::to_string(entropy()));
        if (std::filesystem::create_directory(path_)) return;
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine
