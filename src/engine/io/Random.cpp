#include "engine/io/Random.h"

#include <array>
#include <chrono>
#include <random>

namespace engine {
namespace {

std::uint64_t ClockSeed() {
    return std::random_device{}() ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::array<std::mt19937_64, 2>& Generators() {
    static std::array<std::mt19937_64, 2> generators{std::mt19937_64{ClockSeed()}, std::mt19937_64{ClockSeed()}};
    return generators;
}

std::mt19937_64& Generator(RandomStream stream) { return Generators()[static_cast<std::size_t>(stream)]; }

}  // namespace

void Random::InitState(std::uint64_t seed) {
    Generator(RandomStream::Game).seed(seed);
    // Another seed, so that the looks never repeat the game's draws.
    Generator(RandomStream::Looks).seed(seed ^ 0x9e3779b97f4a7c15ULL);
}

void Random::Randomize() {
    Generator(RandomStream::Game).seed(ClockSeed());
    Generator(RandomStream::Looks).seed(ClockSeed());
}

float Random::Range(float min, float max, RandomStream stream) {
    if (max <= min) return min;
    // Drawn on the closed interval: the top value is reachable, as callers expect of a range.
    const double unit = static_cast<double>(Generator(stream)() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(min + (max - min) * unit);
}

int Random::Range(int min, int max, RandomStream stream) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(Generator(stream));
}

float Random::value(RandomStream stream) { return Range(0.0f, 1.0f, stream); }

}  // namespace engine
