// The table moves in the game's terms: their text form and the rules that replaying them checks.
#include <gtest/gtest.h>

#include "deal/solver/PilesFixture.h"

namespace {

using fixture::Cards;
using fixture::Column;

TEST(PlayMove, TextFormRoundTrips) {
    for (const char* text : {"draw", "recycle", "column3>column5:9H", "waste>foundation0:AH", "foundation2>column6:10S",
                             "column0>foundation3:KC"})
        EXPECT_EQ(PlayMove::Parse(text).ToString(), text);
    // A round trip alone would also pass if Parse and ToString both swapped source and target, so
    // one text is compared with the move built by hand.
    EXPECT_EQ(PlayMove::Parse("column3>column5:9H"),
              PlayMove::Transfer({PileKind::Column, 3}, {PileKind::Column, 5}, ParseCardName("9H")));
}

TEST(PlayMove, MalformedTextIsRefusedByName) {
    // Columns count from 0 to 6 and foundations from 0 to 3, so column7 and foundation4 are each
    // one past the end.
    for (const char* text : {"", "Draw", "column7>column1:AH", "column1>column2:1H", "waste>foundation0:AX",
                             "waste:foundation0>AH", "waste>foundation4:AH", "column1>column2:"}) {
        try {
            (void)PlayMove::Parse(text);
            ADD_FAILURE() << "'" << text << "' parsed";
        } catch (const std::invalid_argument& error) {
            // The quotes are part of what is looked for: without them the empty text would be
            // found in every message.
            EXPECT_NE(std::string(error.what()).find(std::string("'") + text + "'"), std::string::npos) << error.what();
        }
    }
}

PlayPiles SmallTable() {
    PlayPiles piles;
    // Hearts are suit 1 yet lie on foundation 0: a foundation's index does not say its suit.
    piles.foundations[0] = fixture::SuitRun(1, 2);  // AH 2H
    piles.columns[0] = Column("#KS 9C 8H");
    piles.columns[1] = Column("10D");
    piles.columns[2] = Column("4S");
    // The back of the list is the top, so 3H can be played and 5S lies under it.
    piles.waste = Cards("5S 3H");
    fixture::StockTheRest(piles);
    return piles;
}

TEST(PlayMove, LegalMovesChangeThePilesAsTheTableDoes) {
    PlayPiles piles = SmallTable();
    ApplyPlayMove(piles, PlayMove::Parse("waste>foundation0:3H"));
    // Naming 9C takes the 8H on it along; only the 9 has to fit the 10D.
    ApplyPlayMove(piles, PlayMove::Parse("column0>column1:9C"));
    EXPECT_EQ(piles.columns[1], Column("10D 9C 8H"));
    EXPECT_EQ(piles.columns[0], Column("KS"));  // the uncovered King turns face up
    ApplyPlayMove(piles, PlayMove::Parse("foundation0>column2:3H"));
    EXPECT_EQ(piles.foundations[0].size(), 2u);
    EXPECT_EQ(piles.columns[2], Column("4S 3H"));
    const int top = piles.stock.back();
    ApplyPlayMove(piles, PlayMove::Parse("draw"));
    EXPECT_EQ(piles.waste.back(), top);
    while (!piles.stock.empty()) ApplyPlayMove(piles, PlayMove::Parse("draw"));
    const std::vector<int> waste = piles.waste;
    ApplyPlayMove(piles, PlayMove::Parse("recycle"));
    EXPECT_TRUE(piles.waste.empty());
    // Recycling turns the waste over: 5S, its bottom card since 3H left, is now the next to be
    // drawn.
    EXPECT_EQ(piles.stock.back(), waste.front());  // drawn in the same order as before
}

TEST(PlayMove, IllegalMovesAreRefusedAndChangeNothing) {
    struct Case {
        const char* move;
        const char* why;
    };
    // Each row pairs a move with a fragment of its refusal, so a move refused for the wrong reason
    // fails too. KS is face down in column 0, and 5S is covered by 3H.
    const std::vector<Case> cases = {
        {"recycle", "not empty"},
        {"waste>foundation0:5S", "not on top"},
        {"column0>column1:KS", "not face up"},
        {"column1>column0:10D", "does not take"},
        {"column0>foundation1:9C", "does not take"},
        {"waste>column1:3H", "does not take"},
        {"foundation0>foundation1:2H", "never goes"},
        {"stock>waste:KD", "only by a draw"},
        {"column0>waste:8H", "only to a column or a foundation"},
        {"column0>column0:8H", "same pile"},
    };
    for (const Case& c : cases) {
        PlayPiles piles = SmallTable();
        const PlayPiles before = piles;
        try {
            ApplyPlayMove(piles, PlayMove::Parse(c.move));
            ADD_FAILURE() << c.move << " was played";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.why), std::string::npos) << c.move << ": " << error.what();
        }
        // Comparing all the piles catches a move that lifts its cards before it is refused and
        // does not put them back.
        EXPECT_EQ(piles, before) << c.move;
    }
    // Default piles hold no card at all, so there is nothing to draw.
    PlayPiles empty;
    EXPECT_THROW(ApplyPlayMove(empty, PlayMove::Parse("draw")), std::invalid_argument);
}

}  // namespace
