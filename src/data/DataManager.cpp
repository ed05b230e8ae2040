/*
 * Builds the single owner of the player's records, loading them together and saving them by tag.
 * Every save goes through Save, where the tag picks the record and its type.
 */
#include "data/DataManager.h"

#include "data/PersisterHelper.h"
#include "data/RouletteDataManager.h"

namespace {
std::unique_ptr<DataManager>& Slot() {
    static std::unique_ptr<DataManager> instance;
    return instance;
}
}  // namespace

DataManager& DataManager::Instance() {
    if (!Slot()) Slot() = std::make_unique<DataManager>();
    return *Slot();
}

// Anyone still holding one of the shared records keeps the old object, which the next instance
// neither reads nor saves.
void DataManager::Reset() { Slot().reset(); }

DataManager::DataManager()
    : GamePersister(PersisterHelper<::GamePersister>::Load(GameTag)),
      Theme(PersisterHelper<ThemePersister>::Load(ThemeTag)),
      RouletteData(PersisterHelper<NewRouletteData>::Load(RouletteTag)),
      StagePersister(PersisterHelper<::StagePersister>::Load(StageTag)),
      Stats(PersisterHelper<DealStats>::Load(StatsTag)) {
    // A stage of 0 is replaced once, using the game record loaded just above.
    if (StagePersister->QLayerStage == 0) StagePersister->QLayerStage = GamePersister->FirstDayLogin() ? 1 : 2;
    // Init gets its data as arguments. The slot is still empty during construction, so a call to
    // Instance from here would start building a second manager.
    RouletteDataManager::Instance().Init(GamePersister->Stage, RouletteData);
    Save(RouletteTag);
    PreTheme = Theme;
}

void DataManager::Save(std::string_view tag) {
    if (tag == GameTag)
        PersisterHelper<::GamePersister>::Save(tag, *GamePersister);
    else if (tag == ThemeTag)
        PersisterHelper<ThemePersister>::Save(tag, *Theme);
    else if (tag == RouletteTag)
        PersisterHelper<NewRouletteData>::Save(tag, *RouletteData);
    else if (tag == StageTag)
        PersisterHelper<::StagePersister>::Save(tag, *StagePersister);
    else if (tag == StatsTag)
        PersisterHelper<DealStats>::Save(tag, *Stats);
}

void DataManager::SaveAll() {
    for (const auto tag : {ThemeTag, GameTag, RouletteTag, StageTag, StatsTag}) Save(tag);
}
