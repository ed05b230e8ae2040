// klondike-solve: reads deal codes from its arguments or from standard input (one a line) and
// prints one JSON object per line with the solver's verdict and moves.
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ToolOptions.h"
#include "deal/solver/SeenSet.h"
#include "deal/solver/Solver.h"
#include "deal/solver/StatePrinter.h"
#include "engine/io/Log.h"
#include "engine/io/Utf8.h"

namespace {

// Answers deal codes one after another: main parses the options, sets up the memory and log sink
// the deals share, then passes each code to Handle, which solves it, prints its table or draws its
// hidden cards off. Standard input is read when the command line and its deal tables give no
// codes. A code that fails becomes a JSON error line and the run goes on, still ending with code
// 0, while a command-line mistake, an unreadable deal table included, ends it with code 2 before
// any deal is handled.
constexpr const char* Usage = R"(usage: klondike-solve [options] [CODE ...]
Solves each 52-letter deal code (from the arguments, or else one a line from standard input) for
the game's rules: one card drawn at a time, unlimited recycles, foundation cards may come back,
every hidden card known to the solver. Prints one JSON object per line:
  {"code": ..., "result": "SOLVED"|"UNSOLVABLE"|"TIMEOUT", "moves": [...], "nodes": N, "ms": T}
A move is "draw", "recycle" or "FROM>TO:CARD" (piles stock, waste, foundation0-3, column0-6).
options:
  --timeout-ms N      give up on a deal after N ms (default 10000)
  --max-nodes N       give up on a deal after N search nodes, the same on every machine with one
                      thread (no bound by default)
  --max-memory-mb N   bound of the positions the search keeps in mind, in MB (default 1024);
                      past it the search forgets some and may search them again
  --threads N         threads sharing the search of each deal (default 1)
  --deal-table FILE   solve every deal code of a deal table (carddata.json) as well
  --without RULE      switch one of the search's shortcuts off, to measure it or check it:
                      safe-foundation, setup-needs-use, setup-served, frozen-cards,
                      frozen-in-search, frozen-places, frozen-runs, stuck-cards, one-empty-column,
                      free-covers-due, up-needs-use, column-up-needs-use,
                      talon-needs-follower, run-needs-follower (repeatable)
  --no-probes         keep to the plain move order: no walks in shuffled orders of their own,
                      never try the deal afresh in a shuffled order along the way, and no beam
                      of the most promising positions looking for a win
  --order-seed N      shuffle the moves of equal promise by N (default 0: the plain order)
  --print             print each deal's table instead of solving it
  --draw-close        draw each deal's hidden cards off to the stock, printing every step
  --help              this text
)";

enum class Mode { Solve, Print, DrawClose };

// codes gathers loose arguments and table rows in command-line order; when it stays empty, main
// reads standard input.
struct Options {
    Mode mode = Mode::Solve;
    SolveLimits limits;
    std::vector<std::string> codes;
};

// The codes of a deal table: a JSON array of rows, each with its code under "CardArray".
void AddTableCodes(const std::string& path, std::vector<std::string>& codes) {
    std::ifstream in(path);
    if (!in) throw std::invalid_argument("--deal-table cannot read " + path);
    // The last argument turns parse exceptions off: malformed JSON gives a discarded value, which
    // is no array, so the next check catches both cases.
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    if (!table.is_array()) throw std::invalid_argument("--deal-table " + path + " is no JSON array of deals");
    for (const auto& row : table) {
        // The order matters: contains has to hold before the const row is indexed, since reading a
        // missing key of a const object is undefined.
        if (!row.is_object() || !row.contains("CardArray") || !row["CardArray"].is_string())
            throw std::invalid_argument("--deal-table " + path + " has a row without a \"CardArray\" code");
        codes.push_back(row["CardArray"].get<std::string>());
    }
}

