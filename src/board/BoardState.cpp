/*
 * Looks the undo record and the board up on each call and keeps nothing between calls. A missing
 * object gives 0, false or null.
 */
#include "board/BoardState.h"

#include <nlohmann/json.hpp>

#include "board/ActionRecord.h"
#include "board/CardBoard.h"
#include "data/DealStats.h"
#include "engine/core/Scene.h"

int BoardUndoCount() {
    const ActionRecord* record = ActionRecord::Instance();
    return record ? record->Count() : 0;
}

bool BoardAutoCollectOffered() {
    const auto* board = engine::Scene::Get().FindObjectOfType<CardBoard>(true);
    return board && board->IsCollectOffered();
}

nlohmann::json BoardDealSection() {
    const auto* board = engine::Scene::Get().FindObjectOfType<CardBoard>(true);
    // A board that has had no deal yet has an empty code and also reports null.
    if (!board || board->deal.code.empty()) return nullptr;
    nlohmann::json deal = {{"id", board->deal.id}, {"kind", DealStats::KindName(board->deal.kind)}, {"code", board->deal.code}};
    if (!board->deal.date.empty()) deal["date"] = board->deal.date;
    return deal;
}
