// The lost-deal banner through the whole game: a table laid out by hand or reached by play that
// the solver proves lost shows it once the cards rest, a winnable one never does, Undo from it
// comes back to a winnable table, and neither the tutorial nor the switch turned off shows it.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "board/CardBoard.h"
#include "data/CurrentDealStore.h"
#include "deal/CardName.h"
#include "deal/solver/BlindWalk.h"
#include "deal/solver/PilesFixture.h"
#include "e2e/GameRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/TempFolder.h"
#include "scenes/LostDealWatch.h"

namespace {

// A dealt table that one move loses: the five of spades onto the six of diamonds leaves both
// black sevens and every red queen buried where nothing can reach them.
constexpr const char* LosableCode = "oGhjZRvzIFTrBetsgqcPJOyuELCfNQxwipAHXYmDSaKlkUdVnMbW";
const std::vector<std::string> Start = {"advance 1.5", "press Play", "advance 2"};
const std::vector<std::string> LosingMove = {"drag-card 5S column3", "advance 1"};

std::vector<std::string> Labels(const std::vector<int>& cards, bool faceUp) {
    std::vector<std::string> labels;
    for (int card : cards) labels.push_back((faceUp ? "" : "#") + CardName(card));
    return labels;
}

// The table as the kept deal of a returning player, for Play to lay out.
CurrentDeal KeptTable(const PlayPiles& piles) {
    CurrentDeal deal;
    deal.code = std::string(GameRun::DealCode);
    deal.layered = false;
    deal.started = true;
    deal.piles.push_back({"stock", Labels(piles.stock, false)});
    deal.piles.push_back({"waste", Labels(piles.waste, true)});
    for (std::size_t f = 0; f < 4; ++f) deal.piles.push_back({"foundation" + std::to_string(f), Labels(piles.foundations[f], true)});
    for (std::size_t c = 0; c < 7; ++c) {
        std::vector<std::string> cards;
        for (const PlayCard& card : piles.columns[c]) cards.push_back((card.faceUp ? "" : "#") + CardName(card.index));
        deal.piles.push_back({"column" + std::to_string(c), cards});
    }
    return deal;
}

bool BannerShows() {
    const engine::GameObject* banner = engine::Scene::Get().Find("LostDealBanner");
    if (!banner) {
        for (const LostDealWatch* watch : engine::Scene::Get().FindObjectsOfType<LostDealWatch>(true)) banner = watch->Banner;
    }
    return banner && banner->activeInHierarchy();
}

class LostDealTest : public testing::Test {
protected:
    void LayOut(GameRun& run, const PlayPiles& piles) {
        CurrentDealStore::Save(KeptTable(piles));
        run.Script({"advance 1.5", "press Play", "advance 1"});
    }

