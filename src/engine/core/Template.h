#pragma once
// Templates: what an editor would store as a prefab is here a function that builds a subtree
// under the parent it is given and returns the subtree's root. Instantiate builds a fresh copy.
#include <functional>

#include "engine/core/GameObject.h"

namespace engine {

using Template = std::function<GameObject*(GameObject* parent)>;

// Null (with a log line) for an empty template.
GameObject* Instantiate(const Template& prefab, GameObject* parent = nullptr);

}  // namespace engine
