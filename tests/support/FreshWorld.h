#pragma once
// The world as a fresh run of the game finds it: every engine service (see ResetEngine), the
// player's records and the configuration tables. Fixtures that build game objects start and end
// with it, so that no test sees what an earlier one left.
#include "data/CardDatabase.h"
#include "data/DataManager.h"
#include "deal/Configs.h"
#include "engine/FrameStep.h"

namespace testsupport {

inline void ResetWorld() {
    engine::ResetEngine();
    DataManager::Reset();
    CardDatabase::Reset();
    Configs::Reset();
}

}  // namespace testsupport
