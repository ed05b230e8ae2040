// The search's position key: kept up to date move by move, it must come out as the key of the
// same position built afresh from the table's piles, or the seen-set would mistake positions.
// So must the sets of face-up cards kept alongside, or move generation would work from the wrong
// cards, and the key foreseen for a move before it is played, or its look-up would come late.
#include <gtest/gtest.h>

#include <random>

#include "deal/solver/AutoSolve.h"
#include "deal/solver/DealCodes.h"
#include "deal/solver/PilesFixture.h"

namespace {

TEST(SearchKey, AfterAnyLineOfMovesTheKeyAndFaceUpCardsAreThoseOfThePositionBuiltAfresh) {
    std::mt19937 random(7);
    int checked = 0;
    for (std::uint64_t deal = 0; deal < 12; ++deal) {
        const PlayPiles start = PlayPiles::FromDealCode(ShuffledDealCode(99, deal));
        search::Position position = search::Position::FromPiles(start);
        std::vector<search::SearchMove> line;
        for (int step = 0; step < 40; ++step) {
            std::vector<search::SearchMove> moves;
            search::GenerateMoves(position, {}, {}, moves);
            if (moves.empty()) break;
            const search::Key before = search::CanonicalKey(position);
            line.push_back(moves[random() % moves.size()]);
            const std::uint64_t home = position.HomeAfter(line.back());
            position.Apply(line.back());
            ASSERT_EQ(home, search::CanonicalKey(position).a) << "deal " << deal << " step " << step << ": the key foreseen before the move";
            PlayPiles table = start;
            for (const PlayMove& move : WritePlayMoves(start, line)) ApplyPlayMove(table, move);
            const search::Key key = search::CanonicalKey(position);
            const search::Position afresh = search::Position::FromPiles(table);
            ASSERT_EQ(key, search::CanonicalKey(afresh)) << "deal " << deal << " step " << step;
            ASSERT_EQ(position.open, afresh.open) << "deal " << deal << " step " << step;
            for (std::size_t c = 0; c < 7; ++c)
                ASSERT_EQ(position.columns[c].faceUp, afresh.columns[c].faceUp) << "deal " << deal << " step " << step << " column " << c;
            EXPECT_NE(key, before) << "deal " << deal << " step " << step;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
