// gen-deals: builds the shipped deal tables from a seed. Random deals are proven winnable by the
// solver, graded by how often a simple human-like player wins them, ordered from easy to hard,
// and cut into the eleven difficulty layers.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "InCandidateOrder.h"
#include "ToolOptions.h"
#include "deal/solver/AutoSolve.h"
#include "deal/solver/DealCodes.h"
#include "deal/solver/PlayoutGrader.h"
#include "engine/io/Storage.h"

namespace {

// Turns a seed into two JSON tables that have to agree with each other. CollectDeals has Grade
// judge shuffles on several threads, keeps winnable ones until there are enough, then sorts them
// from easy to hard. A deal's place in that list becomes its id in CardDataText, and DynamicText
// cuts the same id range into layers by arithmetic alone, so both lean on FirstId and the exact
// deal count. ReportLayers repeats the cut for its statistics.
constexpr const char* Usage = R"(usage: gen-deals --out DIR [options]
Writes DIR/carddata.json (the deals, ids 1001-1837 by default) and DIR/dynamic.json (the layer rows).
The same seed and options give the same tables on every machine, whatever the thread count.

Every deal is a random shuffle that the solver proves winnable (its solution is replayed card
by card); a deal the solver cannot decide within the node budget is skipped. The deals are then
ordered by a grade meant to predict how hard a deal is for a person, who cannot see the hidden
cards: the share of games won by a simple human-like player over many playouts (it sends cards
home at once, moves runs off hidden cards, plays the waste onto columns, otherwise draws, and
sometimes picks another useful move at random; it wins once no column card lies face down).
A higher win share is easier. That player loses most deals every time, so among equal shares
the deal where it gets further (hidden cards turned and cards sent home, half each, averaged
over the games) is easier, and after that the one with the shorter solution.
Layers 1-11 take contiguous id ranges of rising difficulty; layer 1 opens with a few
first-visit deals, later layers with the last deals of the layer below.

options:
  --out DIR         where the two tables go (required)
  --seed N          seed of the random deals (default 1)
  --playouts N      games of the human-like player per deal (default 64)
  --max-nodes N     solver budget per deal, in search nodes (default 3000000)
  --threads N       threads grading deals side by side (default 1); each deal is searched and
                    graded on one thread alone, so its verdict and solution never depend on
                    the others, and the results are kept in the order of the shuffles
  --deals N         deals in the table (default 837, at least 77: seven a layer), numbered
                    from 1001
  --help            this text
)";

constexpr int FirstId = 1001;
constexpr int Layers = 11;
// Layer 1 gives six ids to first visits, so seven leaves one for its normal range: with 77 deals
// it holds 1001-1007 and its BeginIndex is 1007.
constexpr int LeastPerLayer = 7;  // layer 1 keeps six of its deals for first visits

struct Options {
    std::filesystem::path out;
    std::uint64_t seed = 1;
    int playouts = 64;
    std::uint64_t maxNodes = DealTableNodes;
    int threads = 1;
    int deals = 837;
};

struct Graded {
    std::string code;
    bool winnable = false;
    PlayoutGrade grade;
    std::size_t solutionLength = 0;
};

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // OptionValue moves i on to the value, so the loop's ++i then lands on the next option.
        if (arg == "--out") options.out = std::string(tool::OptionValue(argc, argv, i));
        else if (arg == "--seed") options.seed = static_cast<std::uint64_t>(tool::ParseNumber(arg, tool::OptionValue(argc, argv, i), 0, INT64_MAX));
        else if (arg == "--playouts") options.playouts = static_cast<int>(tool::ParseNumber(arg, tool::OptionValue(argc, argv, i), 1, 100000));
        else if (arg == "--max-nodes") options.maxNodes = static_cast<std::uint64_t>(tool::ParseNumber(arg, tool::OptionValue(argc, argv, i), 1000, INT64_MAX));
        else if (arg == "--threads") options.threads = static_cast<int>(tool::ParseNumber(arg, tool::OptionValue(argc, argv, i), 1, 64));
        else if (arg == "--deals") options.deals = static_cast<int>(tool::ParseNumber(arg, tool::OptionValue(argc, argv, i), Layers * LeastPerLayer, 100000));
        else throw std::invalid_argument("unknown option " + std::string(arg));
    }
    if (options.out.empty()) throw std::invalid_argument("--out DIR is required");
    return options;
}

