// The printouts of the solver shell: the position table, the hidden-card draw-off and its log,
// and the small records a search reports.
#include <gtest/gtest.h>

#include <regex>

#include "deal/solver/Solver.h"
#include "deal/solver/StatePrinter.h"
#include "deal/solver/StateResult.h"
#include "engine/io/Log.h"
#include "support/LogCapture.h"

namespace {

// The letters are in plain order, so expected cards can be worked out by hand: the columns take
// one, two, three and up to seven letters in turn, 28 in all, which leaves 24 for the stock.
constexpr const char* OrderedCode = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

TEST(StatePrinter, HeadersAreCentredInDashes) {
    // Each header is 29 characters wide: eleven letters and two spaces leave 16 dashes, eight a
    // side.
    EXPECT_EQ(StatePrinter::PrintHeader("Foundations"), "-------- Foundations --------\n");
    EXPECT_EQ(StatePrinter::PrintHeader("Tableau Piles"), "------- Tableau Piles -------\n");
    EXPECT_EQ(StatePrinter::PrintHeader("Stock"), "----------- Stock -----------\n");
    // 27 letters and the two spaces already fill the width, so no dash remains.
    EXPECT_EQ(StatePrinter::PrintHeader(std::string(27, 'x')), " " + std::string(27, 'x') + " \n");
}

TEST(StatePrinter, PilesPrintRowByRowWithEmptyCells) {
    Foundation f0, f1, f2, f3;
    EXPECT_EQ(StatePrinter::PrintPiles({&f0, &f1, &f2, &f3}), "[]\t[]\t[]\t[]\n");

    PileTable shortPile, tallPile, emptyPile;
    shortPile.AddCard(std::make_shared<Card>(CardSuit::Club, CardRange::Range_K, true));
    tallPile.AddCard(std::make_shared<Card>(CardSuit::Heart, CardRange::Range_10, false));
    tallPile.AddCard(std::make_shared<Card>(CardSuit::Spade, CardRange::Range_Q, false));
    tallPile.AddCard(std::make_shared<Card>(CardSuit::Diamond, CardRange::Range_A, true));
    // An empty pile shows its brackets in the first row only. A pile that has run out leaves a
    // bare tab to keep later columns aligned, and a row ends at its last card without a trailing
    // tab.
    EXPECT_EQ(StatePrinter::PrintPiles({&shortPile, &tallPile, &emptyPile}), "KCB\t#10HR\t[]\n\t#QSB\n\tADR\n");
}

TEST(StatePrinter, PrintShowsTheWholePositionAndLogsIt) {
    LogCapture log;
    GameState state;
    state.Decode(std::string(OrderedCode));
    const std::string text = StatePrinter::Print(state);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // check.
    EXPECT_EQ(text.rfind("-------- Foundations --------\n[]\t[]\t[]\t[]\n------- Tableau Piles -------\nACB\t#2CB\t#4CB", 0), 0u);
    // The stock prints from the last letter of the code to the first: the King of spades leads and
    // the Three of diamonds ends the text.
    EXPECT_NE(text.find("----------- Stock -----------\n#KSB\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("#3DR\n"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text, text);
}

TEST(SolverShell, DrawCloseCardDrawsEveryHiddenCardAndLogsEachStep) {
    LogCapture log;
    auto state = std::make_shared<GameState>();
    state->Decode(std::string(OrderedCode));
    Solver solver(state);
    solver.DrawCloseCard();
    std::vector<std::string> counts;
    for (const std::string& line : log.Texts())
        if (line.starts_with("drawCount:")) counts.push_back(line);
    // Columns of one to seven cards hide 0+1+2+3+4+5+6 = 21.
    ASSERT_EQ(counts.size(), 21u);
    for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i], "drawCount:" + std::to_string(i + 1));
    // 22 printouts before and between the draws, then the closing line and one more printout.
    EXPECT_EQ(log.lines.size(), 21u + 22u + 2u);
    EXPECT_EQ(log.lines[log.lines.size() - 2].text, "DrawCloseCard");
    // True with empty foundations: no face-down card is left in the columns.
    EXPECT_TRUE(state->IsSolved());
    // The 24 stock cards plus the 21 drawn; the other seven stay in the columns.
    EXPECT_EQ(state->GetStockTable().Count(), 45);
    EXPECT_EQ(solver.DrawCount(), 0);
}

TEST(SolverShell, DrawCloseCardOnAnOpenPositionOnlyPrints) {
    LogCapture log;
    Solver solver(std::make_shared<GameState>());
    solver.DrawCloseCard();
    // No draws leave one printout, the closing line and the final printout.
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(log.lines[1].text, "DrawCloseCard");
}

TEST(SolverShell, StateResultSumsItsClosesAndPrints) {
    StateResult state;
    state.SetCloses({1, 2, 3});
    EXPECT_EQ(state.CloseCount, 6);
    // A new list replaces the old sum instead of adding to it.
    state.SetCloses({});
    EXPECT_EQ(state.CloseCount, 0);
    state.Depth = 7;
    state.Type = Move::Type::Collect;
    EXPECT_EQ(state.ToString(), "{\tType:Collect,\tDepth:7,\n\tCloseCount:0\n}");
}

TEST(SolverShell, MoveNamesItsCardsAndPilesEitherWay) {
    PileTable from("PileTable:1");
    Foundation to("Foundation#0");
    Move move;
    move.from = &from;
    move.to = &to;
    move.cards = {std::make_shared<Card>(CardSuit::Heart, CardRange::Range_9, true),
                  std::make_shared<Card>(CardSuit::Club, CardRange::Range_8, false)};
    EXPECT_EQ(move.Name(), "(9HR,#8CB) PileTable:1 to Foundation#0");
    // The flag swaps only the piles; the cards keep their order.
    EXPECT_EQ(move.ToString(true), "(9HR,#8CB) Foundation#0 to PileTable:1");
}

}  // namespace
