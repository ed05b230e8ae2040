// Moves the search leaves out because the move after them could do nothing it must: a card put
// out of the talon must be followed at once by a card put onto it (or by itself going on up,
// which it could have done from the talon), so must a card a run was moved off (or go up), and
// one sent up by a move that uses it. The moves left out must be exactly those, or an UNSOLVABLE could hide a win.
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

// Plays a move as the search does, safe foundation moves after it; returns what is due next.
search::Due Play(search::Position& position, const SearchMove& move) {
    std::vector<SearchMove> played;
    return search::PlayAndCollect(position, move, {}, played);
}

// Whether every line after a move that leaves a card to be followed ends at once: no card but
// itself could go onto the card (one out of the talon could only go on up, as it could from the
// talon, a run only back), and a King out of the talon into a column the move emptied is in
// turn followed by nothing.
bool NothingFollows(const search::Position& position, const SearchMove& move, const search::Pruning& pruning) {
    search::Position after = position;
    const search::Due due = Play(after, move);
    std::vector<SearchMove> next;
    search::GenerateMoves(after, due, pruning, next);
    const bool talon = move.kind == SearchMove::Kind::TalonToColumn;
    return std::all_of(next.begin(), next.end(), [&](const SearchMove& m) {
        const bool goesOnUp = talon && m.kind == SearchMove::Kind::ColumnToFoundation;
        const bool goesBack = !talon && m.kind == SearchMove::Kind::ColumnToColumn && m.to == move.from;
        if (m.card == move.card && (goesOnUp || goesBack)) return true;
        return due.kind == search::Due::Kind::KingToEmpty && m.kind == SearchMove::Kind::TalonToColumn && NothingFollows(after, m, pruning);
    });
}

// Whether a move made in a position that owes a use to a card sent up uses it.
bool UsesTheCardUp(const search::Position& position, const search::Due& due, const SearchMove& move) {
    search::Position after = position;
    std::vector<SearchMove> played;
    (void)search::PlayAndCollect(after, move, {}, played);
    return search::UsesUp(position, due, move, played.size() > 1);
}

// Positions along random lines of play, each with what the last move left due.
template <typename Check>
void AlongRandomLines(unsigned seed, Check check) {
    std::mt19937 random(seed);
    for (std::uint64_t deal = 0; deal < 32; ++deal) {
        search::Position position = search::Position::FromPiles(PlayPiles::FromDealCode(ShuffledDealCode(43, deal)));
        search::Due due;
        for (int step = 0; step < 80; ++step) {
            std::vector<SearchMove> moves;
            search::GenerateMoves(position, due, {}, moves);
            check(position, due, "deal " + std::to_string(deal) + " step " + std::to_string(step));
            if (moves.empty()) break;
            due = Play(position, moves[random() % moves.size()]);
        }
    }
}

TEST(OwedMoves, ACardComesOutOfTheTalonOrARunOffACardUnlessNothingCouldFollow) {
    search::Pruning unfiltered;
    unfiltered.talonNeedsFollower = false;
    unfiltered.runNeedsFollower = false;
    int talonLeft = 0;
    int runsLeft = 0;
    int emptyingLeft = 0;  // runs that would empty their column
    AlongRandomLines(11, [&](const search::Position& position, const search::Due& due, const std::string& where) {
        std::vector<SearchMove> kept;
        std::vector<SearchMove> every;
        search::GenerateMoves(position, due, {}, kept);
        search::GenerateMoves(position, due, unfiltered, every);
        for (const SearchMove& move : kept) ASSERT_TRUE(Contains(every, move)) << where;
        for (const SearchMove& move : every) {
            if (Contains(kept, move)) continue;
            const bool talon = move.kind == SearchMove::Kind::TalonToColumn;
            ASSERT_TRUE(talon || move.kind == SearchMove::Kind::ColumnToColumn) << where;
            EXPECT_TRUE(NothingFollows(position, move, unfiltered)) << where << " card " << int{move.card};
            ++(talon ? talonLeft : runsLeft);
            if (!talon && position.columns[move.from].cards[0] == move.card) ++emptyingLeft;
        }
    });
    // Most cards that could come out of the talon, and many runs, have no card to follow them.
    EXPECT_GT(talonLeft, 0);
    EXPECT_GT(runsLeft, 0);
    EXPECT_GT(emptyingLeft, 0);
}

// After each card that can go up, what the position then offers against every move of the same
// position owing nothing: a move left out must be one that would not use the card.
TEST(OwedMoves, AfterACardWentUpOnlyMovesThatCannotUseItAreLeftOut) {
    int left = 0;
    AlongRandomLines(12, [&](const search::Position& position, const search::Due& due, const std::string& where) {
        if (due.kind != search::Due::Kind::None) return;
        std::vector<SearchMove> moves;
        search::GenerateMoves(position, due, {}, moves);
        for (const SearchMove& up : moves) {
            if (up.sets.kind != search::Due::Kind::AfterUp) continue;
            search::Position after = position;
            const search::Due owed = Play(after, up);
            if (owed.kind != search::Due::Kind::AfterUp) continue;
            std::vector<SearchMove> offered;
            std::vector<SearchMove> every;
            search::GenerateMoves(after, owed, {}, offered);
            search::GenerateMoves(after, {}, {}, every);
            for (const SearchMove& move : every) {
                if (Contains(offered, move)) continue;
                EXPECT_FALSE(UsesTheCardUp(after, owed, move)) << where << " after card " << int{up.card} << " up";
                ++left;
            }
        }
    });
    EXPECT_GT(left, 0);
}

}  // namespace
