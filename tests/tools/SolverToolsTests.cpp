// The solver's command-line tools, run as processes: their output lines, and what they do with
// bad input and bad options.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "deal/solver/PlayMove.h"

namespace {

// A deal code of 52 letters, each used once. The tests count on the solver finding a win for it
// within their limits.
constexpr const char* EasyCode = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// What a finished command leaves behind. The status stays -1 when the command did not exit
// normally, so it cannot be mistaken for an exit code.
struct ProcessRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Tool(const char* name) { return std::string(SOLITAIRE_BINARY_DIR) + "/bin/" + name; }

// Runs the command with `input` on its standard input.
ProcessRun Execute(const std::string& command, const std::string& input = "") {
    // The process id keeps test programs running side by side apart. Within one process the folder
    // is reused and removed by each call, so calls must not overlap.
    const auto dir = std::filesystem::temp_directory_path() / ("solver_tools_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of this statement, so the input is completely on
    // disk before the command starts.
    std::ofstream(dir / "in") << input;
    // The shell does the redirection, which keeps standard output and standard error apart for the
    // tests that check both.
    const std::string line = command + " < " + (dir / "in").string() + " > " + (dir / "out").string() + " 2> " + (dir / "err").string();
    ProcessRun run;
    const int raw = std::system(line.c_str());
    // std::system returns a wait status, from which the exit code has to be extracted.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::stringstream out, err;
    // Inserting from an empty file sets the fail bit on the stringstream, but only str() is read
    // afterwards, and that gives an empty string.
    out << std::ifstream(dir / "out").rdbuf();
    err << std::ifstream(dir / "err").rdbuf();
    run.out = out.str();
    run.err = err.str();
    std::filesystem::remove_all(dir);
    return run;
}

std::vector<nlohmann::json> JsonLines(const std::string& text) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(text);
    // A line that is not JSON makes parse throw, which fails the test. No output gives an empty
    // list, so callers assert the size before they index it.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(KlondikeSolve, AnswersEachCodeWithAMoveListThatWins) {
    const ProcessRun run = Execute(Tool("klondike-solve") + " --timeout-ms 5000", std::string(EasyCode) + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    const auto& answer = lines[0];
    EXPECT_EQ(answer["code"], EasyCode);
    ASSERT_EQ(answer["result"], "SOLVED");
    EXPECT_GT(answer["nodes"].get<int>(), 0);
    EXPECT_GE(answer["ms"].get<int>(), 0);
    PlayPiles piles = PlayPiles::FromDealCode(EasyCode);
    // The answer is not taken at its word: its moves are replayed from a fresh deal, and the piles
    // must end up won.
    for (const auto& move : answer["moves"]) ApplyPlayMove(piles, PlayMove::Parse(move.get<std::string>()));
    EXPECT_TRUE(piles.IsWon());
}

TEST(KlondikeSolve, AMalformedCodeGetsAnErrorLineAndTheNextLineIsRead) {
    // The line of bytes that are not UTF-8 was echoed into the answer, whose JSON writer threw
    // and ended the tool.
    const std::string input = std::string("abc\n\xFF\xC3z\n") + EasyCode + "\n" + std::string(EasyCode).replace(5, 1, "a") + "\n";
    // Four input lines: a code that is too short, bytes that are not UTF-8, a good code, and the
    // good code with its sixth letter replaced, so that 'a' occurs twice and 'f' is missing.
    const ProcessRun run = Execute(Tool("klondike-solve") + " --timeout-ms 5000", input);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = JsonLines(run.out);
    // One answer for each input line, in input order, and bad lines leave the exit status at 0.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["code"], "abc");
    EXPECT_NE(lines[0]["error"].get<std::string>().find("'abc'"), std::string::npos);
    EXPECT_EQ(lines[1]["error"], "the deal code is not UTF-8 text");
    EXPECT_EQ(lines[2]["result"], "SOLVED");
    EXPECT_TRUE(lines[3].contains("error"));
}

TEST(KlondikeSolve, ArgumentsTakeThePlaceOfStandardInput) {
    // If standard input were read as well, its text would produce a second answer line and break
    // the size check.
    const ProcessRun run = Execute(Tool("klondike-solve") + " --timeout-ms 5000 " + EasyCode, "not read\n");
    const auto lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["result"], "SOLVED");
}

TEST(KlondikeSolve, ANodeBudgetEndsTheSearchAsTimeout) {
    const ProcessRun run = Execute(Tool("klondike-solve") + " --max-nodes 3 " + EasyCode);
    const auto lines = JsonLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["result"], "TIMEOUT");
    // The count has to equal the budget exactly, so the search may neither overrun it nor stop
    // early.
    EXPECT_EQ(lines[0]["nodes"], 3);
}

