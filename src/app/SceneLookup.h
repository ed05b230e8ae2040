#pragma once
// Finding and describing scene objects for the headless driver: the rectangle an object covers
// on the canvas, the object a "press" means, and the scene tree as JSON.
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace app {

// The axis-aligned bounds of the object's rect on the canvas, in canvas points (origin top left,
// y down), rotation and scale included.
[[nodiscard]] engine::Rect CanvasBounds(const engine::GameObject& object);

// A target is a scene path when it holds a '/' ("Canvas/Board/Card", first name a root's), and
// otherwise a name: the front-most visible, active object of that name (an object counts as
// visible when something it draws, itself or below it, is visible). The error names the target.
using PressTarget = std::variant<engine::GameObject*, std::string>;
[[nodiscard]] PressTarget FindPressTarget(std::string_view target);

// Every root with its subtree: {"name", "active" (active in the hierarchy), "rect": [x, y, w, h]
// as CanvasBounds gives it, "children": [...] when there are any}.
[[nodiscard]] nlohmann::json DumpScene();

}  // namespace app
