#pragma once
// A fresh world for the player-data tests: an empty save folder, the manual clock at a known
// "now", small configuration tables, and no manager alive until a test asks for one.
#include <gtest/gtest.h>

#include "data/CardDatabase.h"
#include "data/DataManager.h"
#include "data/RouletteDataManager.h"
#include "deal/ConfigTables.h"
#include "engine/io/Clock.h"
#include "engine/io/SaveStore.h"
#include "engine/io/Storage.h"
#include "engine/io/TempFolder.h"

class DataFixture : public testing::Test {
protected:
    static constexpr engine::Ticks Hour = 3600 * engine::TicksPerSecond;
    static constexpr engine::Ticks Minute = 60 * engine::TicksPerSecond;

    void SetUp() override {
        engine::Storage::SetFolder(folder.path());
        engine::Clock::Get().SetMode(engine::Clock::Mode::Manual);
        engine::Clock::Get().Reset();
        SetNow(engine::MakeTicks(2025, 3, 10, 12));
        tables.Install();
        DropManagers();
    }

    void TearDown() override {
        DropManagers();
        Configs::Reset();
        engine::Storage::ResetFolder();
    }

    // As if the game quit and started again: the next Instance reads the save file afresh.
    static void DropManagers() {
        DataManager::Reset();
        RouletteDataManager::Reset();
        CardDatabase::Reset();
        engine::SaveStore::Reset();
    }

    static void SetNow(engine::Ticks now) { engine::Clock::Get().SetNow(now); }
    static engine::Ticks Now() { return engine::Clock::Get().Now(); }
    static DataManager& Data() { return DataManager::Instance(); }

    engine::TempFolder folder{"dealdata"};
    ConfigTables tables;
};
