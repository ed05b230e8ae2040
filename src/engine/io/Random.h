#pragma once
// The one global random generator. Seeded from the clock at start-up unless a seed is given
// (the command line's --seed, or a test).
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    // Seeds from the system's entropy and clock.
    static void Randomize();
    // Uniform float in [min, max].
    static float Range(float min, float max);
    // Uniform integer in [min, max); returns min when max <= min.
    static int Range(int min, int max);
    // Uniform float in [0, 1].
    static float value();
};

}  // namespace engine
