#pragma once
// What the headless driver's "dump" prints: one JSON object whose members are named sections,
// each produced by its own function when the dump is taken. The front end registers "scene";
// the game adds its own (piles, counters, pages, records) by name.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace app {

class DumpSections {
public:
    using Section = std::function<nlohmann::json()>;

    // Throws std::logic_error when the name is taken.
    void Add(std::string name, Section section);
    [[nodiscard]] bool Has(std::string_view name) const;

    // Every section in the order added. A section that throws does not spoil the others: it is
    // left out and its message is added to `errors`.
    [[nodiscard]] nlohmann::json Take(std::vector<std::string>& errors) const;

private:
    std::vector<std::pair<std::string, Section>> sections_;
};

}  // namespace app
