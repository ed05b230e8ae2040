#include "deal/solver/SeenSet.h"

namespace search {

SeenSet::SeenSet(std::size_t initialSlots) : slots(initialSlots) {}

std::size_t SeenSet::Find(const Key& key) const {
    const std::size_t mask = slots.size() - 1;
    std::size_t at = static_cast<std::size_t>(key.a) & mask;
    while (slots[at].b != 0 && !(slots[at] == key)) at = (at + 1) & mask;
    return at;
}

bool SeenSet::Grow(std::size_t maxBytes) {
    // Old and new arrays live together while the keys move over.
    if ((slots.size() * 3) * sizeof(Key) > maxBytes) return false;
    std::vector<Key> old(slots.size() * 2);
    old.swap(slots);
    for (const Key& key : old)
        if (key.b != 0) slots[Find(key)] = key;
    return true;
}

SeenSet::Insert SeenSet::Add(const Key& key, std::size_t maxBytes) {
    std::size_t at = Find(key);
    if (slots[at].b != 0) return Insert::Present;
    if ((size + 1) * 10 > slots.size() * 7) {
        if (!Grow(maxBytes)) return Insert::OutOfMemory;
        at = Find(key);
    }
    slots[at] = key;
    ++size;
    return Insert::Added;
}

}  // namespace search
