// The orders the search's walks follow: each walk may break ties between equally promising moves
// its own way, but every order must offer exactly the moves of the plain one, or a walk would
// skip positions that it alone owns and an UNSOLVABLE could hide a win.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "deal/solver/DealCodes.h"
#include "deal/solver/PlayPiles.h"
#include "deal/solver/SearchPosition.h"

namespace {

using search::SearchMove;

auto Fields(const SearchMove& move) { return std::tuple(move.kind, move.from, move.to, move.card, move.sets.kind, move.sets.card); }

std::vector<SearchMove> Sorted(std::vector<SearchMove> moves) {
    std::sort(moves.begin(), moves.end(), [](const SearchMove& a, const SearchMove& b) { return Fields(a) < Fields(b); });
    return moves;
}

bool SameMoves(const std::vector<SearchMove>& a, const std::vector<SearchMove>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SearchMove& x, const SearchMove& y) { return Fields(x) == Fields(y); });
}

// Positions along random lines of play, with what the last move left due, so that the lists
// cut down to the moves a setup move asks for are covered too.
TEST(MoveOrder, EveryOrderOffersTheSameMovesAsThePlainOne) {
    std::mt19937 random(5);
    int reordered = 0;
    for (std::uint64_t deal = 0; deal < 24; ++deal) {
        search::Position position = search::Position::FromPiles(PlayPiles::FromDealCode(ShuffledDealCode(41, deal)));
        search::Due due;
        for (int step = 0; step < 60; ++step) {
            std::vector<SearchMove> plain;
            search::GenerateMoves(position, due, {}, plain);
            for (const std::uint32_t order : {1u, 2u, 7u}) {
                std::vector<SearchMove> other;
                search::GenerateMoves(position, due, {}, other, order);
                ASSERT_TRUE(SameMoves(Sorted(plain), Sorted(other))) << "deal " << deal << " step " << step << " order " << order;
                reordered += !SameMoves(plain, other);
            }
            if (plain.empty()) break;
            const SearchMove move = plain[random() % plain.size()];
            position.Apply(move);
            due = search::StillDue(position, move.sets, false);
        }
    }
    // Orders that never differ from the plain one would give the walks nothing of their own.
    EXPECT_GT(reordered, 0);
}

}  // namespace
