#pragma once
// Owner of the player's four persisted records (game, theme, roulette, deal selection) and of the
// current deal's unsaved results. Loads the records once, hands them out by reference, and writes
// one or all of them back on request.
#include <memory>
#include <string_view>

#include "data/DealStats.h"
#include "data/GamePersister.h"
#include "data/NewRouletteData.h"
#include "data/StagePersister.h"
#include "data/ThemePersister.h"
#include "deal/ConfigRecords.h"

class DataManager {
public:
    static constexpr std::string_view GameTag = "game";
    static constexpr std::string_view ThemeTag = "theme";
    static constexpr std::string_view RouletteTag = "roulette";
    static constexpr std::string_view StageTag = "stage";
    static constexpr std::string_view StatsTag = "stats";

    // Created on first use, which loads the records from the save store.
    static DataManager& Instance();
    // Drops the instance; the next Instance loads the records again (tests, after a new store).
    static void Reset();

    DataManager();

    // Writes the record of that key; any other tag writes nothing.
    void Save(std::string_view tag);
    // Writes theme, game, roulette, stage and stats, in that order.
    void SaveAll();

    // The configured deal chosen for the current deal; not stored.
    ConfCardData CardData;
    // Moves, playing time (seconds) and pending crowns of the deal that just ended; not stored.
    int MoveCount = 0;
    float Time = 0;
    int CrownCount = 0;
    // Whether the deal that just ended was the day's first win, read before its win time was
    // written; not stored.
    bool FirstWinInDay = false;

    std::shared_ptr<::GamePersister> GamePersister;
    std::shared_ptr<ThemePersister> Theme;
    // The theme shown in the theme preview; the same record as Theme until the theme page copies it.
    std::shared_ptr<ThemePersister> PreTheme;
    std::shared_ptr<NewRouletteData> RouletteData;
    std::shared_ptr<::StagePersister> StagePersister;
    std::shared_ptr<DealStats> Stats;
};
