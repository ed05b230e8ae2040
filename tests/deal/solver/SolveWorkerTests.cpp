// The solver beside the frame: each question gets its verdict, a newer question wins over an
// older one still being searched, and a cancelled question is never answered.
#include <gtest/gtest.h>

#include "deal/solver/PilesFixture.h"
#include "deal/solver/SolveWorker.h"

namespace {

// A deal whose search runs to millions of nodes: it is still being searched when the next
// question comes.
constexpr const char* HardCode = "xniursCPKfbpDFWYTAgNSUdJjkMQHRvVtZlycXLmhOEIqBzeowaG";

// Everything home but the King of clubs, alone in a column.
PlayPiles OneMoveFromTheWin() {
    PlayPiles piles;
    piles.foundations = {fixture::SuitRun(0, 12), fixture::SuitRun(1, 13), fixture::SuitRun(2, 13), fixture::SuitRun(3, 13)};
    piles.columns[0] = fixture::Column("KC");
    return piles;
}

PlayPiles CardTwice() {
    PlayPiles piles = OneMoveFromTheWin();
    piles.columns[1] = fixture::Column("KC");
    return piles;
}

SolveLimits Unbounded() {
    SolveLimits limits;
    limits.timeoutMs = 600'000;
    limits.maxMemoryBytes = std::size_t{64} << 20;
    return limits;
}

TEST(SolveWorker, AnswersEachPositionWithItsVerdict) {
    struct Case {
        const char* name;
        PlayPiles piles;
        Result::Type verdict;
    };
    const std::vector<Case> cases = {
        {"one move from the win", OneMoveFromTheWin(), Result::Type::SOLVED},
        {"dead end", fixture::DeadEnd(), Result::Type::UNSOLVABLE},
        {"a card twice is no position", CardTwice(), Result::Type::TERMINATED},
    };
    SolveWorker worker;
    for (const Case& c : cases) {
        worker.Ask(c.piles, Unbounded());
        worker.Wait();
        EXPECT_EQ(worker.Answer(), c.verdict) << c.name;
    }
}

TEST(SolveWorker, ANewerQuestionReplacesOneStillBeingSearched) {
    SolveWorker worker;
    worker.Ask(PlayPiles::FromDealCode(HardCode), Unbounded());
    EXPECT_FALSE(worker.Answer().has_value()) << "no answer before the search ends";
    worker.Ask(fixture::DeadEnd(), Unbounded());
    worker.Wait();
    EXPECT_EQ(worker.Answer(), Result::Type::UNSOLVABLE);
}

TEST(SolveWorker, ACancelledQuestionIsNeverAnswered) {
    SolveWorker worker;
    worker.Ask(PlayPiles::FromDealCode(HardCode), Unbounded());
    worker.Cancel();
    worker.Wait();
    EXPECT_FALSE(worker.Answer().has_value());
    worker.Ask(OneMoveFromTheWin(), Unbounded());
    worker.Wait();
    EXPECT_EQ(worker.Answer(), Result::Type::SOLVED) << "the worker still answers after a cancel";
}

TEST(SolveWorker, ANodeBudgetSpentIsNoVerdict) {
    SolveWorker worker;
    SolveLimits limits = Unbounded();
    limits.maxNodes = 1000;
    worker.Ask(PlayPiles::FromDealCode(HardCode), limits);
    worker.Wait();
    EXPECT_EQ(worker.Answer(), Result::Type::TIMEOUT);
}

}  // namespace