    engine::TempFolder saves{"e2e-lost"};
};

TEST_F(LostDealTest, TablesLaidOutByHandShowTheBannerExactlyWhenTheyAreLost) {
    struct Case {
        const char* name;
        PlayPiles piles;
    };
    const std::vector<Case> cases = {
        {"every column top black, only two red cards free", fixture::DeadEnd()},
        {"the queen of hearts on all three places it could go", fixture::EndGameAround({"#KH #JH #KS #KC QH", ""})},
        {"one king the queen could lie on is free", fixture::EndGameAround({"#KH #JH #KS QH", "KC"})},
        {"two queens holding each other's places", fixture::EndGameAround({"#KH #JD #KS QH", "#KD #JH #KC QD"})},
        {"a hidden king comes up once the queen on it goes home", fixture::EndGameAround({"#KH QC"})},
    };
    for (const Case& c : cases) {
        const std::optional<bool> wins = BlindWalkWins(c.piles, 20'000);
        ASSERT_TRUE(wins.has_value()) << c.name << ": too large for the blind walk";
        GameRun run(saves.path(), GameRun::ReturningPlayer());
        LayOut(run, c.piles);
        const nlohmann::json dump = run.Dump();
        EXPECT_EQ(dump.at("winnable"), *wins ? "yes" : "no") << c.name;
        EXPECT_EQ(BannerShows(), !*wins) << c.name;
    }
}

TEST_F(LostDealTest, ALosingMoveOfARealDealShowsTheBannerAndItsUndoTakesItAway) {
    GameDriverOptions options = GameRun::ReturningPlayer();
    options.deal = LosableCode;
    GameRun run(saves.path(), options);
    run.Script(Start);
    EXPECT_EQ(run.Dump().at("winnable"), "yes");
    EXPECT_FALSE(BannerShows());

    run.Script(LosingMove);
    EXPECT_EQ(run.Dump().at("winnable"), "no");
    EXPECT_TRUE(BannerShows());

    run.Script({"press LostUndo", "advance 1.5"});
    const nlohmann::json undone = run.Dump();
    EXPECT_EQ(undone.at("undo"), 0) << "the banner's Undo took the move back";
    EXPECT_EQ(undone.at("winnable"), "yes");
    EXPECT_FALSE(BannerShows());
}

TEST_F(LostDealTest, NewDealOnTheBannerOpensTheNewGamePage) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    LayOut(run, fixture::DeadEnd());
    ASSERT_TRUE(BannerShows());
    run.Script({"press LostNewDeal", "advance 1"});
    const nlohmann::json popups = run.Dump().at("popups");
    EXPECT_NE(std::find(popups.begin(), popups.end(), "NEWGAME_MENU"), popups.end()) << popups.dump();
}

TEST_F(LostDealTest, ALossFoundDuringADragShowsOnlyOnceTheFingerLifts) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    CurrentDealStore::Save(KeptTable(fixture::DeadEnd()));
    run.Script({"advance 1.5", "press Play"});
    CardBoard* board = engine::Scene::Get().FindObjectOfType<CardBoard>();
    ASSERT_NE(board, nullptr);
    board->IsTouching = true;
    run.Script({"advance 1"});
    EXPECT_EQ(run.Dump().at("winnable"), "pending");
    EXPECT_FALSE(BannerShows());
    board->IsTouching = false;
    run.Script({"advance 0.1"});
    EXPECT_EQ(run.Dump().at("winnable"), "no");
    EXPECT_TRUE(BannerShows());
}

// The wand on the seven of hearts' column lays out the cards hidden under it, the black seven
// among them, and the table can be won again: the verdict follows the table, not the last move.
TEST_F(LostDealTest, AWandUseIsJudgedAnew) {
    GameDriverOptions options = GameRun::ReturningPlayer();
    options.deal = LosableCode;
    GameRun run(saves.path(), options);
    run.Script(Start);
    run.Script(LosingMove);
    ASSERT_TRUE(BannerShows());
    run.Script({"press MagicWand", "advance 0.5", "tap-card 7H", "advance 4"});
    EXPECT_EQ(run.Dump().at("winnable"), "yes");
    EXPECT_FALSE(BannerShows());
}

// In the window the frame never waits for the search: the verdict is taken up by a later frame.
TEST_F(LostDealTest, OnTheRealClockTheVerdictArrivesInALaterFrame) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    engine::Clock::Get().SetMode(engine::Clock::Mode::Real);
    LayOut(run, fixture::DeadEnd());
    for (int frame = 0; frame < 2000 && run.Dump().at("winnable") == "pending"; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        run.Script({"advance 0.02"});
    }
    EXPECT_EQ(run.Dump().at("winnable"), "no");
    EXPECT_TRUE(BannerShows());
    engine::Clock::Get().SetMode(engine::Clock::Mode::Manual);
}

TEST_F(LostDealTest, TheSwitchTurnedOffShowsNothing) {
    GameDriverOptions options = GameRun::ReturningPlayer();
    options.settings = {std::string(LostDealWatch::SwitchKey) + "=false"};
    GameRun run(saves.path(), options);
    LayOut(run, fixture::DeadEnd());
    EXPECT_EQ(run.Dump().at("winnable"), "unknown");
    EXPECT_FALSE(BannerShows());
}

TEST_F(LostDealTest, TheSwitchIsOnTheSettingsSheetAndTurnsTheBannerOff) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    LayOut(run, fixture::DeadEnd());
    ASSERT_TRUE(BannerShows());
    run.Script({"press Setting", "advance 1", "press TellLost", "advance 0.5"});
    EXPECT_FALSE(engine::SettingsStore::Instance().GetBool(LostDealWatch::SwitchKey, true));
    EXPECT_FALSE(BannerShows());
}

TEST_F(LostDealTest, TheTutorialDealIsNeverJudged) {
    GameRun run(saves.path(), {});
    run.Script({"advance 1.5", "press Play", "advance 3"});
    ASSERT_EQ(run.Dump().at("tutorial").is_null(), false);
    EXPECT_EQ(run.Dump().at("winnable"), "unknown");
    EXPECT_FALSE(BannerShows());
}

}  // namespace
