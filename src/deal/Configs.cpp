/*
 * Loads the configuration tables through a replaceable text source, checks them as a whole and
 * answers lookups by id or position. A single instance sits in a slot that is filled on first use
 * and can be swapped or emptied. Init must finish before any lookup, because the lookups read the
 * lists it fills. They return references into those lists and the map, so the references last only
 * as long as the instance and its tables stay in place.
 */
#include "deal/Configs.h"

#include <stdexcept>

#include "deal/ConfigChecks.h"
#include "deal/ConfigError.h"
#include "engine/io/Json.h"
#include "engine/io/Random.h"
#include "engine/io/Resources.h"

namespace {
// A function-local static is built on the first call, so the slot is ready even if another static
// initialiser asks for it.
std::unique_ptr<Configs>& Slot() {
    static std::unique_ptr<Configs> instance;
    return instance;
}

std::string CorePath(std::string_view table) { return std::string(Configs::CoreFolder) + std::string(table); }

template <typename T>
const T& At(const std::vector<T>& rows, int position, std::string_view table) {
    // The position is checked while still signed; converted first, a negative one would turn into
    // a huge index.
    if (position < 0 || position >= static_cast<int>(rows.size()))
        throw std::out_of_range(std::string(table) + " has no row at position " + std::to_string(position) + " (" +
                                std::to_string(rows.size()) + " rows)");
    return rows[static_cast<std::size_t>(position)];
}

// Remainder of a truncating division, so a negative id stays negative and is refused by At.
template <typename T>
const T& AtModulo(const std::vector<T>& rows, int id, std::string_view table) {
    // Must precede the remainder below, since dividing by zero rows is undefined.
    if (rows.empty()) throw std::out_of_range(std::string(table) + " is empty");
    // With 5 rows, id 7 gives 7 % 5 = 2, the third row.
    return At(rows, id % static_cast<int>(rows.size()), table);
}

}  // namespace

Configs& Configs::Instance() {
    if (!Slot()) {
        auto configs = std::make_unique<Configs>();
        configs->Init();
        // Stored only after Init has succeeded. If loading throws, the slot stays empty, so no
        // half-loaded instance is ever handed out and the next call starts afresh.
        Slot() = std::move(configs);
    }
    return *Slot();
}

// Destroys the previous instance, so references obtained from it must not be kept across this
// call.
void Configs::Reset(std::unique_ptr<Configs> replacement) { Slot() = std::move(replacement); }

void Configs::Init() {
    Init([](std::string_view path) { return engine::Resources::LoadText(path); });
}

void Configs::Init(const TextSource& source) {
    // Kept first, because Loaded reads each table through _source.
    _source = source;
    CardDataList = Loaded<ConfCardData>(CorePath("carddata"));
    BuildCardDataMap();
    Roulettes = Loaded<ConfRoulette>(CorePath("roulette"));
    LevelUps = Loaded<ConfLevelUp>(CorePath("levelup"));
    Dynamics = Loaded<ConfDynamic>(CorePath("dynamic"));
    ActivateCounts = Loaded<ConfActivateCount>(CorePath("activatecount"));
    ConfigItems = Loaded<StageConfigItem>(PuzzleLevels);
    // Runs last, when every list is filled. On a throw the members keep what was loaded, so an
    // instance whose Init failed should be discarded.
    CheckContents();
}

template <typename T>
std::vector<T> Configs::Loaded(std::string_view file) const {
    try {
        const std::string text = _source(file);
        return engine::FromJsonArray<T>(engine::ParseJson(text, file), file);
    } catch (const engine::ResourceError& e) {
        // Rethrown as ConfigError so that start-up has one type to catch; the message keeps the
        // path and the original cause.
        throw ConfigError("configuration table " + std::string(file) + " cannot be loaded: " + e.what());
    }
}

// Loaded is defined in this source file, so a new table type needs its line here to be usable from
// others.
template std::vector<ConfCardData> Configs::Loaded<ConfCardData>(std::string_view) const;
template std::vector<ConfRoulette> Configs::Loaded<ConfRoulette>(std::string_view) const;
template std::vector<ConfLevelUp> Configs::Loaded<ConfLevelUp>(std::string_view) const;
template std::vector<ConfDynamic> Configs::Loaded<ConfDynamic>(std::string_view) const;
template std::vector<ConfActivateCount> Configs::Loaded<ConfActivateCount>(std::string_view) const;
template std::vector<StageConfigItem> Configs::Loaded<StageConfigItem>(std::string_view) const;

void Configs::BuildCardDataMap() {
    CardData.clear();
    // The map holds copies, so a later change to CardDataList does not show in lookups by ID until
    // the map is rebuilt.
    for (const auto& record : CardDataList) CardData[record.ID] = record;
}

// A level passed shows the next level's row, so the level table needs two at the least.
void Configs::CheckContents() const {
    RequireRows(CardDataList, CorePath("carddata"));
    RequireRows(Roulettes, CorePath("roulette"));
    RequireRows(LevelUps, CorePath("levelup"), 2);
    RequireRows(Dynamics, CorePath("dynamic"));
    RequireRows(ActivateCounts, CorePath("activatecount"));
    RequireRows(ConfigItems, PuzzleLevels);
    CheckDeals(CardDataList, CorePath("carddata"));
    CheckLayouts(ConfigItems, PuzzleLevels);
}

// An unknown stage draws a new random deal on each call, so asking twice for the same missing
// stage may give two different deals.
const ConfCardData& Configs::GetCardDataByStage(int stage) const {
    if (auto found = CardData.find(stage); found != CardData.end()) return found->second;
    // The upper bound is exclusive: 1837 is the last id that can be drawn.
    const int drawn = engine::Random::Range(1001, 1838);
    if (auto found = CardData.find(drawn); found != CardData.end()) return found->second;
    throw std::out_of_range("carddata has neither deal " + std::to_string(stage) + " nor the drawn deal " +
                            std::to_string(drawn));
}

const ConfDynamic& Configs::GetDynamic(int id) const { return AtModulo(Dynamics, id, "dynamic"); }

const ConfActivateCount& Configs::GetActivateCount(int id) const {
    return AtModulo(ActivateCounts, id, "activatecount");
}

// The argument is a position counted from zero, not the ID field of the row.
const ConfLevelUp& Configs::GetLevelUp(int level) const { return At(LevelUps, level, "levelup"); }

const StageConfigItem& Configs::GetConfigItem(int stage) const { return At(ConfigItems, stage, "puzzle_levels"); }
