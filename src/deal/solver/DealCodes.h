#pragma once
// Random deal codes that come out the same on every machine and library: the deal tables and
// the benchmarks are built from a seed and must be reproducible.
#include <cstdint>
#include <string>

// The node budget within which the search proves each deal of the shipped tables winnable.
inline constexpr std::uint64_t DealTableNodes = 3'000'000;

// The index-th deal of the sequence that `seed` starts.
[[nodiscard]] std::string ShuffledDealCode(std::uint64_t seed, std::uint64_t index);

// A small generator of its own (splitmix64) so that no library's distribution decides a deal.
class DealRandom {
public:
    explicit DealRandom(std::uint64_t seed) : state(seed) {}
    [[nodiscard]] std::uint64_t Next();
    // Uniform in [0, bound), bound > 0.
    [[nodiscard]] std::uint64_t Below(std::uint64_t bound);

private:
    std::uint64_t state;
};
