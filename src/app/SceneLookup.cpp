/*
 * Resolves the target of a press and describes the scene tree as JSON. Lookup by name follows the
 * paint list, so it finds what is drawn in front, while lookup by path and the dump walk the
 * object tree. Both the press point and the dumped rectangles come from CanvasBounds, so they
 * agree.
 */
#include "app/SceneLookup.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

namespace app {
namespace {

using engine::GameObject;

// Two decimals are plenty for canvas points and keep dumps stable against float noise.
double Rounded(float value) { return std::round(static_cast<double>(value) * 100) / 100; }

// The search starts with the object itself, so the nearest match wins.
GameObject* NamedAncestor(GameObject* object, std::string_view name) {
    for (; object; object = object->parent())
        if (object->name == name) return object;
    return nullptr;
}

GameObject* FrontMostNamed(std::string_view name) {
    // The list is in paint order, back to front, so walking it from the end meets the front-most
    // entry first.
    const auto& entries = engine::Scene::Get().BuildPaintList().entries();
    // Reverse iterators rather than a reversed view: clang 14 (the fuzz build) cannot compile
    // libstdc++ 12's views.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const auto& entry = *it;
        if (entry.alpha <= 0 || !entry.gameObject->activeInHierarchy()) continue;
        // Matching ancestors lets a name mean a container that draws nothing itself: if a painted
        // "Face" sits under "Card", the target "Card" is found through it.
        if (auto* found = NamedAncestor(entry.gameObject, name)) return found;
    }
    return nullptr;
}

nlohmann::json DumpObject(const GameObject& object) {
    const engine::Rect bounds = CanvasBounds(object);
    nlohmann::json json{
        {"name", object.name},
        {"active", object.activeInHierarchy()},
        {"rect", {Rounded(bounds.x), Rounded(bounds.y), Rounded(bounds.width), Rounded(bounds.height)}}};
    // The key is left out for an object without children, so readers must not expect an empty
    // array.
    if (object.childCount() > 0) {
        auto& children = json["children"] = nlohmann::json::array();
        for (int i = 0; i < object.childCount(); ++i) children.push_back(DumpObject(*object.GetChild(i)));
    }
    return json;
}

}  // namespace

engine::Rect CanvasBounds(const GameObject& object) { return engine::ScreenBounds(*object.transform()); }

PressTarget FindPressTarget(std::string_view target) {
    if (target.empty()) return std::string("no target given");
    if (target.find('/') != std::string_view::npos) {
        GameObject* object = engine::Scene::Get().Find(target);
        if (!object) return "no object at the path '" + std::string(target) + "'";
        // A path asks only for an active object. One that is fully transparent is accepted here,
        // though the search by name would skip it.
        if (!object->activeInHierarchy()) return "the object at '" + std::string(target) + "' is not active";
        return object;
    }
    if (auto* object = FrontMostNamed(target)) return object;
    return "no visible active object named '" + std::string(target) + "'";
}

nlohmann::json DumpScene() {
    auto roots = nlohmann::json::array();
    const auto& scene = engine::Scene::Get();
    for (int i = 0; i < scene.rootCount(); ++i) roots.push_back(DumpObject(*scene.GetRoot(i)));
    return roots;
}

}  // namespace app
