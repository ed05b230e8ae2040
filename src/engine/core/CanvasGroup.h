#pragma once
// Settings shared by a whole subtree: its opacity (multiplied down through nested groups), whether
// its graphics take hits, and whether its buttons and toggles react.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace engine
