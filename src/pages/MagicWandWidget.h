#pragma once
// A small count badge of the magic wands the player holds, hidden while there are none.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class MagicWandWidget : public engine::Component {
public:
    engine::GameObject* amount = nullptr;

    void SetAmount(int value);
};
