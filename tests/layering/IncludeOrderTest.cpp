/*
 * Checks the folder rules of WrongIncludes on made-up files held in memory, then on the real
 * source tree. The table cases each build one small file with a single quoted include and expect
 * either no finding or exactly one. Two further tests fix the wording of a finding and the lines
 * that are skipped. The last test feeds ReadSources into WrongIncludes, so it fails as soon as a
 * source file breaks the order.
 */
#include <gtest/gtest.h>

#include "IncludeOrder.h"

namespace layering {
namespace {

struct IncludeCase {
    const char* name;
    const char* path;
    const char* include;
    bool allowed;
};

// A folder's rank is its index in Order: board is 8, so it may use table (7) but not flow (9). The
// solver branch stands at deal's rank 5, and only folders from scenes (12) up may use it.
const IncludeCase Cases[] = {
    {"DownTheOrder", "board/CardBoard.cpp", "table/CardView.h", true},
    {"WithinAFolder", "board/CardBoard.cpp", "board/BoardHooks.h", true},
    {"HookInterfacePlacedLow", "board/CardBoard.cpp", "platform/TarnADManager.h", true},
    {"UpTheOrder", "board/CardBoard.cpp", "flow/GameManager.h", false},
    {"GameIntoTheFrontEnd", "scenes/GameScene.cpp", "app/HeadlessDriver.h", false},
    {"EngineLibraryUpward", "engine/io/Log.cpp", "engine/core/Scene.h", false},
    {"EngineIntoTheFrameStep", "engine/time/Tween.cpp", "engine/FrameStep.h", false},
    {"FrameStepOnItsLibraries", "engine/FrameStep.cpp", "engine/time/Tween.h", true},
    {"EngineIntoTheGame", "engine/core/Scene.cpp", "platform/UBus.h", false},
    {"BranchOnItsBase", "deal/solver/Solver.cpp", "deal/CardData.h", true},
    {"BranchBelowItsBase", "deal/solver/Solver.cpp", "engine/io/Log.h", true},
    {"BranchReachingUp", "deal/solver/Solver.cpp", "data/DataManager.h", false},
    {"BaseIntoItsBranch", "deal/DealCode.cpp", "deal/solver/Solver.h", false},
    {"SidewaysIntoTheBranch", "table/CardView.cpp", "deal/solver/Solver.h", false},
    {"ScenesUseTheBranch", "scenes/GameScene.cpp", "deal/solver/Solver.h", true},
    {"FrontEndUsesTheBranch", "app/ScriptCommands.cpp", "deal/solver/Solver.h", true},
    {"NotAPathFromTheSourceRoot", "board/CardBoard.cpp", "CardView.h", false},
    {"UnknownFolder", "board/CardBoard.cpp", "gadgets/Thing.h", false},
    {"FileInAnUnknownFolder", "gadgets/Thing.cpp", "engine/io/Log.h", false},
};

class IncludeOrderCases : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(IncludeOrderCases, ReportsExactlyTheIncludesTheOrderForbids) {
    const IncludeCase& c = GetParam();
    const SourceFile file{c.path, std::string("#pragma once\n#include <vector>\n  #  include \"") + c.include + "\"\n"};
    const auto found = WrongIncludes({file});
    if (c.allowed) {
        EXPECT_TRUE(found.empty()) << found.front();
    } else {
        // Stops the test here on a wrong count, because the next line reads found[0].
        ASSERT_EQ(found.size(), 1u);
        // The three wordings of a finding share only the file path, so that is all a table case
        // can look for.
        EXPECT_NE(found[0].find(c.path), std::string::npos) << found[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Includes, IncludeOrderCases, ::testing::ValuesIn(Cases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(IncludeOrder, NamesTheFileTheIncludeAndBothFolders) {
    // The include of table is allowed, so the single finding must come from the second line.
    const auto found = WrongIncludes({{"board/CardBoard.cpp", "#include \"table/CardView.h\"\n#include \"flow/GameManager.h\"\n"}});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "board/CardBoard.cpp includes flow/GameManager.h (board may not use flow)");
}

TEST(IncludeOrder, SystemIncludesAndCommentedOutLinesAreNotRead) {
    // Both targets lie above engine/io and would be reported if these lines were read.
    const auto found = WrongIncludes({{"engine/io/Log.cpp", "#include <flow/GameManager.h>\n// #include \"app/Main.h\"\n"}});
    EXPECT_TRUE(found.empty()) << found.front();
}

TEST(IncludeOrder, EveryFolderOfTheSourceTreeKeepsTheOrder) {
    const auto files = ReadSources(std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "src");
    // An empty list would give an empty report and let the test pass without checking anything.
    ASSERT_FALSE(files.empty());
    std::string report;
    for (const std::string& line : WrongIncludes(files)) report += line + "\n";
    EXPECT_TRUE(report.empty()) << report;
}

}  // namespace
}  // namespace layering
