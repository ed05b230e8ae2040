/*
 * Requires the atlases once and releases them once, though OnDisable and OnDestroy both ask.
 */
#include "engine/core/AtlasUse.h"

#include "engine/io/Sprites.h"

namespace engine {

void AtlasUse::SetHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    for (const std::string& atlas : atlases) held ? Sprites::Get().Require(atlas) : Sprites::Get().Release(atlas);
}

}  // namespace engine
