// Touches while cards are still on their way: in the first frames of a deal and during moves.
#include <string>
#include <vector>

#include "e2e/GameRun.h"
#include "e2e/TableFaults.h"
#include "engine/io/TempFolder.h"

namespace {

constexpr const char* DealCode = "rucBWpCiLRJHeysQKSGIPDmnzVFEkgaNlfOwAdhZtobYUTxjqvXM";

GameDriverOptions ReturningPlayer() {
    GameDriverOptions options;
    options.sets = {"game.Stage=5", "game.Tutorial=true"};
    options.deal = std::string(DealCode);
    return options;
}

std::string TopOf(const nlohmann::json& pile) {
    if (pile.empty()) return "";
    const std::string top = pile.back().get<std::string>();
    return top.front() == '#' ? top.substr(1) : top;
}

}  // namespace

// A stock tap in the first frames of a new deal drew a card the columns were still to be dealt
// from, and a drop onto a column whose top card was still flying in face down was taken whatever
// the card: 8S ended face up on QC, and dealt cards on a King laid into a still empty column.
TEST(TouchRaceTest, TouchesInTheFirstFramesOfADealKeepTheRules) {
    for (const char* wait : {"0.01", "0.03", "0.06", "0.1", "0.15", "0.25", "0.4"}) {
        engine::TempFolder saves{"e2e-race"};
        GameRun run(saves.path(), ReturningPlayer());
        run.Script({"advance 1.5", "press Play", std::string("advance ") + wait, "tap-stock", "advance 0.02"});
        for (int column = 0; column < 7; ++column) {
            const nlohmann::json piles = run.Dump()["piles"];
            if (const std::string waste = TopOf(piles["waste"]); !waste.empty())
                run.Script({"drag-card " + waste + " column" + std::to_string(column) + " 2"});
            const std::string top = TopOf(piles["column" + std::to_string(column)]);
            if (!top.empty()) run.Script({"drag-card " + top + " column" + std::to_string((column + 1) % 7) + " 2"});
        }
        run.Script({"advance 3"});
        EXPECT_EQ(TableFaults(run.Dump()["piles"]), std::vector<std::string>{}) << "touched " << wait << " s into the deal";
    }
}
