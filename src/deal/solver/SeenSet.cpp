#include "deal/solver/SeenSet.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace search {
namespace {

// Slots a key may take from its home slot; a full window makes the table grow. Runs of taken
// slots grow long well before the table is full: with 16 slots it grew at about a third full,
// with 64 at about 60 %, so a hard search needs half the memory, and fresh memory is costly.
constexpr std::size_t Window = 64;
// A growth hands out the old table's keys in pieces of this many slots. A piece's keys land
// in the matching stretches of the new table, so the threads that move them also fill
// different parts of its fresh memory side by side.
constexpr std::size_t Piece = std::size_t{1} << 14;

// A key's home is the first slot of a cache line: most look-ups then end within the one line
// fetched, where from a slot further in they would often run on into the next.
constexpr std::size_t LineSlots = 64 / SeenSet::SlotBytes;
std::size_t Home(const Key& key, std::size_t mask) { return static_cast<std::size_t>(key.a) & mask & ~(LineSlots - 1); }

constexpr std::size_t LargePage = std::size_t{2} << 20;
constexpr std::size_t MappedTables = std::size_t{2} << 20;

// A slot's words are read and written only through these, as atomics of their own.
std::uint64_t Read(const std::uint64_t& word) { return __atomic_load_n(&word, __ATOMIC_ACQUIRE); }
void Write(std::uint64_t& word, std::uint64_t value) { __atomic_store_n(&word, value, __ATOMIC_RELEASE); }
bool Claim(std::uint64_t& word, std::uint64_t& seen, std::uint64_t value) {
    return __atomic_compare_exchange_n(&word, &seen, value, false, __ATOMIC_ACQ_REL, __ATOMIC_ACQUIRE);
}

}  // namespace

void SeenSet::FreeSlots::operator()(Slot* slots) const {
    if (!owned) return;
#if defined(__linux__)
    if (mapped != 0) {
        munmap(slots, mapped);
        return;
    }
#endif
    std::free(slots);
}

TableRegion::~TableRegion() {
#if defined(__linux__)
    if (mapping != nullptr) munmap(mapping, mappedBytes);
#endif
}

void* TableRegion::Take(std::size_t bytes, std::size_t capacity) {
#if defined(__linux__)
    if (mapping == nullptr) {
        // Only address space until written to; a large page's worth more lets the table start
        // on a large page's bound.
        mappedBytes = capacity + LargePage;
        void* memory = mmap(nullptr, mappedBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (memory == MAP_FAILED) return nullptr;
        mapping = memory;
        const auto begin = (reinterpret_cast<std::uintptr_t>(memory) + LargePage - 1) / LargePage * LargePage;
        first = reinterpret_cast<void*>(begin);
#if defined(MADV_HUGEPAGE)
        (void)madvise(first, capacity, MADV_HUGEPAGE);  // a hint: without it only slower
#endif
    }
    if (bytes + LargePage > mappedBytes) return nullptr;
    // What lies past the earlier tables' bytes is still untouched and so zero.
    std::memset(first, 0, std::min(bytes, used));
    used = std::max(used, bytes);
    return first;
#else
    (void)bytes;
    (void)capacity;
    return nullptr;
#endif
}

SeenSet::Slots SeenSet::NewSlots(std::size_t count, int& region) {
    if (region >= 0 && count * sizeof(Slot) >= regionBytes) {
        // Room for the largest table the bound lets the set grow to.
        const std::size_t capacity = (std::max(maxBytes, count * sizeof(Slot)) + LargePage - 1) / LargePage * LargePage;
        if (void* taken = memory.regions[static_cast<std::size_t>(region)].Take(count * sizeof(Slot), capacity))
            return Slots(static_cast<Slot*>(taken), FreeSlots{false});
    }
    region = -1;
    const std::size_t bytes = count * sizeof(Slot);
#if defined(__linux__)
    // A table larger than one thread's first is mapped on its own, so that its memory goes back
    // to the system with it: from the heap, tables freed by one thread after another stayed with
    // the threads' heaps, and the threads of a long run held a fifth more memory than one deal
    // needs. The first table of one thread stays on the heap, which easy deals reuse at once.
    if (bytes >= MappedTables) {
        void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
        (void)madvise(block, bytes, MADV_HUGEPAGE);  // a hint: without it only slower
#endif
        return Slots(static_cast<Slot*>(block), FreeSlots{true, bytes});
    }
#endif
    // Zeroed memory comes from the system untouched: a page is filled by whoever first writes
    // a key into it, not all of them by one thread while the others wait.
    void* block = std::calloc(count, sizeof(Slot));
    if (block == nullptr) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const auto begin = (reinterpret_cast<std::uintptr_t>(block) + LargePage - 1) / LargePage * LargePage;
    const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) / LargePage * LargePage;
    if (end > begin) (void)madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);  // a hint: without it only slower