// Ties the names of --without to the flags of Pruning through member pointers. A new rule needs an
// entry here and a mention in the usage text. Flags are set to false and not back, so repeating a
// rule changes nothing.
void SwitchOff(search::Pruning& pruning, std::string_view rule) {
    const std::pair<std::string_view, bool search::Pruning::*> rules[] = {
        {"safe-foundation", &search::Pruning::safeFoundationMoves}, {"setup-needs-use", &search::Pruning::setupNeedsUse},
        {"setup-served", &search::Pruning::setupServedAtOnce},      {"frozen-cards", &search::Pruning::frozenCards},
        {"frozen-in-search", &search::Pruning::frozenInSearch},     {"frozen-places", &search::Pruning::frozenPlaces},
        {"frozen-runs", &search::Pruning::frozenRuns},              {"stuck-cards", &search::Pruning::stuckCards},
        {"one-empty-column", &search::Pruning::oneEmptyColumn},     {"free-covers-due", &search::Pruning::freeCoversDue},
        {"up-needs-use", &search::Pruning::upNeedsUse},             {"column-up-needs-use", &search::Pruning::columnUpNeedsUse},
        {"talon-needs-follower", &search::Pruning::talonNeedsFollower},
        {"run-needs-follower", &search::Pruning::runNeedsFollower}};
    for (const auto& [name, flag] : rules)
        if (name == rule) {
            pruning.*flag = false;
            return;
        }
    throw std::invalid_argument("--without knows no rule '" + std::string(rule) + "'");
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The order of the chain counts: the test for a leading -- comes after the known names,
        // and what is left is taken as a deal code. The memory bound is shifted from MB to bytes,
        // 1024 << 20 being 1,073,741,824. Of --print and --draw-close the later one wins.
        if (arg == "--timeout-ms")
            options.limits.timeoutMs = static_cast<int>(tool::ParseNumber(arg, tool::OptionValue(argc, argv, i), 1, 86'400'000));
        else if (arg == "--max-nodes")
            options.limits.maxNodes = static_cast<std::uint64_t>(tool::ParseNumber(arg, tool::OptionValue(argc, argv, i), 1, INT64_MAX));
        else if (arg == "--max-memory-mb")
            options.limits.maxMemoryBytes = static_cast<std::size_t>(tool::ParseNumber(arg, tool::OptionValue(argc, argv, i), 1, 1 << 20)) << 20;
        else if (arg == "--threads")
            options.limits.threads = static_cast<int>(tool::ParseNumber(arg, tool::OptionValue(argc, argv, i), 1, search::SeenSet::MaxThreads));
        else if (arg == "--deal-table") AddTableCodes(std::string(tool::OptionValue(argc, argv, i)), options.codes);
        else if (arg == "--without") SwitchOff(options.limits.pruning, tool::OptionValue(argc, argv, i));
        else if (arg == "--no-probes") options.limits.probes = false;
        else if (arg == "--order-seed")
            options.limits.orderSeed = static_cast<std::uint64_t>(tool::ParseNumber(arg, tool::OptionValue(argc, argv, i), 0, INT64_MAX));
        else if (arg == "--print") options.mode = Mode::Print;
        else if (arg == "--draw-close") options.mode = Mode::DrawClose;
        else if (arg.starts_with("--")) throw std::invalid_argument("unknown option " + std::string(arg));
        else options.codes.emplace_back(arg);
    }
    return options;
}

// Fields in the documented order.
using Json = nlohmann::ordered_json;

Json Solve(const std::string& code, const SolveLimits& limits) {
    const SolveOutcome outcome = SolvePiles(PlayPiles::FromDealCode(code), limits);
    // Starts as an array so that a deal without moves prints [] and not null.
    Json moves = Json::array();
    for (const PlayMove& move : outcome.moves) moves.push_back(move.ToString());
    // Pairs that begin with a string make an object. Adding 0.5 before the cast rounds to whole
    // milliseconds: 2.6 becomes 3, 2.4 becomes 2.
    return {{"code", code}, {"result", ResultTypeName(outcome.verdict)}, {"moves", moves},
            {"nodes", outcome.stats.nodes}, {"ms", static_cast<std::int64_t>(outcome.ms + 0.5)}};
}

// Prepares the GameState that the Print and DrawClose modes work on. An exception over a malformed
// code passes through to Handle, which prints it as an error line.
std::shared_ptr<GameState> Decoded(const std::string& code) {
    (void)PlayPiles::FromDealCode(code);  // the model would shuffle a malformed code; refuse it instead
    auto state = std::make_shared<GameState>();
    state->Decode(code);
    return state;
}

void Handle(const Options& options, const std::string& code) {
    // The code goes back out in the JSON answer, whose writer refuses malformed text.
    if (!engine::IsUtf8(code)) {
        // Leaves the code out, since dump would throw on it, and here outside the try block.
        std::cout << Json{{"error", "the deal code is not UTF-8 text"}}.dump() << std::endl;
        return;
    }
    try {
        // The JSON object is built in full before it is printed, so an exception from the solve
        // leaves no half line ahead of the error object.
        if (options.mode == Mode::Solve) std::cout << Solve(code, options.limits).dump() << '\n';
        else if (options.mode == Mode::Print) std::cout << StatePrinter::Print(*Decoded(code));
        else Solver(Decoded(code)).DrawCloseCard();
    } catch (const std::exception& error) {
        std::cout << Json{{"code", code}, {"error", error.what()}}.dump() << '\n';
    }
    // Flushed per deal, so a program reading through a pipe has each answer before the next deal
    // starts.
    std::cout.flush();
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto parsed = tool::ReadCommandLine<Options>(argc, argv, "klondike-solve", Usage, ParseOptions, exitCode);
    if (!parsed) return exitCode;
    Options options = *parsed;
    // Deal after deal, a hard one clears the memory the last left instead of taking fresh.
    search::SeenMemory kept;
    // The solves reach this local through the pointer in limits, so it has to live until the last
    // deal is done.
    options.limits.keptMemory = &kept;
    // The printouts go to the debug log; here the log is the output.
    engine::Log::SetSink([mode = options.mode](engine::LogLevel, std::string_view line) {
        // In the other modes log lines are dropped, which keeps them from mixing with the answers
        // on standard output. A line that already ends in a newline gets no second one.
        if (mode == Mode::DrawClose) std::cout << line << (line.ends_with('\n') ? "" : "\n");
    });
    if (!options.codes.empty()) {
        for (const auto& code : options.codes) Handle(options, code);
        return 0;
    }
    // Trailing carriage returns and spaces come off first, so lines with Windows endings work and
    // blank ones are skipped; leading spaces stay part of the code.
    for (std::string line; std::getline(std::cin, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) Handle(options, line);
    }
    return 0;
}
