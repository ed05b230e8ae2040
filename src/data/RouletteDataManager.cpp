/*
 * Runs the roulette on a record it shares with the caller of Init, changing it in place and then
 * having DataManager save it. Wins raise WinChessCount, a spin sets it back to 0, and
 * RouletteCount is looked up from the spins in RollCount. Init has to come before a spin, since it
 * fills the segments and their total weight.
 */
#include "data/RouletteDataManager.h"

#include <stdexcept>

#include "data/DataManager.h"
#include "data/ElapsedTime.h"
#include "deal/Configs.h"
#include "engine/io/Random.h"

namespace {
std::unique_ptr<RouletteDataManager>& Slot() {
    static std::unique_ptr<RouletteDataManager> instance;
    return instance;
}
}  // namespace

RouletteDataManager& RouletteDataManager::Instance() {
    if (!Slot()) Slot() = std::make_unique<RouletteDataManager>();
    return *Slot();
}

// Destroys the instance, so references taken from Instance() earlier are no longer valid; the next
// call makes one with no record bound.
void RouletteDataManager::Reset() { Slot().reset(); }

// The weight is summed afresh, so a second Init does not double it.
void RouletteDataManager::Init(int level, std::shared_ptr<NewRouletteData> data) {
    _data = std::move(data);
    _data->IsUnlock = level > 3;
    roulettes = Configs::Instance().GetRoulettes();
    _totalWeight = 0;
    for (const auto& segment : roulettes) _totalWeight += segment.Weight;
    // A fresh record has time stamp 0, so this first check also fills its RouletteCount from the
    // configuration.
    ResetDailyIfDue();
}

// Runs only at start-up: the counters start over at the first start-up 25 hours after the last
// reset, never while the game keeps running.
void RouletteDataManager::ResetDailyIfDue() {
    const engine::Ticks now = engine::Clock::Get().Now();
    if (!DayAndHourPassed(_data->RollTimeStamp, now)) return;
    _data->RollCount = 0;
    _data->RouletteCount = Configs::Instance().GetActivateCount(0).Count;
    _data->WinChessCount = 0;
    _data->RollTimeStamp = now;
}

NewRouletteData& RouletteDataManager::Data() {
    // Called only for its side effect: loading the records runs Init, which binds _data.
    if (!_data) (void)DataManager::Instance();
    return *_data;
}

// With no record bound this is false at once, without touching DataManager.
bool RouletteDataManager::IsUnlock() const { return _data && DataManager::Instance().GamePersister->Stage > 6; }

void RouletteDataManager::UpdateForGameWin() {
    NewRouletteData& data = Data();
    data.WinChessCount += 1;
    data.RouletteCount = Configs::Instance().GetActivateCount(data.RollCount).Count;
    DataManager::Instance().Save(DataManager::RouletteTag);
}

int RouletteDataManager::Roulette() {
    NewRouletteData& data = Data();
    // Checked before anything is booked, so a failed spin leaves the counters alone; SegmentAt
    // would return -1 for an empty table.
    if (roulettes.empty()) throw std::out_of_range("the roulette table has no segments");
    data.RollCount += 1;
    data.WinChessCount = 0;
    // Looked up after RollCount has grown, so it is the number of wins needed for the next spin.
    data.RouletteCount = Configs::Instance().GetActivateCount(data.RollCount).Count;
    const int index = SegmentAt(roulettes, engine::Random::Range(0, _totalWeight));
    DataManager::Instance().Save(DataManager::RouletteTag);
    return index;
}

// With weights 10, 20 and 30, draws 0 to 10 give segment 0, 11 to 30 give 1 and 31 to 59 give 2.
int RouletteDataManager::SegmentAt(const std::vector<ConfRoulette>& segments, int r) {
    int sum = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        sum += segments[i].Weight;
        if (sum >= r) return static_cast<int>(i);
    }
    return static_cast<int>(segments.size()) - 1;
}
