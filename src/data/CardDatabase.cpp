/*
 * Picks the next deal from the current layer's run and moves the layer up or down by the outcome
 * of deals. Both steps map the layer to a configuration row and then update the record that
 * DataManager owns, so Reset loses no progress. Writing that record to the store is left to
 * DataManager's Save.
 */
#include "data/CardDatabase.h"

#include <algorithm>

#include "data/DataManager.h"
#include "deal/Configs.h"

namespace {
std::unique_ptr<CardDatabase>& Slot() {
    static std::unique_ptr<CardDatabase> instance;
    return instance;
}

// The next position of a layer's walk: first visit (or a stored position past the run) starts
// with the first-pass deals; the end of the run starts over without them.
int NextPosition(int position, const ConfDynamic& row) {
    // With BeginIndex 100, NewbieCount 10 and EndIndex 200, a stored 0 gives 90, 90 gives 91 and
    // 200 gives 100, so later rounds skip 90 to 99.
    const int start = row.BeginIndex - row.NewbieCount;
    if (position < start || position > row.EndIndex) return start;
    if (position < row.EndIndex) return position + 1;
    return row.BeginIndex;
}
}  // namespace

CardDatabase& CardDatabase::Instance() {
    if (!Slot()) Slot() = std::make_unique<CardDatabase>();
    return *Slot();
}

void CardDatabase::Reset() { Slot().reset(); }

StagePersister& CardDatabase::Record() { return *DataManager::Instance().StagePersister; }

const ConfCardData& CardDatabase::GetQLayerCardData() {
    StagePersister& record = Record();
    const int layer = record.QLayer;
    const ConfDynamic& row = Configs::Instance().GetDynamic(GetQLayerConfId(layer));
    const auto found = record.QLayerProcess.find(layer);
    const int position = NextPosition(found == record.QLayerProcess.end() ? 0 : found->second, row);
    record.QLayerProcess[layer] = position;
    return GetCardDataById(position);
}

int CardDatabase::DecideQLayer(bool success, bool reallyStarted, bool isStatic) {
    StagePersister& record = Record();
    // A deal neither won nor really started changes neither streak.
    if (success) {
        record.WinStreak += 1;
        record.FailStreak = 0;
    } else if (reallyStarted) {
        record.WinStreak = 0;
        record.FailStreak += 1;
        record.QLayerStage = 2;
    }
    const ConfDynamic& row = Configs::Instance().GetDynamic(GetQLayerConfId(record.QLayer));
    // The row is that of the layer before any change. With WinCount 3, the third win in a row
    // raises the layer by one, at most to 11 (14 - 4 + 1), and the streak starts again from 0.
    if (success && record.WinStreak >= row.WinCount) {
        record.WinStreak = 0;
        record.QLayer = std::min(record.QLayer + 1, TopLayer());
    } else if (record.FailStreak >= row.FailCount) {
        record.FailStreak = 0;
        record.QLayer = std::max(record.QLayer - 1, 1);
    }
    // Comes after the streaks are booked, so a static deal still counts in them.
    if (isStatic) record.QLayer = 1;
    return record.QLayer;
}

int CardDatabase::GetQLayerConfId(int layer) const {
    return std::min(std::max(layer + _qLayerRange[0] - 1, _qLayerRange[0]), _qLayerRange[1]);
}

const ConfCardData& CardDatabase::GetCardDataById(int id) {
    const ConfCardData& deal = Configs::Instance().GetCardDataByStage(id);
    // Takes the ID of the deal served, which differs from id when a missing deal was replaced. The
    // walk's position in QLayerProcess is kept apart from it.
    Record().CardId = deal.ID;
    return deal;
}
