#include "board/BoardState.h"

#include "board/ActionRecord.h"
#include "board/CardBoard.h"
#include "engine/core/Scene.h"

int BoardUndoCount() {
    const ActionRecord* record = ActionRecord::Instance();
    return record ? record->Count() : 0;
}

bool BoardAutoCollectOffered() {
    const auto* board = engine::Scene::Get().FindObjectOfType<CardBoard>(true);
    return board && board->IsCollectOffered();
}
