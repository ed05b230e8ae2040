#include "deal/solver/SeenSet.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <thread>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace search {
namespace {

// Slots a key may take from its home slot; a full window makes the table double.
constexpr std::size_t Window = 16;

#if defined(__linux__) && defined(MADV_HUGEPAGE)
constexpr std::size_t LargePage = std::size_t{2} << 20;
#else
constexpr std::size_t LargePage = 0;  // none to ask for
#endif

}  // namespace

void SeenSet::FreeSlots::operator()(Slot* slots) const { std::free(slots); }

SeenSet::Slots SeenSet::NewSlots(std::size_t count) {
    const std::size_t bytes = count * sizeof(Slot);
    const std::size_t align = LargePage != 0 && bytes >= LargePage ? LargePage : alignof(Slot);
    void* memory = std::aligned_alloc(align, (bytes + align - 1) / align * align);
    if (memory == nullptr) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (align == LargePage) (void)madvise(memory, bytes, MADV_HUGEPAGE);  // a hint: without it only slower
#endif
    Slot* slots = static_cast<Slot*>(memory);
    std::uninitialized_default_construct_n(slots, count);
    return Slots(slots);
}

SeenSet::SeenSet(std::size_t maxBytesGiven, int threads, std::size_t initialSlots)
    : maxBytes(maxBytesGiven), threadCount(threads), slots(NewSlots(initialSlots)), slotCount(initialSlots) {}

void SeenSet::Enter(int thread) {
    if (threadCount == 1) return;  // no one else to wait for
    for (;;) {
        busy[static_cast<std::size_t>(thread)].inside.store(true, std::memory_order_seq_cst);
        if (!growing.load(std::memory_order_seq_cst)) return;
        busy[static_cast<std::size_t>(thread)].inside.store(false, std::memory_order_seq_cst);
        while (growing.load(std::memory_order_acquire)) std::this_thread::yield();
    }
}

void SeenSet::Leave(int thread) {
    if (threadCount > 1) busy[static_cast<std::size_t>(thread)].inside.store(false, std::memory_order_release);
}

SeenSet::Probe SeenSet::TryAdd(const Key& key) {
    const std::size_t mask = slotCount.load(std::memory_order_relaxed) - 1;
    const std::size_t home = static_cast<std::size_t>(key.a) & mask;
    for (std::size_t i = 0; i < Window; ++i) {
        Slot& slot = slots[(home + i) & mask];
        std::uint64_t b = slot.b.load(std::memory_order_acquire);
        if (b == 0) {
            if (slot.b.compare_exchange_strong(b, key.b, std::memory_order_acq_rel)) {
                slot.a.store(key.a, std::memory_order_release);
                return Probe::Added;
            }
        }
        // A slot claimed a moment ago may not show its first half yet: then it reads as another
        // key, and at worst the same position is searched twice.
        if (b == key.b && slot.a.load(std::memory_order_acquire) == key.a) return Probe::Present;
    }
    return Probe::Full;
}

void SeenSet::Evict(const Key& key) {
    const std::size_t mask = slotCount.load(std::memory_order_relaxed) - 1;
    Slot& slot = slots[(static_cast<std::size_t>(key.a) + static_cast<std::size_t>(key.b % Window)) & mask];
    slot.b.store(key.b, std::memory_order_release);
    slot.a.store(key.a, std::memory_order_release);
    forgotten.fetch_add(1, std::memory_order_relaxed);
}

SeenSet::Insert SeenSet::Add(const Key& key, int thread) {
    for (;;) {
        Enter(thread);
        const Probe probe = TryAdd(key);
        const std::size_t count = slotCount.load(std::memory_order_relaxed);
        // Old and new arrays live together while the keys move over.
        if (probe == Probe::Full && count * 3 * sizeof(Slot) <= maxBytes) {
            Leave(thread);
            Grow(count, thread);
            continue;
        }
        if (probe == Probe::Full) Evict(key);
        Leave(thread);
        return probe == Probe::Present ? Insert::Present : Insert::Added;
    }
}

void SeenSet::Prefetch(const Key& key, int thread) {
    Enter(thread);
    PrefetchInside(key);
    Leave(thread);
}

void SeenSet::PrefetchInside(const Key& key) const {
    __builtin_prefetch(&slots[static_cast<std::size_t>(key.a) & (slotCount.load(std::memory_order_relaxed) - 1)]);
}

// Keys are never separated from their home slot by a free one, so a free slot ends the search.
bool SeenSet::Contains(const Key& key) const {
    const std::size_t mask = slotCount.load(std::memory_order_relaxed) - 1;
    const std::size_t home = static_cast<std::size_t>(key.a) & mask;
    for (std::size_t i = 0; i < Window; ++i) {
        const Slot& slot = slots[(home + i) & mask];
        const std::uint64_t b = slot.b.load(std::memory_order_acquire);
        if (b == 0) return false;
        if (b == key.b && slot.a.load(std::memory_order_acquire) == key.a) return true;
    }
    return false;
}

void SeenSet::AddAll(std::span<const Key> keys, std::span<const Key> covers, std::span<std::uint8_t> added, int thread) {
    Enter(thread);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        PrefetchInside(keys[i]);
        if (covers[i].b != 0) PrefetchInside(covers[i]);
    }
    for (std::size_t i = 0; i < keys.size(); ++i) added[i] = covers[i].b != 0 && Contains(covers[i]) ? 0 : 2;
    Leave(thread);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (added[i] != 0) added[i] = Add(keys[i], thread) == Insert::Added ? 1 : 0;
}

void SeenSet::Grow(std::size_t seenSlots, int thread) {
    bool expected = false;
    if (!growing.compare_exchange_strong(expected, true, std::memory_order_seq_cst)) return;  // another thread grows it
    for (int t = 0; t < threadCount; ++t)
        if (t != thread)
            while (busy[static_cast<std::size_t>(t)].inside.load(std::memory_order_seq_cst)) std::this_thread::yield();
    if (slotCount.load() == seenSlots) {
        // Shared, it grows by four at a time when it may: each growth holds every thread up.
        const std::size_t count = seenSlots * (threadCount > 1 && seenSlots * 5 * sizeof(Slot) <= maxBytes ? 4 : 2);
        Slots old = NewSlots(count);
        old.swap(slots);
        slotCount.store(count, std::memory_order_relaxed);
        for (std::size_t i = 0; i < seenSlots; ++i) {
            const Key key{old[i].a.load(std::memory_order_relaxed), old[i].b.load(std::memory_order_relaxed)};
            if (key.b != 0 && TryAdd(key) == Probe::Full) Evict(key);
        }
    }
    growing.store(false, std::memory_order_seq_cst);
}

}  // namespace search
