#include "engine/io/Random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}() ^
                                     static_cast<std::uint64_t>(
                                         std::chrono::steady_clock::now().time_since_epoch().count())};
    return generator;
}
}  // namespace

void Random::InitState(std::uint64_t seed) { Generator().seed(seed); }

void Random::Randomize() {
    Generator().seed(std::random_device{}() ^
                     static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Drawn on the closed interval: the top value is reachable, as callers expect of a range.
    const double unit = static_cast<double>(Generator()() >> 11) * (1.0 / 9007199254740991.0);
    return static_cast<float>(min + (max - min) * unit);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(Generator());
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
