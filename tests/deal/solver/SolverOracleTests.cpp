// Checks the search's verdicts against a blind walk over the table positions reachable by the
// game's own moves (draws and recycles included) on small end games. The search's shortcuts
// (the stock as one set, safe foundation moves, the canonical key) must never turn a position
// the walk wins into UNSOLVABLE; a win of the search is checked by replaying it.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <utility>

#include "deal/solver/AutoSolve.h"
#include "deal/solver/BlindWalk.h"
#include "deal/solver/PilesFixture.h"

namespace {

using Rule = std::pair<const char*, bool search::Pruning::*>;
const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = {{"safe foundation moves", &search::Pruning::safeFoundationMoves},
                                            {"setup needs use", &search::Pruning::setupNeedsUse},
                                            {"setup served at once", &search::Pruning::setupServedAtOnce},
                                            {"frozen cards", &search::Pruning::frozenCards},
                                            {"frozen cards in the search", &search::Pruning::frozenInSearch},
                                            {"frozen places", &search::Pruning::frozenPlaces},
                                            {"frozen runs", &search::Pruning::frozenRuns},
                                            {"stuck cards", &search::Pruning::stuckCards},
                                            {"one empty column", &search::Pruning::oneEmptyColumn},
                                            {"free covers due", &search::Pruning::freeCoversDue},
                                            {"up needs use", &search::Pruning::upNeedsUse},
                                            {"column up needs use", &search::Pruning::columnUpNeedsUse},
                                            {"talon needs follower", &search::Pruning::talonNeedsFollower},
                                            {"run needs follower", &search::Pruning::runNeedsFollower}};
    return rules;
}

SolveLimits Without(const Rule& rule) {
    SolveLimits limits;
    limits.pruning.*rule.second = false;
    return limits;
}

// Full foundations with the top cards of random suits taken off and dealt at random into the
// columns (some face down), the stock and the waste. The first `filled` columns get a card
// each; with all seven filled, Kings coming back from the foundations open up few positions.
PlayPiles RandomEndGame(std::mt19937& random, int loose, std::size_t filled = 7) {
    std::array<std::vector<int>, 4> suits;
    for (int s = 0; s < 4; ++s) suits[static_cast<std::size_t>(s)] = fixture::SuitRun(s, 13);
    std::vector<int> taken;
    while (static_cast<int>(taken.size()) < loose) {
        auto& pile = suits[random() % 4];
        if (pile.empty()) continue;
        taken.push_back(pile.back());
        pile.pop_back();
    }
    std::shuffle(taken.begin(), taken.end(), random);
    PlayPiles piles;
    std::shuffle(suits.begin(), suits.end(), random);
    piles.foundations = suits;
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const int card = taken[i];
        const unsigned where = i < filled ? static_cast<unsigned>(i) : random() % 10;
        if (where < 7) piles.columns[where].push_back({card, true});
        else if (where == 7) piles.waste.push_back(card);
        else piles.stock.push_back(card);
    }
    for (auto& column : piles.columns) {
        const std::size_t hidden = column.empty() ? 0 : random() % column.size();
        for (std::size_t i = 0; i < hidden; ++i) column[i].faceUp = false;
    }
    return piles;
}

void ExpectVerdict(const PlayPiles& piles, const SolveLimits& limits, bool wins, const std::string& what) {
    const SolveOutcome outcome = SolvePiles(piles, limits);
    ASSERT_NE(outcome.verdict, Result::Type::TIMEOUT) << what;
    EXPECT_EQ(outcome.verdict == Result::Type::SOLVED, wins) << what;
    if (outcome.verdict == Result::Type::SOLVED) {
        EXPECT_TRUE(fixture::Replay(piles, fixture::Texts(outcome.moves)).IsWon()) << what;
    }
}

