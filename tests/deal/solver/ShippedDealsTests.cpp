// The deal table the game ships is made of deals the solver proved winnable: the search as it
// is now must still win them, with lines that replay on the table. Every eighth deal keeps the
// test short; build/bin/klondike-solve --deal-table re-proves all of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "deal/solver/AutoSolve.h"
#include "deal/solver/DealCodes.h"
#include "deal/solver/PilesFixture.h"

namespace {

std::vector<std::string> ShippedCodes() {
    std::ifstream file(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets/Json/Config/Core/carddata.json");
    const nlohmann::json rows = nlohmann::json::parse(file);
    std::vector<std::string> codes;
    for (const auto& row : rows) codes.push_back(row.at("CardArray").get<std::string>());
    return codes;
}

TEST(ShippedDeals, EveryEighthDealOfTheTableIsStillWon) {
    const std::vector<std::string> codes = ShippedCodes();
    ASSERT_GT(codes.size(), 800u);
    SolveLimits limits;
    // The budget the tables were made with, and no clock: the same verdicts on every machine.
    // With a smaller budget a shipped deal that needs more of it failed here, though sound.
    limits.maxNodes = DealTableNodes;
    limits.timeoutMs = INT32_MAX;
    for (std::size_t i = 0; i < codes.size(); i += 8) {
        const PlayPiles start = PlayPiles::FromDealCode(codes[i]);
        const SolveOutcome outcome = SolvePiles(start, limits);
        ASSERT_EQ(outcome.verdict, Result::Type::SOLVED) << codes[i];
        EXPECT_TRUE(fixture::Replay(start, fixture::Texts(outcome.moves)).IsWon()) << codes[i];
    }
}

}  // namespace
