#pragma once
// Reads the quoted includes of the source tree and names every one that reaches a folder the
// including folder may not use: up the order of the folders, or sideways into a branch.
#include <filesystem>
#include <string>
#include <vector>

namespace layering {

struct SourceFile {
    std::string path;  // relative to src/, e.g. "board/CardBoard.cpp"
    std::string text;
};

// Each finding reads "board/CardBoard.cpp includes flow/GameManager.h (board may not use flow)".
[[nodiscard]] std::vector<std::string> WrongIncludes(const std::vector<SourceFile>& files);

// Every .h and .cpp under the folder, with paths relative to it.
[[nodiscard]] std::vector<SourceFile> ReadSources(const std::filesystem::path& root);

}  // namespace layering