#endif
    return Slots(static_cast<Slot*>(block), FreeSlots{true});
}

SeenSet::SeenSet(std::size_t maxBytesGiven, int threads, std::size_t initialSlots, std::size_t regionTables, SeenMemory* kept)
    : maxBytes(maxBytesGiven),
      threadCount(threads),
      regionBytes(regionTables),
      memory(kept != nullptr ? *kept : own),
      slots(NewSlots(initialSlots, slotsRegion)),
      slotCount(initialSlots),
      slotsAddress(reinterpret_cast<std::uintptr_t>(slots.get())) {}

void SeenSet::Enter(int thread) {
    if (threadCount == 1) return;  // no one else to wait for
    std::atomic<bool>& inside = busy[static_cast<std::size_t>(thread)].inside;
    for (;;) {
        inside.store(true, std::memory_order_seq_cst);
        if (!growing.load(std::memory_order_seq_cst)) return;
        inside.store(false, std::memory_order_seq_cst);
        while (growing.load(std::memory_order_acquire)) {
            Help(thread);
            std::this_thread::yield();
        }
    }
}

void SeenSet::Leave(int thread) {
    if (threadCount > 1) busy[static_cast<std::size_t>(thread)].inside.store(false, std::memory_order_release);
}

SeenSet::Probe SeenSet::TryAdd(const Key& key) {
    const std::size_t mask = slotCount.load(std::memory_order_relaxed) - 1;
    const std::size_t home = Home(key, mask);
    for (std::size_t i = 0; i < Window; ++i) {
        Slot& slot = slots[(home + i) & mask];
        std::uint64_t b = Read(slot.b);
        if (b == 0 && Claim(slot.b, b, key.b)) {
            Write(slot.a, key.a);
            return Probe::Added;
        }
        // A slot claimed a moment ago may not show its first half yet: then it reads as another
        // key, and at worst the same position is searched twice.
        if (b == key.b && Read(slot.a) == key.a) return Probe::Present;
    }
    return Probe::Full;
}

void SeenSet::Evict(const Key& key) {
    const std::size_t mask = slotCount.load(std::memory_order_relaxed) - 1;
    Slot& slot = slots[(Home(key, mask) + static_cast<std::size_t>(key.b % Window)) & mask];
    Write(slot.b, key.b);
    Write(slot.a, key.a);
    forgotten.fetch_add(1, std::memory_order_relaxed);
}

SeenSet::Insert SeenSet::Add(const Key& key, int thread) {
    Enter(thread);
    const Insert insert = AddInside(key, thread);
    Leave(thread);
    return insert;
}

SeenSet::Insert SeenSet::AddInside(const Key& key, int thread) {
    for (;;) {
        const Probe probe = TryAdd(key);
        const std::size_t count = slotCount.load(std::memory_order_relaxed);
        // Old and new arrays live together while the keys move over.
        if (probe == Probe::Full && count * 3 * sizeof(Slot) <= maxBytes) {
            Leave(thread);
            Grow(count, thread);
            Enter(thread);
            continue;
        }
        if (probe == Probe::Full) Evict(key);
        return probe == Probe::Present ? Insert::Present : Insert::Added;
    }
}

void SeenSet::Prefetch(const Key& key) const {
    const std::size_t offset = Home(key, slotCount.load(std::memory_order_relaxed) - 1) * sizeof(Slot);
    __builtin_prefetch(reinterpret_cast<const void*>(slotsAddress.load(std::memory_order_relaxed) + offset));
}

