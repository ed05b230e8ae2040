/*
 * Keeps an entry for each object it has built, with the template's address and a flag telling
 * whether it is free. Get reuses the first free entry with a matching address and otherwise
 * instantiates; Release sets the flag again and parks the object under the pool. The entry stays
 * in the list in both states, until Forget finds its object destroyed.
 */
#include "engine/time/ObjectPool.h"

#include <algorithm>

#include "engine/io/Log.h"

namespace engine {

void ObjectPool::Forget() {
    std::erase_if(entries_, [](const Entry& e) { return !e.object || e.object->IsDestroying(); });
}

GameObject* ObjectPool::Get(const Template& prefab, GameObject* parent) {
    Forget();
    GameObject* home = parent ? parent : gameObject();
    for (Entry& entry : entries_) {
        if (entry.prefab != &prefab || !entry.free) continue;
        // Marked as taken before SetActive, so that another Get made during the activation cannot
        // hand out the same object.
        entry.free = false;
        GameObject* object = entry.object.Get();
        object->SetParent(home, false);
        object->SetAsLastSibling();
        object->SetActive(true);
        return object;
    }
    GameObject* object = Instantiate(prefab, home);
    if (!object) return nullptr;
    object->SetActive(true);
    entries_.push_back({&prefab, Handle<GameObject>(object), false});
    return object;
}

void ObjectPool::Release(GameObject* object) {
    if (!object) return;
    const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                    [object](const Entry& e) { return e.object.Get() == object; });
    if (entry == entries_.end()) {
        Log::Warn("ObjectPool: \"" + object->name + "\" was not taken from this pool; destroyed instead");
        Destroy(object);
        return;
    }
    // A second Release of the same object changes nothing.
    if (entry->free) return;
    entry->free = true;
    object->SetActive(false);
    object->SetParent(gameObject(), false);
}

std::size_t ObjectPool::FreeCount(const Template& prefab) const {
    return std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        // Forget runs only in Get, so entries of destroyed objects can still be here and are
        // filtered out.
        return e.prefab == &prefab && e.free && e.object && !e.object->IsDestroying();
    });
}

std::size_t ObjectPool::CreatedCount(const Template& prefab) const {
    return std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.prefab == &prefab && e.object && !e.object->IsDestroying();
    });
}

}  // namespace engine
