#pragma once
// A pool of objects keyed by the template they were made from (the template's address: the
// field or constant that holds it). Get hands out an inactive copy made from the same template,
// or builds a new one; Release deactivates an object and keeps it under the pool for the next
// Get. Pooled objects destroyed by someone else are simply forgotten.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"

namespace engine {

class ObjectPool : public Component {
public:
    // An active object made from prefab, a child of parent (of the pool's object when null).
    // Null, with a log line, for an empty template.
    GameObject* Get(const Template& prefab, GameObject* parent = nullptr);
    // An object this pool did not hand out is destroyed instead, with a log line.
    void Release(GameObject* object);

    // Copies of prefab waiting in the pool.
    [[nodiscard]] std::size_t FreeCount(const Template& prefab) const;
    // Live copies of prefab, waiting or handed out.
    [[nodiscard]] std::size_t CreatedCount(const Template& prefab) const;

private:
    struct Entry {
        const Template* prefab;
        Handle<GameObject> object;
        bool free;
    };

    void Forget();

    std::vector<Entry> entries_;
};

}  // namespace engine