// Keys are never separated from their home slot by a free one, so a free slot ends the search.
bool SeenSet::Contains(const Key& key) const {
    const std::size_t mask = slotCount.load(std::memory_order_relaxed) - 1;
    const std::size_t home = Home(key, mask);
    for (std::size_t i = 0; i < Window; ++i) {
        const Slot& slot = slots[(home + i) & mask];
        const std::uint64_t b = Read(slot.b);
        if (b == 0) return false;
        if (b == key.b && Read(slot.a) == key.a) return true;
    }
    return false;
}

void SeenSet::AddAll(std::span<const Key> keys, std::span<const Key> covers, std::span<std::uint8_t> added, int thread) {
    Enter(thread);
    // A cover shares the home of its key (see SeenKey), and so the fetch.
    for (std::size_t i = 0; i < keys.size(); ++i) Prefetch(keys[i]);
    for (std::size_t i = 0; i < keys.size(); ++i) added[i] = covers[i].b != 0 && Contains(covers[i]) ? 0 : 2;
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (added[i] != 0) added[i] = AddInside(keys[i], thread) == Insert::Added ? 1 : 0;
    Leave(thread);
}

void SeenSet::Grow(std::size_t seenSlots, int thread) {
    bool expected = false;
    if (!growing.compare_exchange_strong(expected, true, std::memory_order_seq_cst)) return;  // another thread grows it
    AwaitOthersOutside(thread);
    if (slotCount.load() == seenSlots) {
        // Shared, it grows by four at a time when it may: each growth holds every thread up.
        const std::size_t count = seenSlots * (threadCount > 1 && seenSlots * 5 * sizeof(Slot) <= maxBytes ? 4 : 2);
        int region = slotsRegion == 0 ? 1 : 0;
        old = NewSlots(count, region);
        old.swap(slots);
        slotsRegion = region;
        slotsAddress.store(reinterpret_cast<std::uintptr_t>(slots.get()), std::memory_order_relaxed);
        oldCount = seenSlots;
        slotCount.store(count, std::memory_order_relaxed);
        nextPiece.store(0, std::memory_order_relaxed);
        piecesDone.store(0, std::memory_order_relaxed);
        moving.store(true, std::memory_order_seq_cst);
        MoveKeys();
        const std::size_t pieces = (oldCount + Piece - 1) / Piece;
        while (piecesDone.load(std::memory_order_acquire) < pieces) std::this_thread::yield();
        // No helper may still be reading the old table when it goes.
        moving.store(false, std::memory_order_seq_cst);
        for (int t = 0; t < threadCount; ++t)
            if (t != thread)
                while (busy[static_cast<std::size_t>(t)].helping.load(std::memory_order_seq_cst)) std::this_thread::yield();
        old.reset();
    }
    growing.store(false, std::memory_order_seq_cst);
}

void SeenSet::AwaitOthersOutside(int thread) const {
    for (int t = 0; t < threadCount; ++t)
        if (t != thread)
            while (busy[static_cast<std::size_t>(t)].inside.load(std::memory_order_seq_cst)) std::this_thread::yield();
}

// Moves pieces of the old table's keys over until none is left to take.
void SeenSet::MoveKeys() {
    const std::size_t pieces = (oldCount + Piece - 1) / Piece;
    for (std::size_t piece = nextPiece.fetch_add(1, std::memory_order_relaxed); piece < pieces;
         piece = nextPiece.fetch_add(1, std::memory_order_relaxed)) {
        const std::size_t end = std::min(oldCount, (piece + 1) * Piece);
        for (std::size_t i = piece * Piece; i < end; ++i) {
            const Key key{Read(old[i].a), Read(old[i].b)};
            if (key.b != 0 && TryAdd(key) == Probe::Full) Evict(key);
        }
        piecesDone.fetch_add(1, std::memory_order_release);
    }
}

// A thread held up by a growth moves keys with the grower. It says so before it looks whether
// keys are moving, and the grower looks at that after it has said they no longer are: so the
// old table is never let go while a helper can still reach it.
void SeenSet::Help(int thread) {
    std::atomic<bool>& helping = busy[static_cast<std::size_t>(thread)].helping;
    helping.store(true, std::memory_order_seq_cst);
    if (moving.load(std::memory_order_seq_cst)) MoveKeys();
    helping.store(false, std::memory_order_release);
}

}  // namespace search