TEST(KlondikeSolve, PrintAndDrawCloseShowTheTableInstead) {
    const ProcessRun print = Execute(Tool("klondike-solve") + " --print " + EasyCode);
    // rfind with position 0 can match only at the very start, so this means "begins with".
    EXPECT_EQ(print.out.rfind("-------- Foundations --------\n[]\t[]\t[]\t[]\n------- Tableau Piles -------\nACB\t", 0), 0u);
    const ProcessRun draw = Execute(Tool("klondike-solve") + " --draw-close " + EasyCode);
    // The line break in the pattern keeps a longer number such as 210 from matching. Together with
    // the next check it fixes 21 as the last count printed.
    EXPECT_NE(draw.out.find("drawCount:21\n"), std::string::npos);
    EXPECT_EQ(draw.out.find("drawCount:22"), std::string::npos);
    EXPECT_NE(draw.out.find("DrawCloseCard\n"), std::string::npos);
}

// A small table: seventy-seven deals, the fewest that fill the layers, on a small budget.
struct SmallTables {
    std::string cardData;
    std::string dynamic;
};

SmallTables GenerateDeals(const std::string& options) {
    const auto dir = std::filesystem::temp_directory_path() / ("gen_deals_" + std::to_string(::getpid()));
    // Must exist before the tool starts, as gen-deals refuses a folder that is missing. It is not
    // the folder Execute() uses and removes for itself.
    std::filesystem::create_directories(dir);
    const ProcessRun run = Execute(Tool("gen-deals") + " --out " + dir.string() + " --deals 77 --max-nodes 200000 --playouts 4 " + options);
    // EXPECT and not ASSERT: after a failure the function still reads what there is, removes the
    // folder and returns a value.
    EXPECT_EQ(run.status, 0) << options << ": " << run.err;
    std::stringstream cardData, dynamic;
    cardData << std::ifstream(dir / "carddata.json").rdbuf();
    dynamic << std::ifstream(dir / "dynamic.json").rdbuf();
    std::filesystem::remove_all(dir);
    return {cardData.str(), dynamic.str()};
}

// The threads shared the search of each deal, so which win they found first, and with it the
// tie-break between deals and a deal near the budget, changed from run to run.
TEST(GenDeals, TheSeedAloneFixesTheTablesWhateverTheThreadCount) {
    // The two runs differ only in the thread count, and the files are compared as text, so even a
    // change in row order or formatting would show.
    const SmallTables one = GenerateDeals("--seed 3 --threads 1");
    const SmallTables three = GenerateDeals("--seed 3 --threads 3");
    EXPECT_EQ(three.cardData, one.cardData);
    EXPECT_EQ(three.dynamic, one.dynamic);
    const auto rows = nlohmann::json::parse(one.cardData);
    ASSERT_EQ(rows.size(), 77u);
    EXPECT_EQ(rows.front()["ID"], 1001);
    // IDs run without a gap from 1001, so 77 deals end at 1001 + 76 = 1077.
    EXPECT_EQ(rows.back()["ID"], 1077);
    EXPECT_EQ(nlohmann::json::parse(one.dynamic).back()["EndIndex"], 1077) << "the last layer ends with the last deal";
    // Guards the comparisons above, which a tool that ignored its seed would pass too.
    EXPECT_NE(GenerateDeals("--seed 4 --threads 3").cardData, one.cardData) << "another seed, other deals";
}

TEST(SolverTools, BadOptionsAreNamedAndStopTheTool) {
    struct Case {
        std::string command;
        const char* message;
    };
    // Several cases sit just outside a limit: 0 where at least 1 is wanted, and 76 deals where 77
    // is the minimum. /proc is a folder that exists but takes no new files, even from root, so
    // that case does not depend on who runs the tests.
    const std::vector<Case> cases = {
        {Tool("klondike-solve") + " --fast", "unknown option --fast"},
        {Tool("klondike-solve") + " --timeout-ms", "--timeout-ms needs a value"},
        {Tool("klondike-solve") + " --timeout-ms soon", "--timeout-ms wants a whole number"},
        {Tool("klondike-solve") + " --max-nodes -5", "--max-nodes wants a whole number"},
        {Tool("klondike-solve") + " --max-memory-mb 0", "--max-memory-mb wants a whole number"},
        {Tool("klondike-solve") + " --threads 0", "--threads wants a whole number"},
        {Tool("klondike-solve") + " --without luck", "--without knows no rule 'luck'"},
        {Tool("klondike-solve") + " --deal-table /nonexistent.json", "--deal-table cannot read /nonexistent.json"},
        {Tool("gen-deals"), "--out DIR is required"},
        {Tool("gen-deals") + " --out /nonexistent/folder", "no such folder: /nonexistent/folder"},
        // A folder no file can be made in was found out only after minutes of generating.
        {Tool("gen-deals") + " --out /proc", "cannot write in /proc"},
        {Tool("gen-deals") + " --out /tmp --playouts many", "--playouts wants a whole number"},
        {Tool("gen-deals") + " --out /tmp --deals 76", "--deals wants a whole number from 77"},
    };
    for (const Case& c : cases) {
        const ProcessRun run = Execute(c.command);
        // Bad options share exit status 2. The message goes to standard error and standard output
        // stays empty, so a script reading the answers never sees an error among them.
        EXPECT_EQ(run.status, 2) << c.command;
        // Looks for the message anywhere in the text, so a prefix or usage lines around it do not
        // matter.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.command << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << c.command;
    }
}

}  // namespace
