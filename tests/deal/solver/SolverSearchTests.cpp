// The search: its solutions replay on the table, its verdicts on hand-made positions, the moves
// it writes in the game's terms, and the limits that stop it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "deal/solver/AutoSolve.h"
#include "deal/solver/BeamProbe.h"
#include "deal/solver/Solver.h"
#include "deal/solver/PilesFixture.h"

namespace {

using fixture::Cards;
using fixture::Column;
using fixture::SuitRun;

// A deal whose search runs to millions of nodes: a stage for the limits.
constexpr const char* HardCode = "XbGQfFRLyZSkgtdOVvWMelTEPKxDUwhnuBApzsHqYcraCNIjmioJ";

std::vector<std::string> RandomCodes(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::vector<std::string> codes;
    for (int i = 0; i < count; ++i) {
        std::string code = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
        for (std::size_t k = code.size() - 1; k > 0; --k) std::swap(code[k], code[random() % (k + 1)]);
        codes.push_back(code);
    }
    return codes;
}

SolveLimits Quick() {
    SolveLimits limits;
    limits.maxNodes = 300'000;
    limits.maxMemoryBytes = std::size_t{256} << 20;
    return limits;
}

TEST(SolverSearch, EverySolutionOfRandomDealsReplaysToFourFullFoundations) {
    int solved = 0;
    for (const auto& code : RandomCodes(11, 16)) {
        const PlayPiles start = PlayPiles::FromDealCode(code);
        const SolveOutcome outcome = SolvePiles(start, Quick());
        if (outcome.verdict != Result::Type::SOLVED) continue;
        ++solved;
        EXPECT_TRUE(fixture::Replay(start, fixture::Texts(outcome.moves)).IsWon()) << code;
    }
    EXPECT_GT(solved, 0);
}

// Threads share one search: whatever their interleaving, they must come to the verdict of one
// thread, and a win any of them finds must replay from the start.
TEST(SolverSearch, ThreadsReachTheVerdictsOfOneThread) {
    int compared = 0;
    for (const auto& code : RandomCodes(23, 12)) {
        const PlayPiles start = PlayPiles::FromDealCode(code);
        SolveLimits one = Quick();
        one.maxNodes = 1'000'000;
        const Result::Type verdict = SolvePiles(start, one).verdict;
        if (verdict == Result::Type::TIMEOUT) continue;
        for (const int threads : {2, 4}) {
            SolveLimits many = one;
            many.threads = threads;
            const SolveOutcome outcome = SolvePiles(start, many);
            if (outcome.verdict == Result::Type::TIMEOUT) continue;
            EXPECT_EQ(outcome.verdict, verdict) << code << " on " << threads << " threads";
            if (outcome.verdict == Result::Type::SOLVED) {
                EXPECT_TRUE(fixture::Replay(start, fixture::Texts(outcome.moves)).IsWon()) << code << " on " << threads << " threads";
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 0);
}

// 4D blocks the hidden 3D and can only rest on a black 5; the one black 5 in reach is the
// spade on its foundation (or the club, once the foundations above it have come down too).
PlayPiles FoundationCardMustComeBack() {
    return fixture::Laid({SuitRun(0, 13), SuitRun(3, 5), SuitRun(1, 2), SuitRun(2, 2)}, {"#3D 4D", "6H"});
}

// A deal whose first moves lead into a large subtree without a win: one thread walking depth
// first alone spent more than ten million nodes in it, while a win lies behind a later move.
TEST(SolverSearch, OneThreadFindsAWinBehindALargeLostSubtree) {
    const PlayPiles start = PlayPiles::FromDealCode("zQmrZiKlCLobPDuOtefBxIHnjkwsWEARMavgTcNJFXdySpGhYqUV");
    const SolveOutcome outcome = SolvePiles(start, Quick());
    ASSERT_EQ(outcome.verdict, Result::Type::SOLVED);
    EXPECT_TRUE(fixture::Replay(start, fixture::Texts(outcome.moves)).IsWon());
}

// The Seven of spades lies on face-down Kings and red cards, and no card can go onto another: the
// Seven can only go up, after the Six of spades comes up from the stock, which nothing then goes
// onto, nothing is freed by and nothing is made safe by; nor does the Seven make anything safe.
PlayPiles StockCardUpForTheNextOfItsSuit() {
    return fixture::Laid({SuitRun(0, 12), SuitRun(1, 4), SuitRun(2, 5), SuitRun(3, 5)}, {"#KC #KS #KD #6D #5H #KH 7S"});
}

// Every King lies face down, so nothing comes down from the foundations, and so does the next
// heart. The Seven of hearts can only go onto the Eight of spades, and the Seven of diamonds on
// it must go up first, which nothing follows up and nothing is made safe by: its use is the card
// put onto the Eight.
PlayPiles ColumnCardUpToFreeTheCardUnderIt() {
    return fixture::Laid({SuitRun(0, 12), SuitRun(1, 4), SuitRun(2, 6), SuitRun(3, 7)}, {"#KD #KH 8S 7D", "#KC #5H #KS 7H"});
}

// The plain move order walks this deal for over twenty million nodes without finding its win;
// most shuffles of moves of equal promise find it within a few thousand.
TEST(SolverSearch, OtherOrdersOfEqualMovesFindAWinThePlainOrderMisses) {
    const PlayPiles start = PlayPiles::FromDealCode("NDojfJLCGlZXqKnbyuTdOVaiHYzmPUcSsMAvQeWgRtpBIExhFwrk");
    SolveLimits plain = Quick();
    plain.probes = false;
    ASSERT_EQ(SolvePiles(start, plain).verdict, Result::Type::TIMEOUT) << "the plain order no longer misses it";
    const SolveOutcome outcome = SolvePiles(start, Quick());
    ASSERT_EQ(outcome.verdict, Result::Type::SOLVED);
    EXPECT_TRUE(fixture::Replay(start, fixture::Texts(outcome.moves)).IsWon());
    EXPECT_LE(outcome.stats.nodes, Quick().maxNodes);
}

// The depth-first search meets these deals' wins only after millions of nodes (the second after
// fifty million), and no other order of equal moves tried finds them sooner; a beam of the most
// promising positions of each depth, cards let up without an immediate use, finds them at once,
// and the search runs one when a deal has taken a while.
TEST(SolverSearch, ABeamOfTheMostPromisingPositionsFindsWinsDepthFirstMeetsLate) {
    search::Pruning upAnyTime;
    upAnyTime.upNeedsUse = false;
    upAnyTime.columnUpNeedsUse = false;
    upAnyTime.runNeedsFollower = false;
    search::BeamLimits beam;
    beam.maxNodes = 200'000;
    for (const char* code : {"peaGzlgjIuqKoYBVTdLAivnXxJswhFrNUbQZMPRctSyCfEkWOHmD", "lXIScbpCWkJYiyNOrfmLqUgAwQoGzDjuaPEhTvKZseBdnFxRtMHV"}) {
        const PlayPiles start = PlayPiles::FromDealCode(code);
        SolveLimits depthFirst = Quick();
        depthFirst.maxNodes = 1'000'000;
        depthFirst.probes = false;
        ASSERT_EQ(SolvePiles(start, depthFirst).verdict, Result::Type::TIMEOUT) << code << ": the depth-first search no longer misses it";
        std::uint64_t nodes = 0;
        const auto line = search::BeamWin(search::Position::FromPiles(start), upAnyTime, beam, nodes);
        ASSERT_TRUE(line.has_value()) << code;
        EXPECT_LE(nodes, beam.maxNodes) << code;
        EXPECT_TRUE(fixture::Replay(start, fixture::Texts(WritePlayMoves(start, *line))).IsWon()) << code;
        SolveLimits whole = depthFirst;
        whole.probes = true;
        const SolveOutcome outcome = SolvePiles(start, whole);
        ASSERT_EQ(outcome.verdict, Result::Type::SOLVED) << code;
        EXPECT_TRUE(fixture::Replay(start, fixture::Texts(outcome.moves)).IsWon()) << code;
    }
    // A beam proves nothing: of a lost position it only says it found no win.
    std::uint64_t nodes = 0;
    EXPECT_FALSE(search::BeamWin(search::Position::FromPiles(fixture::DeadEnd()), upAnyTime, beam, nodes).has_value());
}

TEST(SolverSearch, HandMadePositionsGetTheirVerdicts) {
    struct Case {
        const char* name;
        PlayPiles piles;
        Result::Type verdict;
    };
    const std::vector<Case> cases = {
        {"foundation card must come back", FoundationCardMustComeBack(), Result::Type::SOLVED},
        {"dead end", fixture::DeadEnd(), Result::Type::UNSOLVABLE},
        {"a stock card up for the next of its suit", StockCardUpForTheNextOfItsSuit(), Result::Type::SOLVED},
        {"a column card up to free the card under it", ColumnCardUpToFreeTheCardUnderIt(), Result::Type::SOLVED},
    };
    for (const Case& c : cases) {
        const SolveOutcome outcome = SolvePiles(c.piles, Quick());
        EXPECT_EQ(outcome.verdict, c.verdict) << c.name;
        if (outcome.verdict == Result::Type::SOLVED) {
            EXPECT_TRUE(fixture::Replay(c.piles, fixture::Texts(outcome.moves)).IsWon()) << c.name;
        }
    }
}

TEST(SolverSearch, TheWinningLineTakesABlackFiveBackDown) {
    const SolveOutcome outcome = SolvePiles(FoundationCardMustComeBack(), Quick());
    const auto texts = fixture::Texts(outcome.moves);
    const auto blackFiveDown = [](const std::string& t) {
        return t.starts_with("foundation") && t.find(">column") != std::string::npos && (t.ends_with(":5S") || t.ends_with(":5C"));
    };
    EXPECT_NE(std::find_if(texts.begin(), texts.end(), blackFiveDown), texts.end());
}

// A game in progress: spades sit on foundation 0, hearts on foundation 2; the clubs' Ace lies
// deep in the waste, so reaching it takes the rest of the stock, a recycle and draws.
TEST(SolverSearch, PositionsFromTheTableKeepTheirFoundationsAndSpellOutDraws) {
    PlayPiles piles;
    piles.foundations[0] = SuitRun(3, 13);
    piles.foundations[2] = SuitRun(1, 13);
    piles.foundations[3] = SuitRun(2, 13);
    piles.waste = Cards("3C AC 4C");
    piles.stock = Cards("KC QC JC 10C 9C 8C 7C 6C 5C");
    piles.columns[5] = Column("2C");
    const SolveOutcome outcome = SolvePiles(piles, Quick());
    ASSERT_EQ(outcome.verdict, Result::Type::SOLVED);
    const auto texts = fixture::Texts(outcome.moves);
    EXPECT_TRUE(fixture::Replay(piles, texts).IsWon());
    const auto ace = std::find(texts.begin(), texts.end(), "waste>foundation1:AC");
    ASSERT_NE(ace, texts.end());
    EXPECT_NE(std::find(texts.begin(), ace, "recycle"), ace);
}

TEST(SolverSearch, LimitsEndTheSearchWithTheirVerdict) {
    const std::atomic<bool> stopped{true};
    struct Case {
        const char* name;
        SolveLimits limits;
        Result::Type verdict;
    };
    SolveLimits nodes = Quick();
    nodes.maxNodes = 2000;
    SolveLimits time = Quick();
    time.maxNodes = UINT64_MAX;
    time.timeoutMs = 1;
    SolveLimits stop = Quick();
    stop.stop = &stopped;
    const std::vector<Case> cases = {{"nodes", nodes, Result::Type::TIMEOUT},
                                     {"time", time, Result::Type::TIMEOUT},
                                     {"stop", stop, Result::Type::TERMINATED}};
    for (const Case& c : cases) {
        for (const int threads : {1, 3}) {
            SolveLimits limits = c.limits;
            limits.threads = threads;
            const SolveOutcome outcome = SolvePiles(PlayPiles::FromDealCode(HardCode), limits);
            EXPECT_EQ(outcome.verdict, c.verdict) << c.name << " on " << threads << " threads";
            EXPECT_TRUE(outcome.moves.empty()) << c.name;
        }
    }
}

// Past its memory bound the search forgets positions instead of giving up: it keeps within the
// bound and still reaches the verdicts it reaches with room to spare.
TEST(SolverSearch, ATightMemoryBoundCostsTimeNotVerdicts) {
    constexpr std::size_t Bound = std::size_t{256} << 10;
    std::uint64_t forgotten = 0;
    // Deals whose search visits tens of thousands of positions, both verdicts among them.
    const std::vector<std::string> codes = {"qpoPbvNGiJlrEeQHSIaRBVMAumDstfCwkzOhgLZYncyFWjUTXxKd",
                                            "rZfMCPBqVcyRknhKzjTblJQSdpYFvumWHXOLGNUiEgwotIaDeAsx",
                                            "aQUqPoMRZmYpshdwCXbfJcxByNIKWStLGevuATVDFjEkrOlzgniH",
                                            "iYtPTSIeUXRdMzyQrgmLObNFcfjBGxklupsnEKCAhVJqoDvHaZwW"};
    for (const auto& code : codes) {
        const PlayPiles piles = PlayPiles::FromDealCode(code);
        const SolveOutcome roomy = SolvePiles(piles, Quick());
        if (roomy.verdict == Result::Type::TIMEOUT) continue;
        SolveLimits tight = Quick();
        tight.maxNodes = 3'000'000;
        tight.maxMemoryBytes = Bound;
        const SolveOutcome outcome = SolvePiles(piles, tight);
        EXPECT_LE(outcome.stats.seenBytes, Bound) << code;
        forgotten += outcome.stats.forgotten;
        if (outcome.verdict == Result::Type::TIMEOUT) continue;
        EXPECT_EQ(outcome.verdict, roomy.verdict) << code;
        if (outcome.verdict == Result::Type::SOLVED) {
            EXPECT_TRUE(fixture::Replay(piles, fixture::Texts(outcome.moves)).IsWon()) << code;
        }
    }
    EXPECT_GT(forgotten, 0u);  // the bound did bite
}

TEST(SolverSearch, ImpossiblePositionsAreRefusedByName) {
    struct Case {
        const char* name;
        std::function<void(PlayPiles&)> spoil;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"twice", [](PlayPiles& p) { p.waste.push_back(p.stock.back()); }, "already elsewhere"},
        {"missing", [](PlayPiles& p) { p.stock.pop_back(); }, "lacks"},
        {"face down above face up", [](PlayPiles& p) { p.columns[1].back().faceUp = false; p.columns[1].front().faceUp = true; }, "face-down"},
        {"foundation out of order", [](PlayPiles& p) {
             const auto notAce = std::find_if(p.stock.begin(), p.stock.end(), [](int card) { return CardRankOf(card) != 0; });
             p.foundations[3] = {*notAce};
             p.stock.erase(notAce);
         }, "out of sequence"},
    };
    for (const Case& c : cases) {
        PlayPiles piles = PlayPiles::FromDealCode(HardCode);
        c.spoil(piles);
        try {
            (void)SolvePiles(piles, Quick());
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.name << ": " << error.what();
        }
    }
}

TEST(SolverSearch, SolverRunFillsItsRecordsAndTheModelMoves) {
    auto state = std::make_shared<GameState>();
    state->Decode(std::string("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    Solver solver(state);
    solver.SetLimits(Quick());
    const Result& result = solver.Run();
    ASSERT_EQ(result.sol_type, Result::Type::SOLVED);
    EXPECT_EQ(result.depth, static_cast<int>(solver.Moves().size()));
    EXPECT_EQ(solver.Root.ChildMoves.size(), solver.Moves().size());
    EXPECT_EQ(result.sovled, 1);
    EXPECT_TRUE(fixture::Replay(Solver::PilesOf(*state), fixture::Texts(solver.Moves())).IsWon());
    const Move& first = solver.Root.ChildMoves.front();
    EXPECT_FALSE(first.cards.empty());
    EXPECT_NE(first.from, nullptr);
    // The search plays on its own data: the model it was given is left as it was.
    EXPECT_EQ(state->PileCloseCardCount(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

}  // namespace
