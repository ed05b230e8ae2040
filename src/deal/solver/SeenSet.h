#pragma once
// The set of positions a search has reached, by 128-bit key: open addressing in one array
// that doubles when it fills, so its memory is known at every moment.
#include <cstddef>
#include <vector>

#include "deal/solver/SearchPosition.h"

namespace search {

class SeenSet {
public:
    explicit SeenSet(std::size_t initialSlots = std::size_t{1} << 16);

    enum class Insert { Added, Present, OutOfMemory };
    // Growing past maxBytes leaves the set as it is and answers OutOfMemory.
    [[nodiscard]] Insert Add(const Key& key, std::size_t maxBytes);
    [[nodiscard]] std::size_t Size() const { return size; }
    [[nodiscard]] std::size_t Bytes() const { return slots.size() * sizeof(Key); }

private:
    [[nodiscard]] std::size_t Find(const Key& key) const;
    [[nodiscard]] bool Grow(std::size_t maxBytes);

    std::vector<Key> slots;
    std::size_t size = 0;
};

}  // namespace search