// With every shortcut on, with each one off in turn, and on three threads.
TEST(SolverOracle, VerdictsAgreeWithABlindWalkOnSmallEndGames) {
    std::mt19937 random(2024);
    int walked = 0;
    for (int round = 0; round < 60; ++round) {
        const PlayPiles piles = RandomEndGame(random, 8 + round % 3);
        const std::optional<bool> wins = BlindWalkWins(piles, 5'000);
        if (!wins) continue;
        ExpectVerdict(piles, {}, *wins, "round " + std::to_string(round));
        for (const Rule& rule : Rules()) ExpectVerdict(piles, Without(rule), *wins, "round " + std::to_string(round) + " without " + rule.first);
        SolveLimits threads;
        threads.threads = 3;
        ExpectVerdict(piles, threads, *wins, "round " + std::to_string(round) + " on three threads");
        ++walked;
    }
    EXPECT_GT(walked, 0);
}

// Empty columns let cards come down from several foundations in turn, each making room for the
// next: the King of spades down for the Queen of diamonds, which can only follow once the King of
// diamonds is down too. A shortcut that judged each card down on its own missed such wins.
TEST(SolverOracle, VerdictsAgreeWithABlindWalkOnEndGamesWithEmptyColumns) {
    std::mt19937 random(4711);
    std::vector<PlayPiles> cases = {fixture::EndGameAround({"#QH #9H 10H"}), fixture::EndGameAround({"#QC #9C 10C"})};
    for (int round = 0; round < 30; ++round) cases.push_back(RandomEndGame(random, 3 + round % 4, 1 + static_cast<std::size_t>(round % 3)));
    int walked = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::optional<bool> wins = BlindWalkWins(cases[i], 2'000);
        if (!wins) continue;
        const std::string what = "case " + std::to_string(i);
        ExpectVerdict(cases[i], {}, *wins, what);
        for (const Rule& rule : Rules()) ExpectVerdict(cases[i], Without(rule), *wins, what + " without " + rule.first);
        ++walked;
    }
    EXPECT_GT(walked, 15);
}

// End games too large for the blind walk: the search with all its shortcuts is the reference
// for the search with one of them off.
TEST(SolverOracle, EachShortcutSwitchedOffKeepsTheVerdictsOfLargerEndGames) {
    std::mt19937 random(77);
    for (int round = 0; round < 40; ++round) {
        const PlayPiles piles = RandomEndGame(random, 24 + round % 8);
        SolveLimits all;
        all.maxNodes = 400'000;
        const Result::Type verdict = SolvePiles(piles, all).verdict;
        if (verdict == Result::Type::TIMEOUT) continue;
        for (const Rule& rule : Rules()) {
            SolveLimits limits = Without(rule);
            limits.maxNodes = 2'000'000;
            const SolveOutcome outcome = SolvePiles(piles, limits);
            if (outcome.verdict != Result::Type::TIMEOUT) {
                EXPECT_EQ(outcome.verdict, verdict) << "round " << round << " without " << rule.first;
            }
        }
    }
}

// A card taken down from a foundation once had to be put to use by the very next move. Left on
// its foundation meanwhile, it made other cards safe to send up, which then shut the way it
// was needed for: this won end game came out UNSOLVABLE.
TEST(SolverOracle, ACardTakenDownFromAFoundationNeedNotBeUsedAtOnce) {
    PlayPiles piles;
    piles.foundations = {fixture::SuitRun(0, 6), fixture::SuitRun(1, 3), fixture::SuitRun(2, 11), fixture::SuitRun(3, 2)};
    const std::array<const char*, 7> columns = {"#6H #KH 4S", "", "KS QD", "KD QC", "QS JH 10S 9H 8C",
                                                "#3S #7H #6S 8S 10C JC 10H 9C 8H KC QH JS", "#5H #7C 5S 4H"};
    for (std::size_t c = 0; c < 7; ++c) piles.columns[c] = fixture::Column(columns[c]);
    piles.stock = fixture::Cards("7S 9S");
    ExpectVerdict(piles, {}, true, "every shortcut on");
}

TEST(SolverOracle, VerdictsAgreeWithABlindWalkAroundCardsThatCannotMove) {
    // Four Kings over their Queens, three Jacks over Tens that must go up before them: no
    // column can ever be emptied for a King, and nothing else can move.
    const std::vector<const char*> kingsShut = {"#QS KS", "#QH KH", "#QD KD", "#QC KC", "#10H JH", "#10D JD", "#10S JS"};
    std::vector<const char*> oneColumnFree = kingsShut;
    oneColumnFree[6] = "JS";  // ... but the Jack of spades can go up and leave its column empty
    const std::vector<std::vector<const char*>> cases = {
        {"#KH #JH #KS #KC QH", ""},      // the Queen of hearts sits on all three places it could go
        {"#KH #JH #KS QH", "KC"},        // one King it could lie on is free
        {"#KH #JD #KS QH", "#KD #JH #KC QD"},  // the two Queens hold each other's places
        {"#KH #JD #KS QH", "#KD #JH QD"},      // as above with one King in the stock
        {"#KH #JD #KS QH", "#KC #JH KD"},      // a King, which can always move, holds the other places
        {"#10H #KS #KC QH"},              // the Jack of hearts is free, but the Ten lies under the Queen
        kingsShut,
        oneColumnFree,
    };
    for (const auto& columns : cases) {
        std::string name;
        for (const char* column : columns) name += std::string(column) + " | ";
        const PlayPiles piles = fixture::EndGameAround(columns);
        const std::optional<bool> wins = BlindWalkWins(piles, 20'000);
        ASSERT_TRUE(wins.has_value()) << name;
        const SolveOutcome outcome = SolvePiles(piles, {});
        EXPECT_EQ(outcome.verdict, *wins ? Result::Type::SOLVED : Result::Type::UNSOLVABLE) << name;
        SolveLimits plain;
        plain.pruning.frozenCards = false;
        EXPECT_EQ(SolvePiles(piles, plain).verdict, outcome.verdict) << name << " without the frozen-card proof";
    }
}

}  // namespace
