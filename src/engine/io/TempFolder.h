#pragma once
// A fresh, empty folder under the system's temporary folder, removed with everything in it when
// the object goes away. Tests give each store one so no test sees another's files.
#include <filesystem>
#include <string_view>

namespace engine {

class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "solitaire");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
