/*
 * Makes a shuffled deal code from a seed and an index, the same pair giving the same code.
 */
#include "deal/solver/DealCodes.h"

#include <utility>

#include "deal/CardSerializer.h"

std::uint64_t DealRandom::Next() {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// `bound` must not be 0. For 10 the limit is the largest multiple of 10 not above UINT64_MAX, so
// each remainder has equally many values.
std::uint64_t DealRandom::Below(std::uint64_t bound) {
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    for (;;) {
        const std::uint64_t value = Next();
        if (value < limit) return value % bound;
    }
}

std::string ShuffledDealCode(std::uint64_t seed, std::uint64_t index) {
    DealRandom random(seed ^ (index * 0xd1b54a32d192ed03ULL));
    std::string code(CardSerializer::Alphabet.begin(), CardSerializer::Alphabet.end());
    // k + 1 lets a character stay in its place.
    for (std::size_t k = code.size() - 1; k > 0; --k) std::swap(code[k], code[random.Below(k + 1)]);
    return code;
}
