#pragma once
// The events not yet accepted by the analytics server, kept on disk (one JSON array, written
// atomically on every change) so that a restart loses none. Bounded: past the limit the oldest
// events go first.
#include <cstddef>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

class EventQueue {
public:
    static constexpr std::size_t DefaultLimit = 1000;

    // Reads what an earlier run left; an unreadable file is moved aside and the queue starts empty.
    explicit EventQueue(std::filesystem::path file, std::size_t limit = DefaultLimit);

    void Push(nlohmann::ordered_json entry);
    // The oldest `count` events (fewer when the queue is shorter).
    [[nodiscard]] std::vector<nlohmann::ordered_json> Front(std::size_t count) const;
    void DropFront(std::size_t count);
    void Clear();

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }

private:
    void Load();
    void Save() const;

    std::filesystem::path file_;
    std::size_t limit_;
    std::vector<nlohmann::ordered_json> entries_;
};
