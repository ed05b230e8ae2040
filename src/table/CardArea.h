#pragma once
// Where a card or a pile slot lies on screen: the world position of its object and its size in
// UI units. Each query makes a fresh one, which the receiver may change.
#include "engine/core/Math.h"

class CardArea {
public:
    CardArea() = default;
    CardArea(engine::Vec3 position_, float width_, float height_) : position(position_), width(width_), height(height_) {}

    engine::Vec3 position;
    float width = 0;
    float height = 0;
};
