#include "IncludeOrder.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string_view>

namespace layering {
namespace {

// The folders from the bottom up; a folder uses only those before it. The engine is three
// libraries and the frame step on top of them.
constexpr std::string_view Order[] = {"engine/io", "engine/core", "engine/time", "engine",
                                      "platform",  "deal",        "data",        "table",
                                      "board",     "flow",        "pages",       "services",
                                      "scenes",    "app"};

// The solver is a branch beside the game: built on the deal folder, used from the scenes up. The
// browser's own sources sit in branches of the folders they belong to, which nothing else uses.
struct Branch {
    std::string_view folder;
    std::string_view buildsOn;
    std::string_view usedFrom;
};
constexpr Branch Branches[] = {
    {"deal/solver", "deal", "scenes"}, {"engine/io/browser", "engine/io", "app"}, {"app/web", "app", "app"}};

std::optional<int> Rank(std::string_view folder) {
    const auto at = std::find(std::begin(Order), std::end(Order), folder);
    if (at == std::end(Order)) return std::nullopt;
    return static_cast<int>(at - std::begin(Order));
}

const Branch* BranchOf(std::string_view folder) {
    for (const Branch& branch : Branches)
        if (branch.folder == folder) return &branch;
    return nullptr;
}

// Where a folder stands among the others: a branch stands on the folder it builds on.
std::optional<int> Standing(std::string_view folder) {
    if (const Branch* branch = BranchOf(folder)) return Rank(branch->buildsOn);
    return Rank(folder);
}

bool MayUse(std::string_view user, std::string_view used) {
    if (user == used) return true;
    const auto userRank = Standing(user);
    if (const Branch* branch = BranchOf(used)) return userRank && *userRank >= *Rank(branch->usedFrom);
    const auto usedRank = Rank(used);
    if (BranchOf(user)) return usedRank && *usedRank <= *userRank;
    return usedRank && *usedRank < *userRank;
}

std::string FolderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

bool Known(std::string_view folder) { return Rank(folder) || BranchOf(folder); }

}  // namespace

std::vector<std::string> WrongIncludes(const std::vector<SourceFile>& files) {
    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> found;
    for (const SourceFile& file : files) {
        const std::string user = FolderOf(file.path);
        if (!Known(user)) {
            found.push_back(file.path + " is in a folder that has no place in the order");
            continue;
        }
        std::istringstream lines(file.text);
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (!std::regex_search(line, match, quoted)) continue;
            const std::string included = match[1];
            const std::string used = FolderOf(included);
            if (!Known(used))
                found.push_back(file.path + " includes " + included + " (not a path from src/)");
            else if (!MayUse(user, used))
                found.push_back(file.path + " includes " + included + " (" + user + " may not use " + used + ")");
        }
    }
    return found;
}

std::vector<SourceFile> ReadSources(const std::filesystem::path& root) {
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        files.push_back({entry.path().lexically_relative(root).generic_string(), text.str()});
    }
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return files;
}

}  // namespace layering
