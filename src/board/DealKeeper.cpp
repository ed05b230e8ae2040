#include "board/DealKeeper.h"

#include "board/CardBoard.h"
#include "data/CurrentDealStore.h"

void DealKeeper::Update(float) {
    if (!board || !board->DealInPlay() || !board->AtRest()) return;
    const CurrentDeal table = board->Snapshot();
    nlohmann::json compared;
    to_json(compared, table);
    compared.erase("Clock");
    // A replay lays out the very table kept before it, but its start cleared the record.
    if (compared == kept_ && CurrentDealStore::Has()) return;
    kept_ = std::move(compared);
    CurrentDealStore::Save(table);
}

void DealKeeper::KeepNow() {
    if (!board || !board->DealInPlay() || !board->AtRest()) return;
    CurrentDealStore::Save(board->Snapshot());
}
