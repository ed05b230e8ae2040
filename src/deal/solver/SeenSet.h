#pragma once
// The set of positions a search has reached, by 128-bit key, shared by the threads of one
// search. A key is looked for in a window of slots from its home slot; when the window is full
// the table grows, and once growing would pass the memory bound a key in the window is
// forgotten instead. A forgotten position costs only being searched again: the set never runs
// out of memory, and "seen" is never said of a position that was not. While the table grows,
// every thread that comes to it moves a share of the keys over instead of waiting. A large
// table takes the memory of the one before the last again (see TableRegion), as fresh memory from
// the system costs far more than clearing memory the process holds already.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "deal/solver/SearchPosition.h"

namespace search {

// Address space kept for large seen-set tables, one after another. While a table grows the
// keys move from the old table to the new one, so each growth takes the region the old table is
// not in, and finds there the memory of the table before it, which it clears and reuses.
class TableRegion {
public:
    TableRegion() = default;
    TableRegion(const TableRegion&) = delete;
    TableRegion& operator=(const TableRegion&) = delete;
    ~TableRegion();
    // Null when the system gives no such space: the table then comes from the heap.
    [[nodiscard]] void* Take(std::size_t bytes, std::size_t capacity);

private:
    void* mapping = nullptr;
    std::size_t mappedBytes = 0;
    void* first = nullptr;
    std::size_t used = 0;  // the bytes the tables so far have written into
};

// The memory of the large tables, which a caller may keep from one search to the next (see
// Limits::keptMemory): the tables of the next search then clear the memory of the last instead of
// taking fresh memory from the system, which costs far more. For one search at a time.
struct SeenMemory {
    std::array<TableRegion, 2> regions;
};

class SeenSet {
public:
    // Tables of this size and more live in regions: smaller ones come and go with a search too
    // quickly for fresh memory to matter.
    static constexpr std::size_t RegionTables = std::size_t{32} << 20;

    // `threads` callers at most, each with its own index below it; tables of `regionBytes` and
    // more reuse memory (see TableRegion), `kept` if given, else the set's own.
    SeenSet(std::size_t maxBytes, int threads, std::size_t initialSlots = std::size_t{1} << 16, std::size_t regionBytes = RegionTables,
            SeenMemory* kept = nullptr);

    enum class Insert { Added, Present };
    [[nodiscard]] Insert Add(const Key& key, int thread);
    // Adds several keys, their slots fetched from memory together; `added[i]` says whether
    // keys[i] was new. A key whose cover (covers[i], unless zero) is in the set already is left
    // out as not new: the search of the cover takes in all of the key's. A cover with the home
    // slot of its key (the same `a`) comes with the key's fetch from memory.
    void AddAll(std::span<const Key> keys, std::span<const Key> covers, std::span<std::uint8_t> added, int thread);
    // Starts fetching the key's slots from memory, so that a later look-up finds them at hand.
    // Only a hint: it never waits for a growth, and during one it may fetch nothing of use.
    void Prefetch(const Key& key) const;
    [[nodiscard]] std::size_t Bytes() const { return slotCount.load() * sizeof(Slot); }
    [[nodiscard]] std::uint64_t Forgotten() const { return forgotten.load(std::memory_order_relaxed); }

    static constexpr int MaxThreads = 64;
    static constexpr std::size_t SlotBytes = 16;

private:
    // Plain words read and written only atomically (see the .cpp), so that a table comes zeroed
    // from the system and no thread has to fill it before use.
    struct Slot {
        std::uint64_t b;  // zero marks a free slot; written first, so it claims it
        std::uint64_t a;
    };
    static_assert(sizeof(Slot) == SlotBytes);
    struct FreeSlots {
        FreeSlots() : owned(true) {}
        explicit FreeSlots(bool heap, std::size_t mappedBytes = 0) : owned(heap), mapped(mappedBytes) {}
        void operator()(Slot* slots) const;
        bool owned;  // false for a table in a region, whose memory outlives it
        // The bytes of a table mapped from the system on its own, which go back to it whole
        // with the table; zero for one from the heap.
        std::size_t mapped;
    };
    using Slots = std::unique_ptr<Slot[], FreeSlots>;
    // A large table asks for the system's large memory pages: its look-ups land anywhere in it,
    // and with small pages nearly every one of them would first have to find its page. `region`
    // is the region it is to be in, or -1; it comes back -1 when the table is not in one.
    [[nodiscard]] Slots NewSlots(std::size_t count, int& region);
    enum class Probe { Added, Present, Full };
    [[nodiscard]] Probe TryAdd(const Key& key);
    // Adds from inside the table, leaving it for a growth and coming back.
    [[nodiscard]] Insert AddInside(const Key& key, int thread);
    [[nodiscard]] bool Contains(const Key& key) const;
    void Evict(const Key& key);
    // Growing moves every key, so it waits until no other thread is inside the table; the keys
    // are then moved by the growing thread and every thread that comes to the table meanwhile.
    void Grow(std::size_t seenSlots, int thread);
    void AwaitOthersOutside(int thread) const;
    void MoveKeys();
    void Help(int thread);
    void Enter(int thread);
    void Leave(int thread);

    struct alignas(64) Busy {
        std::atomic<bool> inside{false};
        std::atomic<bool> helping{false};  // moving keys of a growth
    };

    const std::size_t maxBytes;
    const int threadCount;
    const std::size_t regionBytes;
    SeenMemory own;
    SeenMemory& memory;
    int slotsRegion = -1;  // the region of `slots`, or -1
    Slots slots;
    std::atomic<std::size_t> slotCount;
    // The table's address for prefetches, which read it without entering: one read while the
    // table is replaced may pair it with the other's size, and a prefetch never faults.
    std::atomic<std::uintptr_t> slotsAddress;
    std::atomic<bool> growing{false};
    // The growth under way: the table the keys come from, and its pieces handed out and done.
    Slots old;
    std::size_t oldCount = 0;
    std::atomic<bool> moving{false};
    alignas(64) std::atomic<std::size_t> nextPiece{0};
    alignas(64) std::atomic<std::size_t> piecesDone{0};
    std::array<Busy, MaxThreads> busy{};
    std::atomic<std::uint64_t> forgotten{0};
};

}  // namespace search
