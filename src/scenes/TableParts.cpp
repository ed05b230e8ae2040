/*
 * Creates named child objects in the scene and gives them a rect or an image in one call, so that
 * the table and theme builders can nest these calls.
 */
#include "scenes/TableParts.h"

#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

namespace TableParts {

engine::GameObject* Stretched(engine::GameObject* parent, std::string name) {
    engine::GameObject* child = engine::Scene::Get().Create(std::move(name), parent);
    child->transform()->StretchToParent();
    return child;
}

engine::GameObject* Placed(engine::GameObject* parent, std::string name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size) {
    engine::GameObject* child = engine::Scene::Get().Create(std::move(name), parent);
    engine::RectTransform* rect = child->transform();
    // With both anchors at one point the size delta is the whole size, so it does not change with
    // the parent.
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return child;
}

engine::Image* AddImage(engine::GameObject* object, std::string sprite, engine::Color color, bool raycastTarget) {
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

engine::Image* AddTouchArea(engine::GameObject* object) { return AddImage(object, "", engine::Color::Clear(), true); }

}  // namespace TableParts