// Runs on several threads at once, so it reads the shared options and keeps its state in locals;
// the result must depend on the index, not the thread.
Graded Grade(const Options& options, std::uint64_t index) {
    Graded deal;
    deal.code = ShuffledDealCode(options.seed, index);
    const PlayPiles start = PlayPiles::FromDealCode(deal.code);
    SolveLimits limits;
    limits.timeoutMs = INT32_MAX;  // the node budget decides, so that every machine agrees
    limits.maxNodes = options.maxNodes;
    const SolveOutcome outcome = SolvePiles(start, limits);
    // Covers a deal proven unwinnable as well as one that ran out of budget. The result still goes
    // back with winnable false, because later indexes wait for this one.
    if (outcome.verdict != Result::Type::SOLVED) return deal;
    // Plays the solution on a copy, since the playouts below need the untouched start. The deal
    // counts as winnable when the replay ends won, not on the solver's word alone.
    PlayPiles replay = start;
    for (const PlayMove& move : outcome.moves) ApplyPlayMove(replay, move);
    deal.winnable = replay.IsWon();
    deal.solutionLength = outcome.moves.size();
    // Derives a playout seed from the run's seed and the index. The unsigned product wraps and the
    // factor is odd, so different indexes give different seeds; index 0 uses the run's seed as it
    // is.
    deal.grade = GradeByPlayouts(start, options.playouts, options.seed ^ (index * 0xa24baed4963ee407ULL));
    return deal;
}

// Grades candidates until enough of them are winnable, keeping the first ones in shuffle order.
std::vector<Graded> CollectDeals(const Options& options) {
    std::vector<Graded> winnable;
    std::uint64_t shuffles = 0;
    // The second lambda is called under InCandidateOrder's lock and in index order, so winnable
    // and shuffles need no lock of their own. It returns false on reaching options.deals, which
    // leaves exactly that many deals.
    tool::InCandidateOrder<Graded>(
        options.threads, [&](std::uint64_t index) { return Grade(options, index); },
        [&](Graded&& deal) {
            if (deal.winnable) winnable.push_back(std::move(deal));
            if (++shuffles % 128 == 0) std::cerr << "gen-deals: " << winnable.size() << " winnable deals from " << shuffles << " shuffles\n";
            return static_cast<int>(winnable.size()) < options.deals;
        });
    // Win share first, then progress, then the shorter solution: of two deals at win share 0,
    // progress 0.4 goes before 0.3. Full ties keep shuffle order, which a plain sort would not
    // promise, and so the tables stay repeatable.
    std::stable_sort(winnable.begin(), winnable.end(), [](const Graded& a, const Graded& b) {
        if (a.grade.winRate != b.grade.winRate) return a.grade.winRate > b.grade.winRate;
        if (a.grade.progress != b.grade.progress) return a.grade.progress > b.grade.progress;
        return a.solutionLength < b.solutionLength;
    });
    return winnable;
}

// The id comes from the position: deals[0] is 1001, and 837 deals end at 1837. Codes go in without
// escaping, so they must hold no quote or backslash.
std::string CardDataText(const std::vector<Graded>& deals) {
    std::ostringstream out;
    out << "[\n";
    for (std::size_t i = 0; i < deals.size(); ++i)
        out << "  {\"ID\": " << FirstId + static_cast<int>(i) << ", \"CardArray\": \"" << deals[i].code << "\"}"
            << (i + 1 < deals.size() ? ",\n" : "\n");
    out << "]\n";
    return out.str();
}

// newbie moves BeginIndex for layer 1 alone; for the other layers it is just written out as
// NewbieCount, the way wins and fails become WinCount and FailCount.
struct LayerRule {
    int newbie, wins, fails;
};

