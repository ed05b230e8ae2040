// What the deal tables are built from: reproducible shuffles and the human-like player's grade.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "deal/solver/DealCodes.h"
#include "deal/solver/PilesFixture.h"
#include "deal/solver/PlayoutGrader.h"

namespace {

TEST(DealCodes, ShufflesAreReproduciblePermutations) {
    std::set<std::string> seen;
    for (std::uint64_t index = 0; index < 20; ++index) {
        const std::string code = ShuffledDealCode(7, index);
        // The same seed and index must give the same code on a second call, with nothing carried
        // over from the first.
        EXPECT_EQ(code, ShuffledDealCode(7, index));
        EXPECT_NO_THROW((void)PlayPiles::FromDealCode(code)) << code;
        seen.insert(code);
    }
    // Twenty different codes show that the index alters the shuffle; the next check does the same
    // for the seed.
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_NE(ShuffledDealCode(7, 0), ShuffledDealCode(8, 0));
}

TEST(DealGrading, ThePlayerWinsAnOpenTableAndNeverADeadOne) {
    PlayPiles open;
    // A complete run from King to Ace, all face up, so no card of this column is buried.
    open.columns[0] = fixture::Column("KH QS JH 10S 9H 8S 7H 6S 5H 4S 3H 2S AH");
    fixture::StockTheRest(open);
    const PlayoutGrade won = GradeByPlayouts(open, 8, 1);
    EXPECT_EQ(won.winRate, 1.0);
    EXPECT_EQ(won.progress, 1.0);

    // The 2C can only leave onto a red three, and both lie face down under it.
    PlayPiles stuck;
    // The foundation is closed to the 2C as well, because the Ace of clubs it would need also lies
    // under it.
    stuck.columns[0] = fixture::Column("#3H #3D #AC 2C");
    fixture::StockTheRest(stuck);
    const PlayoutGrade lost = GradeByPlayouts(stuck, 8, 1);
    EXPECT_EQ(lost.winRate, 0.0);
    EXPECT_LT(lost.progress, 0.5);
}

TEST(DealGrading, GradesAreReproducibleAndTellDealsApart) {
    std::vector<PlayoutGrade> grades;
    for (std::uint64_t index = 0; index < 6; ++index) {
        const PlayPiles deal = PlayPiles::FromDealCode(ShuffledDealCode(3, index));
        const PlayoutGrade grade = GradeByPlayouts(deal, 16, index);
        const PlayoutGrade again = GradeByPlayouts(deal, 16, index);
        EXPECT_EQ(grade.winRate, again.winRate);
        EXPECT_EQ(grade.progress, again.progress);
        // Progress may exceed the win rate, as a lost game can still get part of the way, but it
        // must not fall below it.
        EXPECT_GE(grade.progress, grade.winRate);
        grades.push_back(grade);
    }
    const auto [low, high] = std::minmax_element(grades.begin(), grades.end(),
                                                 [](const auto& a, const auto& b) { return a.progress < b.progress; });
    // Strictly less, so six equal grades would fail: the grade has to separate at least two of the
    // deals.
    EXPECT_LT(low->progress, high->progress);
}

}  // namespace
