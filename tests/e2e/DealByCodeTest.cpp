// A deal code given on the window's command line: dealt once at start-up, outside the
// difficulty layers, as the new-game page's code field deals it.
#include <algorithm>
#include <sstream>
#include <string>

#include "app/FrontEnds.h"
#include "app/GameParts.h"
#include "e2e/GameRun.h"
#include "engine/io/TempFolder.h"

namespace {

// Another deal than GameRun's: the same cards, the columns' letters turned round.
std::string OtherCode() {
    // The first 28 letters fill the columns and the other 24 the stock. Reversing only those 28
    // keeps each letter exactly once, so the result is still a valid code: it starts "EFVz" and
    // has "Bcur" just before the unchanged stock letters.
    std::string code(GameRun::DealCode);
    std::reverse(code.begin(), code.begin() + 28);
    return code;
}

// Sets startDeal, which applies to the first deal only, and leaves options.deal empty, since that
// would pin every later deal to one code as well.
GameDriverOptions StartingWith(const std::string& code) {
    GameDriverOptions options;
    options.sets = {"game.Stage=5", "game.Tutorial=true"};
    options.startDeal = code;
    return options;
}

}  // namespace

TEST(DealByCodeTest, TheCodeIsDealtOnceAtStartUpAndTheNextDealIsTheLayersOwn) {
    const engine::TempFolder saves{"e2e-start-deal"};
    GameRun run(saves.path(), StartingWith(OtherCode()));
    run.Script({"advance 2", "advance 2"});
    const nlohmann::json dealt = run.Dump();
    EXPECT_EQ(dealt.at("popups"), nlohmann::json::array()) << "the table, not the home page";
    EXPECT_EQ(dealt.at("deal").at("kind"), "Winning");
    EXPECT_EQ(dealt.at("deal").at("code"), OtherCode());
    EXPECT_EQ(dealt.at("piles").at("stock").size(), 24u);

    run.Script({"back", "advance 1", "press newgame", "advance 3"});
    const nlohmann::json next = run.Dump();
    EXPECT_NE(next.at("deal").at("code"), OtherCode()) << "only the first deal decodes the code";
    EXPECT_EQ(next.at("deal").at("id"), next.at("records").at("stage").at("CardId")) << "the next deal is its layer's";
}

TEST(DealByCodeTest, ADealLeftUnfinishedIsBookedAsAbandonedWhenTheCodeReplacesIt) {
    const engine::TempFolder saves{"e2e-start-deal-kept"};
    {
        // The inner block ends this run before the next one begins. Its destructor resets the
        // world and the save folder, which would otherwise pull them from under the second run.
        GameRun run(saves.path(), GameRun::ReturningPlayer());
        run.Script({"advance 1.5", "press Play", "advance 2", "tap-stock", "advance 1"});
        // Saves the unfinished deal, which the second run then finds in the same folder.
        run.Stop();
    }
    GameRun run(saves.path(), StartingWith(OtherCode()));
    run.Script({"advance 2", "advance 2"});
    const nlohmann::json dealt = run.Dump();
    EXPECT_EQ(dealt.at("deal").at("code"), OtherCode());
    const nlohmann::json& all = dealt.at("stats").at("All");
    EXPECT_EQ(all.at("Played"), 2) << "the kept deal once, the code's deal once";
    // Recent holds just the deal that ended; the code's deal is still in play and counts only
    // under Played.
    ASSERT_EQ(dealt.at("stats").at("Recent").size(), 1u);
    EXPECT_FALSE(dealt.at("stats").at("Recent").at(0).at("Won"));
}

// The kept lesson came back with its overlay, which then stayed over the code's deal and refused
// its moves.
TEST(DealByCodeTest, ALessonLeftMidwayGivesWayToTheCodesDeal) {
    const engine::TempFolder saves{"e2e-start-deal-lesson"};
    {
        // Empty options mean a new player, so the first deal is the lesson.
        GameRun run(saves.path(), {});
        run.Script({"advance 1.5", "press Play", "advance 2.5", "drag-card QC column2", "advance 2"});
        // Makes sure the queen's move carried the lesson past its first step, so that it really is
        // left midway.
        ASSERT_EQ(run.Dump().at("tutorial"), "Two");
        run.Stop();
    }
    GameRun run(saves.path(), StartingWith(OtherCode()));
    run.Script({"advance 2", "advance 2"});
    const nlohmann::json dealt = run.Dump();
    EXPECT_EQ(dealt.at("deal").at("code"), OtherCode());
    EXPECT_TRUE(dealt.at("tutorial").is_null());
    // One tap draws one card, 24 - 1 = 23; a lesson still in charge would have refused it.
    run.Script({"tap-stock", "advance 1"});
    EXPECT_EQ(run.Dump().at("piles").at("stock").size(), 23u) << "the deal takes any move";
}

TEST(DealByCodeTest, AMalformedCodeOnTheCommandLineGetsTheFieldsMessageAndNoWindow) {
    // The second code is GameRun's with its X replaced by 1, the third has its last letter M
    // replaced by r, which is already the first letter. Both keep 52 letters, so the length check
    // cannot answer for them.
    const struct {
        const char* code;
        const char* fault;
    } cases[] = {{"abc", "has 3 letters instead of 52"},
                 {"rucBWpCiLRJHeysQKSGIPDmnzVFEkgaNlfOwAdhZtobYUTxjqv1M", "has the foreign letter '1'"},
                 {"rucBWpCiLRJHeysQKSGIPDmnzVFEkgaNlfOwAdhZtobYUTxjqvXr", "repeats the letter 'r'"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        std::istringstream in;
        std::ostringstream out, err;
        const std::string_view args[] = {"--deal", c.code};
        EXPECT_EQ(app::RunProgram(args, in, out, err, app::GameProgramParts()), 2);
        EXPECT_NE(err.str().find(std::string("Not a deal code: ") + c.fault), std::string::npos) << err.str();
    }
}
