// The shared seen-set while it grows under several threads: whoever moves the keys over, no key
// may be lost, and "seen" may never be said of a key no thread added, or a search would skip a
// position nobody searched.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include "deal/solver/SeenSet.h"

namespace {

using search::Key;
using search::SeenSet;

std::vector<Key> RandomKeys(std::uint64_t seed, std::size_t count) {
    std::mt19937_64 random(seed);
    std::vector<Key> keys(count);
    for (Key& key : keys) key = {random(), random() | 1};  // a zero second half marks a free slot
    return keys;
}

// Each thread adds its keys in its own order, half one by one and half in batches as the search
// does, and counts per key how often it was told the key was new.
void AddFromThreads(SeenSet& seen, const std::vector<std::vector<Key>>& perThread, std::vector<std::atomic<int>>& news,
                    const std::vector<std::vector<std::size_t>>& indexOf) {
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < perThread.size(); ++t)
        threads.emplace_back([&, t] {
            const std::vector<Key>& keys = perThread[t];
            const int thread = static_cast<int>(t);
            std::vector<std::uint8_t> added(8);
            const std::vector<Key> noCovers(8);
            for (std::size_t i = 0; i < keys.size();) {
                if (i % 16 < 8 || keys.size() - i < 8) {
                    if (seen.Add(keys[i], thread) == SeenSet::Insert::Added) news[indexOf[t][i]].fetch_add(1);
                    ++i;
                    continue;
                }
                seen.AddAll({keys.data() + i, 8}, noCovers, added, thread);
                for (std::size_t k = 0; k < 8; ++k, ++i)
                    if (added[k] != 0) news[indexOf[t][i]].fetch_add(1);
            }
        });
    for (auto& thread : threads) thread.join();
}

struct GrowthCase {
    const char* name;
    int threads;
    std::size_t maxBytes;
    bool sharedKeys;  // every thread adds every key, or each its own
    std::size_t regionBytes = SeenSet::RegionTables;  // tables this large and more reuse memory
};

TEST(SeenSet, KeysAddedWhileTheSetGrowsUnderItsThreadsAreNeitherLostNorInvented) {
    constexpr std::size_t KeyCount = 120'000;
    const GrowthCase cases[] = {
        {"one thread", 1, std::size_t{64} << 20, false},
        {"threads adding the same keys", 6, std::size_t{64} << 20, true},
        {"threads adding keys of their own", 6, std::size_t{64} << 20, false},
        {"threads past the memory bound", 6, std::size_t{1} << 20, false},
        {"threads on reused memory", 6, std::size_t{64} << 20, true, 0},
    };
    for (const GrowthCase& c : cases) {
        const std::vector<Key> keys = RandomKeys(5, KeyCount);
        std::vector<std::vector<Key>> perThread(static_cast<std::size_t>(c.threads));
        std::vector<std::vector<std::size_t>> indexOf(perThread.size());
        for (std::size_t t = 0; t < perThread.size(); ++t) {
            std::vector<std::size_t> order;
            for (std::size_t i = 0; i < KeyCount; ++i)
                if (c.sharedKeys || i % perThread.size() == t) order.push_back(i);
            std::shuffle(order.begin(), order.end(), std::mt19937(static_cast<unsigned>(t)));
            for (std::size_t i : order) perThread[t].push_back(keys[i]);
            indexOf[t] = std::move(order);
        }
        SeenSet seen(c.maxBytes, c.threads, 1024, c.regionBytes);
        std::vector<std::atomic<int>> news(KeyCount);
        AddFromThreads(seen, perThread, news, indexOf);

        EXPECT_LE(seen.Bytes(), c.maxBytes) << c.name;
        EXPECT_GT(seen.Bytes(), 1024 * SeenSet::SlotBytes) << c.name << ": it never grew";
        const bool bounded = seen.Forgotten() > 0;
        EXPECT_EQ(bounded, c.maxBytes < KeyCount * SeenSet::SlotBytes * 2) << c.name;
        int lost = 0;
        for (std::size_t i = 0; i < KeyCount; ++i) {
            EXPECT_GE(news[i].load(), 1) << c.name << ": key " << i << " was called seen but no thread added it";
            if (seen.Add(keys[i], 0) == SeenSet::Insert::Added) ++lost;
        }
        // Only a set at its bound may have let keys go.
        if (!bounded) {
            EXPECT_EQ(lost, 0) << c.name;
        }
    }
}

// A large table takes over the memory of the table before the last, or of the search before,
// when the caller keeps the memory from one search to the next; whatever was left there must be
// gone, or the set would call a key seen that nobody added this time, and fill and forget
// otherwise than one on fresh memory. So sets whose every table after the first reuses memory,
// the second of them on what the first left, must answer as ones that never do, key by key,
// and grow alike.
TEST(SeenSet, ATableOnReusedMemoryAnswersAsOneOnFreshMemory) {
    const std::vector<Key> keys = RandomKeys(9, 60'000);
    std::vector<Key> order;  // every key twice, the second time a while later
    for (std::size_t i = 0; i < keys.size(); ++i) {
        order.push_back(keys[i]);
        if (i >= 5'000) order.push_back(keys[i - 5'000]);
    }
    for (const std::size_t maxBytes : {std::size_t{64} << 20, std::size_t{256} << 10}) {
        search::SeenMemory kept;
        for (int search = 0; search < 2; ++search) {
            SeenSet fresh(maxBytes, 1, 1024, SIZE_MAX);
            SeenSet reused(maxBytes, 1, 1024, 0, &kept);
            for (std::size_t i = 0; i < order.size(); ++i)
                ASSERT_EQ(fresh.Add(order[i], 0), reused.Add(order[i], 0)) << "bound " << maxBytes << ", search " << search << ", key " << i;
            EXPECT_EQ(fresh.Bytes(), reused.Bytes()) << "bound " << maxBytes;
            EXPECT_EQ(fresh.Forgotten(), reused.Forgotten()) << "bound " << maxBytes;
            EXPECT_GE(reused.Bytes(), 8 * 1024 * SeenSet::SlotBytes) << "bound " << maxBytes << ": too few tables to reuse one";
        }
    }
}

}  // namespace
