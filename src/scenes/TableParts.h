#pragma once
// Small builders the table's object trees are made of: a child laid out by anchors, an image on
// an object, a stretched container.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/Math.h"

namespace TableParts {

// A child filling its parent.
engine::GameObject* Stretched(engine::GameObject* parent, std::string name);
// A child of fixed size centred on `anchor` (fractions of the parent) moved by `position`.
engine::GameObject* Placed(engine::GameObject* parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size);
// An image of an atlas sprite ("CommonUI/empty_card"), or of plain colour when sprite is empty.
engine::Image* AddImage(engine::GameObject* object, std::string sprite, engine::Color color = engine::Color::White(),
                        bool raycastTarget = false);
// A transparent image that only catches touches.
engine::Image* AddTouchArea(engine::GameObject* object);

}  // namespace TableParts
