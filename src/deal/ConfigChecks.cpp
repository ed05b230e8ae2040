/*
 * Checks loaded configuration tables for faults that a correct JSON shape does not rule out: too
 * few rows, deal codes that do not decode, repeated deal ids, and layouts that do not deal the
 * full pack. Helpers for layouts return a description of the first fault, or nothing, and the
 * public checks add the table and row and throw ConfigError. Checking stops at the first fault, so
 * a table with several reports one at a time.
 */
#include "deal/ConfigChecks.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "deal/CardSerializer.h"
#include "deal/ConfigError.h"

namespace {

constexpr int CardCount = 52;

// Rows are counted from zero, as in the JSON array: the first row reads "[0]".
std::string Row(std::string_view path, std::size_t row) {
    return "configuration table " + std::string(path) + "[" + std::to_string(row) + "]";
}

// Where each card of one layout is dealt, or the first fault found.
class LayoutCards {
public:
    std::optional<std::string> Take(const CardToken& token, const char* zone) {
        // The range test must come first, because the id is used as an array index just below.
        if (token.Id < 0 || token.Id >= CardCount)
            return std::string("field '") + zone + "': card token Id " + std::to_string(token.Id) +
                   " is not a card (0-51)";
        // The exchange records the new zone and yields the old one in a single step. A null result
        // means the card had not been dealt yet; otherwise it names the zone of the earlier copy.
        if (const char* first = std::exchange(zoneOf_[static_cast<std::size_t>(token.Id)], zone))
            return std::string("field '") + zone + "': card token Id " + std::to_string(token.Id) +
                   " is dealt a second time (first in " + first + "); each of the 52 cards is dealt once";
        return std::nullopt;
    }
    // Meant to run after every token has gone through Take. Reports the lowest id whose slot is
    // still null.
    [[nodiscard]] std::optional<std::string> Missing() const {
        for (int id = 0; id < CardCount; ++id)
            if (!zoneOf_[static_cast<std::size_t>(id)])
                return "fields 'PlayZone', 'ResultZone' and 'HideZone' never deal card token Id " +
                       std::to_string(id) + "; each of the 52 cards is dealt once";
        return std::nullopt;
    }

private:
    // Indexed by card id, null until dealt. It stores bare pointers, so the zone names passed to
    // Take must outlive this object; LayoutFault passes string literals.
    std::array<const char*, CardCount> zoneOf_{};
};

// Walks the zones in a fixed order and gives up at the first bad token. A layout that has one card
// twice and lacks another is therefore reported for the repeat, not for the gap.
std::optional<std::string> LayoutFault(const StageConfigItem& item) {
    LayoutCards cards;
    const std::pair<const char*, const std::vector<std::vector<CardToken>>*> zones[] = {
        {"PlayZone", &item.PlayZone}, {"ResultZone", &item.ResultZone}, {"HideZone", &item.HideZone}};
    for (const auto& [name, zone] : zones)
        for (const auto& pile : *zone)
            for (const auto& token : pile)
                if (auto fault = cards.Take(token, name)) return fault;
    return cards.Missing();
}

}  // namespace

template <typename T>
void RequireRows(const std::vector<T>& rows, std::string_view path, std::size_t least) {
    if (rows.size() >= least) return;
    if (rows.empty()) throw ConfigError("configuration table " + std::string(path) + " has no rows");
    // With one row where two are needed, the message ends "has 1 row; it needs at least 2".
    throw ConfigError("configuration table " + std::string(path) + " has " + std::to_string(rows.size()) +
                      " row" + (rows.size() == 1 ? "" : "s") + "; it needs at least " + std::to_string(least));
}

// The template body lives in this source file, so each record type used elsewhere needs its
// instantiation here, or the program will not link.
template void RequireRows(const std::vector<ConfCardData>&, std::string_view, std::size_t);
template void RequireRows(const std::vector<ConfRoulette>&, std::string_view, std::size_t);
template void RequireRows(const std::vector<ConfLevelUp>&, std::string_view, std::size_t);
template void RequireRows(const std::vector<ConfDynamic>&, std::string_view, std::size_t);
template void RequireRows(const std::vector<ConfActivateCount>&, std::string_view, std::size_t);
template void RequireRows(const std::vector<StageConfigItem>&, std::string_view, std::size_t);

void CheckDeals(const std::vector<ConfCardData>& deals, std::string_view path) {
    std::map<int, std::size_t> rowOfId;
    for (std::size_t i = 0; i < deals.size(); ++i) {
        const std::string row = Row(path, i) + " (ID " + std::to_string(deals[i].ID) + ")";
        if (auto fault = CardSerializer::FindCodeFault(deals[i].CardArray))
            throw ConfigError(row + ": field 'CardArray': deal code " + *fault);
        // emplace leaves an existing entry alone, so first->second is the earlier row. If rows 0
        // and 3 share an ID, the error is raised for row 3 and names row 0.
        if (const auto [first, added] = rowOfId.emplace(deals[i].ID, i); !added)
            throw ConfigError(row + ": field 'ID' repeats row " + std::to_string(first->second));
    }
}

void CheckLayouts(const std::vector<StageConfigItem>& items, std::string_view path) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (auto fault = LayoutFault(items[i])) throw ConfigError(Row(path, i) + ": " + *fault);
}
