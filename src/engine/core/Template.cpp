/*
 * Runs the template's function under the given parent; an empty one is logged and gives null
 * instead of throwing.
 */
#include "engine/core/Template.h"

#include "engine/io/Log.h"

namespace engine {

GameObject* Instantiate(const Template& prefab, GameObject* parent) {
    if (!prefab) {
        Log::Error("Instantiate: the template is empty" +
                   (parent ? " (under '" + parent->name + "')" : std::string{}));
        return nullptr;
    }
    return prefab(parent);
}

}  // namespace engine
