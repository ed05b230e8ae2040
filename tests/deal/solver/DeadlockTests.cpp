// The proof that some cards can never leave their column, and each of its widenings: every
// position it gives up must be lost (the search with the proof switched off is the reference),
// and each widening must find the losses it is there for, which the proof without it misses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deal/solver/AutoSolve.h"
#include "deal/solver/Deadlock.h"
#include "deal/solver/PilesFixture.h"

namespace {

struct Case {
    const char* what;
    std::vector<const char*> columns;  // the rest of the deck on the foundations and in the stock
    bool lost;                         // by every rule of the proof together
    bool lostWithoutPlaces;            // ... with frozenPlaces off
    bool lostWithoutRuns;              // ... with frozenRuns off
    bool lostWithoutStuck;             // ... with stuckCards off
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"the Jacks the Ten of hearts could lie on are out of the columns, and both Queens they could lie on "
         "are under it",
         {"#QH #QD #9H 10H"}, true, false, true, true},
        {"as above, but the Queen of diamonds lies free, so the Jack of spades can come out of the stock onto it",
         {"#QH #9H 10H", "KC QD", "10S"}, false, false, false, false},
        {"four Kings over their Queens, and the one column without a King holds a Jack that can never go",
         {"#QS KS", "#QH KH", "#QD KD", "#QC KC", "#10H #10S JH", "#10D JD", "JS"}, true, true, false, true},
        {"as above, but the Jack of spades can go up, so its column can be emptied for a King",
         {"#QS KS", "#QH KH", "#QD KD", "#QC KC", "#10H JH", "#10D JD", "JS"}, false, false, false, false},
        // Held with the runs, or stuck on the Eight of clubs, whose own foundation is shut
        {"the Seven of hearts holds the Eight of clubs under it, which is the last place of the Seven of diamonds",
         {"#6H 9H 8C 7H", "#9D #8S #10S #10C #6D 7D"}, true, true, true, true},
        {"as above, but the Eight of spades is free for both Sevens",
         {"#6H 9H 8C 7H", "#9D #10S #10C #6D 7D", "8S"}, false, false, false, false},
        {"the Jack of diamonds can never leave the Queen of spades, the only place of the Jack of hearts, as the "
         "Ten of diamonds and the Queen of clubs lie under the Jack of hearts",
         {"#QC #9H #10D JH", "KH QS JD"}, true, true, true, false},
        {"as above, but the Queen of clubs lies free, so the Jack of diamonds can leave for it",
         {"#9H #10D JH", "KH QS JD", "KC QC"}, false, false, false, false},
    };
    return cases;
}

search::Pruning With(bool search::Pruning::*off) {
    search::Pruning pruning;
    if (off != nullptr) pruning.*off = false;
    return pruning;
}

std::string Name(const Case& c) { return c.what; }

TEST(Deadlock, EachWideningFindsTheLossesItIsFor) {
    for (const Case& c : Cases()) {
        const search::Position position = search::Position::FromPiles(fixture::EndGameAround(c.columns));
        EXPECT_EQ(search::HasFrozenCard(position, With(nullptr)), c.lost) << Name(c);
        EXPECT_EQ(search::HasFrozenCard(position, With(&search::Pruning::frozenPlaces)), c.lostWithoutPlaces) << Name(c);
        EXPECT_EQ(search::HasFrozenCard(position, With(&search::Pruning::frozenRuns)), c.lostWithoutRuns) << Name(c);
        EXPECT_EQ(search::HasFrozenCard(position, With(&search::Pruning::stuckCards)), c.lostWithoutStuck) << Name(c);
    }
}

// The search with every part of the proof off, at the start and during the search, decides each
// case on its own; the proof must agree with it, and a win must replay.
TEST(Deadlock, AgreesWithTheSearchWithoutIt) {
    for (const Case& c : Cases()) {
        const PlayPiles piles = fixture::EndGameAround(c.columns);
        SolveLimits plain;
        plain.pruning.frozenCards = false;
        plain.pruning.frozenInSearch = false;
        const SolveOutcome reference = SolvePiles(piles, plain);
        ASSERT_NE(reference.verdict, Result::Type::TIMEOUT) << Name(c);
        EXPECT_EQ(reference.verdict == Result::Type::UNSOLVABLE, c.lost) << Name(c);
        const SolveOutcome outcome = SolvePiles(piles, {});
        EXPECT_EQ(outcome.verdict, reference.verdict) << Name(c);
        if (outcome.verdict == Result::Type::SOLVED) {
            EXPECT_TRUE(fixture::Replay(piles, fixture::Texts(outcome.moves)).IsWon()) << Name(c);
        }
    }
}

// Random deals whose losses the search without the proof finds only by searching them (in a few
// hundred nodes): the proof gives them up at the start, with the talon's and foundations'
// cards that have no place of their own, and without those it cannot.
TEST(Deadlock, GivesUpRandomDealsTheSearchProvesLost) {
    const std::vector<const char*> codes = {"GDcAOfYWPXLNvUbpCRglnJHwIasqBjykQTiMomKhuzexrtVSEZdF",
                                            "kdlhJqcOzUufFeXWiAHoYLwnjRGEmVQparTZPMbICNDvtxKSgBsy",
                                            "kAYPVXTsfNbZJuFoqmdxlBKijegvLIGaEtzCQOUrcnSyMHhWpRDw"};
    for (const char* code : codes) {
        const PlayPiles piles = PlayPiles::FromDealCode(code);
        const search::Position position = search::Position::FromPiles(piles);
        EXPECT_TRUE(search::HasFrozenCard(position, With(nullptr))) << code;
        EXPECT_FALSE(search::HasFrozenCard(position, With(&search::Pruning::frozenPlaces))) << code;
        SolveLimits plain;
        plain.pruning.frozenCards = false;
        plain.pruning.frozenInSearch = false;
        plain.maxNodes = 100'000;
        EXPECT_EQ(SolvePiles(piles, plain).verdict, Result::Type::UNSOLVABLE) << code;
    }
}

// A random lost deal that the proof cannot give up at the start, but only once the search has
// taken cards down from the foundations or put Kings into empty columns; it takes every widening
// for that. With any part switched off the search still proves the loss, by searching more.
TEST(Deadlock, AskedDuringTheSearchCutsItShort) {
    const PlayPiles piles = PlayPiles::FromDealCode("AxhbDLJjwugTzVsNWyrOFfaoEYRCqlMUHGkvtmIiBnPQcSKpdeXZ");
    const SolveOutcome all = SolvePiles(piles, {});
    ASSERT_EQ(all.verdict, Result::Type::UNSOLVABLE);
    EXPECT_GT(all.stats.nodes, 0U);
    for (bool search::Pruning::*off : {&search::Pruning::frozenInSearch, &search::Pruning::frozenPlaces, &search::Pruning::frozenRuns}) {
        SolveLimits limits;
        limits.pruning = With(off);
        const SolveOutcome without = SolvePiles(piles, limits);
        EXPECT_EQ(without.verdict, Result::Type::UNSOLVABLE);
        EXPECT_GT(without.stats.nodes, all.stats.nodes);
    }
}

}  // namespace
