#pragma once
// The analytics record kept on the player's machine: one JSON object a line, appended as events
// happen. It stays under a size bound by dropping its older half. A crash in the middle of an
// append leaves at most one broken line, which readers skip: the next append starts on a fresh
// line, so everything before and after stays readable.
#include <cstddef>
#include <filesystem>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class AnalyticsLog {
public:
    static constexpr std::size_t DefaultLimitBytes = 512 * 1024;

    explicit AnalyticsLog(std::filesystem::path file, std::size_t limitBytes = DefaultLimitBytes);

    // Appends one line; past the bound, keeps only the newer half of the lines (atomically).
    void Append(const nlohmann::ordered_json& entry);
    // Every readable line, oldest first; broken lines are skipped.
    [[nodiscard]] std::vector<nlohmann::ordered_json> Read() const;

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }

private:
    void DropOlderHalf();

    std::filesystem::path file_;
    std::size_t limitBytes_;
};
