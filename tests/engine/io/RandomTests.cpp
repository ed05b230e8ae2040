/*
 * Checks that random draws for looks and for the game come from separate streams fixed by one
 * seed. The tests seed with InitState, record draws, seed again and compare, so each sequence must
 * start right after a seeding.
 */
#include "engine/io/Random.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<int> GameDraws(int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(engine::Random::Range(0, 1000000));
    return draws;
}

// Looks drew from the game's one generator, so an effect's particles changed the next shuffle.
TEST(RandomTest, DrawsFromTheLooksNeverMoveTheGamesStream) {
    engine::Random::InitState(11);
    const std::vector<int> plain = GameDraws(20);
    // However many looks are drawn in between, the twenty game draws must stay the same as without
    // them.
    for (const int looks : {1, 7, 500}) {
        engine::Random::InitState(11);
        std::vector<int> mixed;
        for (int i = 0; i < 20; ++i) {
            for (int j = 0; j < looks; ++j) static_cast<void>(engine::Random::Range(0.0f, 1.0f, engine::RandomStream::Looks));
            mixed.push_back(engine::Random::Range(0, 1000000));
        }
        EXPECT_EQ(mixed, plain) << looks << " looks between game draws";
    }
}

TEST(RandomTest, OneSeedFixesBothStreamsAndTheyDiffer) {
    // The draws alternate, so even places hold the game's and odd places the looks'; the loop
    // below separates them by that order.
    const auto both = [] {
        std::vector<int> draws;
        for (int i = 0; i < 10; ++i) {
            draws.push_back(engine::Random::Range(0, 1000000, engine::RandomStream::Game));
            draws.push_back(engine::Random::Range(0, 1000000, engine::RandomStream::Looks));
        }
        return draws;
    };
    engine::Random::InitState(5);
    const std::vector<int> once = both();
    engine::Random::InitState(5);
    EXPECT_EQ(both(), once);
    std::vector<int> game, looks;
    for (std::size_t i = 0; i < once.size(); i += 2) {
        game.push_back(once[i]);
        looks.push_back(once[i + 1]);
    }
    // Equal lists would mean that both streams start from the same state.
    EXPECT_NE(game, looks);
}

}  // namespace
