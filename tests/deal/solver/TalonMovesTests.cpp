// A card put out of the talon must be followed at once by a card put onto it. The search puts
// one out only when some card could then follow it there; the moves it leaves out must be
// exactly those after which nothing could, or an UNSOLVABLE could hide a win.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "deal/solver/DealCodes.h"
#include "deal/solver/PlayPiles.h"
#include "deal/solver/SearchPosition.h"

namespace {

using search::SearchMove;

bool Same(const SearchMove& a, const SearchMove& b) { return a.kind == b.kind && a.from == b.from && a.to == b.to && a.card == b.card; }

bool Contains(const std::vector<SearchMove>& moves, const SearchMove& move) {
    return std::any_of(moves.begin(), moves.end(), [&move](const SearchMove& m) { return Same(m, move); });
}

// The moves of the position a move leads to, as the search plays it.
std::vector<SearchMove> MovesAfter(search::Position position, const SearchMove& move, const search::Pruning& pruning) {
    std::vector<SearchMove> played;
    position.Apply(move);
    search::CollectSafeCards(position, played);
    std::vector<SearchMove> next;
    search::GenerateMoves(position, search::StillDue(position, move.sets, !played.empty()), pruning, next);
    return next;
}

// Positions along random lines of play, with what the last move left due.
TEST(TalonMoves, ACardComesOutOfTheTalonUnlessNothingCouldFollowIt) {
    std::mt19937 random(11);
    search::Pruning all;
    search::Pruning unfiltered;
    unfiltered.talonNeedsFollower = false;
    int left = 0;
    for (std::uint64_t deal = 0; deal < 32; ++deal) {
        search::Position position = search::Position::FromPiles(PlayPiles::FromDealCode(ShuffledDealCode(43, deal)));
        search::Due due;
        for (int step = 0; step < 80; ++step) {
            std::vector<SearchMove> kept;
            std::vector<SearchMove> every;
            search::GenerateMoves(position, due, all, kept);
            search::GenerateMoves(position, due, unfiltered, every);
            for (const SearchMove& move : kept) ASSERT_TRUE(Contains(every, move)) << "deal " << deal << " step " << step;
            for (const SearchMove& move : every) {
                if (Contains(kept, move)) continue;
                ASSERT_EQ(move.kind, SearchMove::Kind::TalonToColumn) << "deal " << deal << " step " << step;
                EXPECT_TRUE(MovesAfter(position, move, unfiltered).empty()) << "deal " << deal << " step " << step << " card " << int{move.card};
                ++left;
            }
            if (kept.empty()) break;
            const SearchMove move = kept[random() % kept.size()];
            std::vector<SearchMove> played;
            position.Apply(move);
            search::CollectSafeCards(position, played);
            due = search::StillDue(position, move.sets, !played.empty());
        }
    }
    // Most cards that could come out of the talon have no card to follow them.
    EXPECT_GT(left, 0);
}

}  // namespace
