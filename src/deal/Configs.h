#pragma once
// The six configuration tables (configured deals, roulette segments, level-up table,
// difficulty layers, roulette activation counts, hand-made layouts), loaded once and kept for the
// life of the process, with the lookups the game relies on.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "deal/ConfigRecords.h"

class Configs {
public:
    // Gives the text of a table by resource path ("Json/Config/Core/carddata").
    using TextSource = std::function<std::string(std::string_view path)>;

    static constexpr std::string_view CoreFolder = "Json/Config/Core/";
    static constexpr std::string_view PuzzleLevels = "Json/Config/puzzle_levels";

    // Created and loaded from the shipped resources on first use; a table that is missing or
    // unusable throws ConfigError out of here, and the next call tries again.
    static Configs& Instance();
    // Replaces the instance (tests install one loaded from their own tables); none means the next
    // Instance loads the shipped tables again.
    static void Reset(std::unique_ptr<Configs> replacement = nullptr);

    // Loads the six tables: carddata (then the map by ID), roulette, levelup, dynamic,
    // activatecount, puzzle_levels, and checks their contents (deal/ConfigChecks.h). Throws
    // ConfigError naming the table and the fault.
    void Init();
    void Init(const TextSource& source);

    // The table at `file` as records, in file order. Throws ConfigError naming the table.
    template <typename T>
    [[nodiscard]] std::vector<T> Loaded(std::string_view file) const;

    // The deal with that ID, else one drawn from ids 1001-1837; std::out_of_range when the drawn
    // one is missing too.
    [[nodiscard]] const ConfCardData& GetCardDataByStage(int stage) const;
    // Rows by position modulo the row count (the table repeats); std::out_of_range for negative ids.
    [[nodiscard]] const ConfDynamic& GetDynamic(int id) const;
    [[nodiscard]] const ConfActivateCount& GetActivateCount(int id) const;
    // Rows by position, no wrap; std::out_of_range outside the list.
    [[nodiscard]] const ConfLevelUp& GetLevelUp(int level) const;
    [[nodiscard]] const StageConfigItem& GetConfigItem(int stage) const;
    // The segments in wheel order.
    [[nodiscard]] const std::vector<ConfRoulette>& GetRoulettes() const { return Roulettes; }

    std::vector<ConfCardData> CardDataList;
    std::map<int, ConfCardData> CardData;  // by ID (the table holds each ID once)
    std::vector<ConfRoulette> Roulettes;
    std::vector<ConfLevelUp> LevelUps;
    std::vector<ConfDynamic> Dynamics;
    std::vector<ConfActivateCount> ActivateCounts;
    std::vector<StageConfigItem> ConfigItems;

private:
    void BuildCardDataMap();
    void CheckContents() const;

    TextSource _source;
};