// Layer 1 opens with first-visit deals of its own; a later layer with the last deals of the one
// below. Higher layers ask for longer win streaks before moving the player up.
LayerRule RuleOf(int layer) {
    if (layer == 1) return {6, 2, 3};
    if (layer <= 3) return {3, 2, 3};
    if (layer <= 7) return {3, 3, 2};
    return {3, 4, 2};
}

std::string DynamicText(int dealCount) {
    // Whole division, with the remainder left to the last layer: 837 deals give 76 a layer, and
    // layer 11 runs from 1761 to 1837, which is 77.
    const int perLayer = dealCount / Layers;
    std::ostringstream out;
    out << "[\n";
    // Rows 0-3 are never used for a layer; they repeat layer 1.
    constexpr int Rows = 15;
    for (int row = 0; row < Rows; ++row) {
        const int layer = std::max(1, row - 3);
        const LayerRule rule = RuleOf(layer);
        const int first = FirstId + (layer - 1) * perLayer;
        const int last = layer == Layers ? FirstId + dealCount - 1 : first + perLayer - 1;
        // Layer 1 skips its first-visit deals: 1001 + 6 = 1007, up to 1076. Layer 2 starts at its
        // own first id, 1077.
        const int begin = layer == 1 ? first + rule.newbie : first;
        out << "  {\"ID\": " << row + 1 << ", \"BeginIndex\": " << begin << ", \"EndIndex\": " << last
            << ", \"NewbieCount\": " << rule.newbie << ", \"WinCount\": " << rule.wins << ", \"FailCount\": " << rule.fails << "}"
            << (row + 1 < Rows ? ",\n" : "\n");
    }
    out << "]\n";
    return out.str();
}

// One line per layer on the error stream: how often the human-like player wins its deals.
void ReportLayers(const std::vector<Graded>& deals) {
    // Has to cut the list as DynamicText does, remainder in the last layer, or the figures would
    // describe other deals than the layers hold. The minimum of 77 deals keeps count below from
    // being zero.
    const std::size_t perLayer = deals.size() / Layers;
    for (int layer = 0; layer < Layers; ++layer) {
        const std::size_t first = static_cast<std::size_t>(layer) * perLayer;
        const std::size_t end = layer + 1 == Layers ? deals.size() : first + perLayer;
        double rate = 0;
        double progress = 0;
        for (std::size_t i = first; i < end; ++i) rate += deals[i].grade.winRate, progress += deals[i].grade.progress;
        const double count = static_cast<double>(end - first);
        std::cerr << "gen-deals: layer " << layer + 1 << ": the human-like player wins " << 100 * rate / count
                  << "% of games and gets " << 100 * progress / count << "% of the way\n";
    }
}

// Generating takes minutes: a folder the tables cannot be written to is found out first.
void CheckWritable(const std::filesystem::path& folder) {
    const auto probe = folder / ".gen-deals-probe";
    // O_EXCL creates a new file or fails, so the probe cannot overwrite anything and the unlink
    // removes a file made here.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        throw std::invalid_argument("cannot write in " + folder.string() + ": " + std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int exitCode = 0;
    const auto parsed = tool::ReadCommandLine<Options>(argc, argv, "gen-deals", Usage, [](int count, char** words) {
        Options options = ParseOptions(count, words);
        // Checking the folder inside the parse step makes a bad one a command-line mistake: usage
        // and code 2, before any deal is graded.
        if (!std::filesystem::is_directory(options.out)) throw std::invalid_argument("no such folder: " + options.out.string());
        CheckWritable(options.out);
        return options;
    }, exitCode);
    if (!parsed) return exitCode;
    const Options& options = *parsed;
    try {
        const std::vector<Graded> deals = CollectDeals(options);
        ReportLayers(deals);
        // Written whole or not at all, so a failure leaves the tables the game reads intact.
        for (const auto& [name, text] : {std::pair{"carddata.json", CardDataText(deals)}, std::pair{"dynamic.json", DynamicText(options.deals)}})
            if (!engine::Storage::WriteFileAtomically(options.out / name, text))
                throw std::runtime_error("cannot write " + (options.out / name).string());
    } catch (const std::exception& error) {
        std::cerr << "gen-deals: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
