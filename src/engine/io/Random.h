#pragma once
// The random streams. The game's stream decides the play (the deal shuffle and the deal choice,
// the wand's pick, the roulette's prize); the looks' stream only how things look (particles,
// flying diamonds, win paths, jitters), so a look running for however long never changes a deal.
// Both are seeded from the clock at start-up unless a seed is given (the command line's --seed,
// or a test), which fixes both.
#include <cstdint>

namespace engine {

enum class RandomStream { Game, Looks };

class Random {
public:
    static void InitState(std::uint64_t seed);
    // Seeds from the system's entropy and clock.
    static void Randomize();
    // Uniform float in [min, max].
    static float Range(float min, float max, RandomStream stream = RandomStream::Game);
    // Uniform integer in [min, max); returns min when max <= min.
    static int Range(int min, int max, RandomStream stream = RandomStream::Game);
    // Uniform float in [0, 1].
    static float value(RandomStream stream = RandomStream::Game);
};

}  // namespace engine
