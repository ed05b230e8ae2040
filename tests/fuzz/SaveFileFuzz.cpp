// The save file as the game reads it at start-up: the file's text through the store's reader,
// then every stored record through each record type's reader. A broken file is set aside and a
// broken field keeps its default; nothing may crash.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "data/CurrentDealStore.h"
#include "data/GamePersister.h"
#include "data/NewRouletteData.h"
#include "data/PersisterHelper.h"
#include "data/StagePersister.h"
#include "data/ThemePersister.h"
#include "engine/io/Log.h"
#include "engine/io/SaveStore.h"
#include "engine/io/Storage.h"

namespace {

template <class Record>
void ReadAndWriteBack(const std::string& key) {
    const auto record = PersisterHelper<Record>::Load(key);
    nlohmann::json fields;
    to_json(fields, *record);
    (void)fields.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto folder = std::filesystem::temp_directory_path() / ("save-fuzz-" + std::to_string(::getpid()));
    static const bool ready = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::Storage::SetFolder(folder);
        return true;
    }();
    (void)ready;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "save.json", std::ios::binary) << AsText(data, size);

    engine::SaveStore::Reset();
    for (const std::string& key : engine::SaveStore::Instance().Keys()) {
        ReadAndWriteBack<GamePersister>(key);
        ReadAndWriteBack<ThemePersister>(key);
        ReadAndWriteBack<NewRouletteData>(key);
        ReadAndWriteBack<StagePersister>(key);
    }
    // The deal in play: a record that cannot be played is set aside inside the store.
    if (const auto deal = CurrentDealStore::Load()) CurrentDealStore::Save(*deal);
    return 0;
}
