// What a new player meets around the deal: the clock, the back control, the day's first win and
// the wall clock of a first start-up, played through the headless driver.
#include <string>
#include <vector>

#include "e2e/GameRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/TempFolder.h"
#include "flow/GameManager.h"
#include "flow/PopupManager.h"
#include "pages/MainMenuDeck.h"
#include "pages/Toast.h"
#include "platform/TarnADManager.h"
#include "platform/UBus.h"

namespace {

// The first configured deal: the solver wins it.
constexpr const char* DealCode = "rucBWpCiLRJHeysQKSGIPDmnzVFEkgaNlfOwAdhZtobYUTxjqvXM";
constexpr engine::Ticks Hour = 3600 * engine::TicksPerSecond;

bool Showing(PopupWidget widget) {
    const GameManager* manager = GameScene::FindGameManager();
    return manager && manager->popupMananger->WidgetPopUp(widget);
}

GameDriverOptions Player(std::vector<std::string> sets = {}) {
    GameDriverOptions options;
    options.sets = {"game.Stage=5", "game.Tutorial=true"};
    options.sets.insert(options.sets.end(), sets.begin(), sets.end());
    options.deal = DealCode;
    return options;
}

std::string ClockText(GameRun& run) { return run.Dump().at("clock").at("text"); }
// The clock's "mm:ss" in seconds.
int ClockSeconds(GameRun& run) {
    const std::string text = ClockText(run);
    return std::stoi(text.substr(0, text.find(':'))) * 60 + std::stoi(text.substr(text.find(':') + 1));
}

struct CoverCase {
    const char* name;
    // Opens the page (or the ad) over the table.
    std::vector<std::string> open;
    PopupWidget page;
    // Takes it away again.
    std::vector<std::string> close;
};

}  // namespace

class NewPlayerFlowTest : public testing::Test {
protected:
    // The home page, then a deal whose clock has run for 3.5 s.
    static void StartClock(GameRun& run) {
        run.Script({"advance 1.5", "press Play", "advance 2", "tap-stock", "advance 3.5"});
        ASSERT_EQ(ClockText(run), "00:03");
    }

    engine::TempFolder saves{"e2e-new-player"};
};

// The clock ran on under the pause page, the table's own pages, the prop offer and the ads,
// costing the player the time reward.
TEST_F(NewPlayerFlowTest, NoPageOrAdOverTheTableAdvancesTheDealsClock) {
    const CoverCase cases[] = {
        {"pause", {"back"}, PopupWidget::PauseGame, {"back"}},
        {"settings", {"press Setting"}, PopupWidget::SETTING_PAGE, {"back"}},
        {"theme", {"press Theme"}, PopupWidget::Theme, {"back"}},
        {"new game", {"press Play"}, PopupWidget::NEWGAME_MENU, {"back"}},
        {"prop offer", {"press Hint"}, PopupWidget::MagicWandNotice, {"back"}},
        {"rewarded ad", {"press Hint", "press AdClaim"}, PopupWidget::MagicWandNotice, {"advance 6", "press AdClose"}},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameDriverOptions options = Player({"game.HintCount=0"});
        options.ads = true;
        // A save folder of its own: a restart on the last case's folder would resume its deal.
        const engine::TempFolder caseSaves{"e2e-new-player-case"};
        GameRun run(caseSaves.path(), options);
        StartClock(run);
        run.Script(c.open);
        run.Script({"advance 0.1"});
        ASSERT_TRUE(Showing(c.page)) << run.Dump().at("popups");
        run.Script({"advance 30"});
        EXPECT_EQ(ClockText(run), "00:03");
        run.Script(c.close);
        run.Script({"advance 2"});
        EXPECT_FALSE(GameScene::FindGameManager()->popupMananger->IsPopup()) << run.Dump().at("popups");
        EXPECT_FALSE(TarnADManager::Instance()->IsShowingAd());
        // 3.5 s before, a moment while the page opened, at most 2 s after it has gone: the clock
        // runs on, and the 30 s under the page are not on it.
        EXPECT_GE(ClockSeconds(run), 4);
        EXPECT_LE(ClockSeconds(run), 5);
    }
}

TEST_F(NewPlayerFlowTest, AnAdAloneOverTheTableHoldsTheClock) {
    GameDriverOptions options = Player();
    options.ads = true;
    GameRun run(saves.path(), options);
    StartClock(run);
    TarnADManager::Instance()->ShowReward("test", nullptr, "default");
    ASSERT_TRUE(TarnADManager::Instance()->IsShowingAd());
    run.Script({"advance 20"});
    EXPECT_EQ(ClockText(run), "00:03");
    run.Script({"press AdClose", "advance 1"});
    EXPECT_EQ(ClockText(run), "00:04");
}

// A deal left while its clock ran made the next deal's clock run before its first move.
TEST_F(NewPlayerFlowTest, ALaterDealsClockWaitsForItsFirstMove) {
    GameRun run(saves.path(), Player());
    StartClock(run);
    run.Script({"back", "advance 0.3", "press newgame", "advance 5"});
    ASSERT_FALSE(Showing(PopupWidget::PauseGame));
    EXPECT_EQ(ClockText(run), "00:00");
    run.Script({"tap-stock", "advance 2.5"});
    EXPECT_EQ(ClockText(run), "00:02");
}

// Back opened the pause page over every page, the result page included, whose replay then
// undid the win streak.
TEST_F(NewPlayerFlowTest, BackClosesExactlyTheTopPageAndPausesOnlyTheBareTable) {
    GameRun run(saves.path(), Player());
    run.Script({"advance 1.5", "back", "advance 0.5"});
    EXPECT_TRUE(Showing(PopupWidget::HOME_PAGE)) << "the bare home page stays";
    EXPECT_FALSE(Showing(PopupWidget::PauseGame));
    for (const char* homeButton : {"press Theme", "press Setting"}) {
        SCOPED_TRACE(homeButton);
        run.Script({homeButton, "advance 0.5", "back", "advance 0.5"});
        EXPECT_EQ(run.Dump().at("popups"), nlohmann::json::array({"HOME_PAGE"}));
    }

    run.Script({"press Play", "advance 2", "press Setting", "advance 0.5", "back", "advance 0.5"});
    EXPECT_FALSE(GameScene::FindGameManager()->popupMananger->IsPopup()) << run.Dump().at("popups");
    run.Script({"back", "advance 0.5", "back", "advance 0.5"});
    EXPECT_FALSE(Showing(PopupWidget::PauseGame)) << "the second Back closes the pause page";
    run.Script({"back", "back", "back", "advance 0.5"});
    EXPECT_TRUE(Showing(PopupWidget::PauseGame));
    run.Script({"back", "advance 0.5"});
    EXPECT_FALSE(Showing(PopupWidget::PauseGame));

    run.Script({"autoplay", "back", "advance 0.1"});
    ASSERT_TRUE(Showing(PopupWidget::WIN_PAGE));
    EXPECT_FALSE(Showing(PopupWidget::PauseGame)) << "the win page has no control to act as";
    run.Script({"advance 4", "back", "tap 540 960", "advance 1"});
    EXPECT_FALSE(Showing(PopupWidget::PauseGame)) << "nothing to pause during the celebration";
    ASSERT_TRUE(Showing(PopupWidget::CHESS_RESULT));
    run.Script({"advance 3", "back", "advance 1"});
    EXPECT_EQ(run.Dump().at("popups"), nlohmann::json::array({"HOME_PAGE"})) << "Back is the result page's Home";
    EXPECT_EQ(DataManager::Instance().GamePersister->Stage, 6);
}

// The win time was written before the result page and the roulette asked whether the win was
// the day's first, so the bonus never showed.
TEST_F(NewPlayerFlowTest, TheDaysFirstWinPaysOnTheResultPageAndTheRouletteSaysSo) {
    struct Case {
        int hoursSinceLastWin;
        bool firstWin;
    };
    for (const Case c : {Case{25, true}, Case{24, false}}) {
        SCOPED_TRACE(c.hoursSinceLastWin);
        const engine::Ticks lastWin = GameRun::Today - c.hoursSinceLastWin * Hour;
        // One win short of the roulette's spin, so that it opens after this one.
        GameRun run(saves.path(), Player({"game.Stage=7", "roulette.WinChessCount=2",
                                          "game.LastWinTime=" + std::to_string(lastWin)}));
        run.Script({"advance 1.5", "press Play", "advance 2", "autoplay", "advance 4", "tap 540 960", "advance 3"});
        const nlohmann::json result = run.Dump().at("result");
        ASSERT_TRUE(result.is_object());
        const nlohmann::json firstWinRow = result.at("rows").at(2);
        EXPECT_EQ(firstWinRow.at("active"), c.firstWin);
        EXPECT_EQ(firstWinRow.at("amount"), "+20");
        EXPECT_GT(DataManager::Instance().GamePersister->LastWinTime, GameRun::Today) << "the win time is written";

        run.Script({"advance 6"});
        ASSERT_TRUE(Showing(PopupWidget::Roulette_PAGE));
        const std::string tips = run.Dump().at("roulette").at("tips");
        EXPECT_EQ(tips.rfind("First win today!", 0) == 0, c.firstWin) << tips;
    }
}

// Within two days of tick 0 the login run used to stay unbegun, so every start-up was the first.
TEST_F(NewPlayerFlowTest, TheFirstStartUpEverBeginsTheLoginRunAtTheClocksDate) {
    for (const engine::Ticks now : {engine::MakeTicks(2027, 3, 14, 8, 5), engine::MakeTicks(1, 1, 2)}) {
        SCOPED_TRACE(now);
        engine::TempFolder fresh{"e2e-first-start"};
        GameDriverOptions options;
        options.now = now;
        GameRun run(fresh.path(), options);
        run.Script({"advance 1.5"});
        const auto begun = run.Dump().at("records").at("game").at("BeginContinusLogin").get<engine::Ticks>();
        EXPECT_GE(begun, now);
        EXPECT_LT(begun, now + 2 * engine::TicksPerSecond);
        EXPECT_FALSE(DataManager::Instance().GamePersister->FirstDayLogin());
    }
}

// The roulette opened over the result page while its level bar was still levelling up, so the
// level-up was never seen.
TEST_F(NewPlayerFlowTest, TheResultPagesLevelUpEndsBeforeTheRouletteOpens) {
    GameRun run(saves.path(), Player({"game.Stage=7", "roulette.WinChessCount=2", "game.LevelID=0", "game.CrownCount=250"}));
    run.Script({"advance 1.5", "press Play", "advance 2", "autoplay", "advance 4", "tap 540 960"});
    nlohmann::json lastLevel;
    for (int step = 0; step < 120 && !Showing(PopupWidget::Roulette_PAGE); ++step) {
        const nlohmann::json result = run.Dump().at("result");
        if (result.is_object()) lastLevel = result.at("level");
        run.Script({"advance 0.1"});
    }
    ASSERT_TRUE(Showing(PopupWidget::Roulette_PAGE));
    const GamePersister& game = *DataManager::Instance().GamePersister;
    ASSERT_EQ(game.LevelID, 1);
    EXPECT_EQ(lastLevel.at("level"), "Level 2");
    EXPECT_EQ(lastLevel.at("exp"), std::to_string(game.CrownCount) + "/340");
}

// With no video to show, "Watch Ad" and "Claim x2" did nothing and said nothing.
TEST_F(NewPlayerFlowTest, WithoutAVideoTheAdButtonsSaySoAndThePageStaysUsable) {
    GameRun run(saves.path(), Player({"game.HintCount=0"}));
    run.Script({"advance 1.5", "press Play", "advance 2", "press Hint", "advance 0.5", "press AdClaim", "advance 0.3"});
    EXPECT_EQ(run.Dump().at("toast"), Toast::NoVideoText);
    EXPECT_TRUE(Showing(PopupWidget::MagicWandNotice));
    EXPECT_EQ(DataManager::Instance().GamePersister->HintCount, 0);
    run.Script({"advance 3"});
    EXPECT_TRUE(run.Dump().at("toast").is_null()) << "the toast goes by itself";
    run.Script({"press AdClaim", "advance 0.3", "press Close", "advance 0.5"});
    EXPECT_FALSE(Showing(PopupWidget::MagicWandNotice)) << "the notice still closes";

    // The roulette's double claim, from a reward panel: the single claim still works after it.
    run.Script({"tap-stock", "advance 0.5", "autoplay", "advance 4", "tap 540 960", "advance 3"});
    ASSERT_TRUE(Showing(PopupWidget::CHESS_RESULT));
    UBus::Post(UBusEventType::Roulette_Show);
    run.Script({"advance 0.5", "press Spin", "advance 5", "press ClaimDouble", "advance 0.3"});
    EXPECT_EQ(run.Dump().at("toast"), Toast::NoVideoText);
    EXPECT_TRUE(Showing(PopupWidget::Roulette_PAGE));
    run.Script({"press Claim", "advance 1"});
    EXPECT_FALSE(Showing(PopupWidget::Roulette_PAGE)) << "the single claim still takes the reward";
}

// The ad banner covered the labels under the menu bar's buttons.
TEST_F(NewPlayerFlowTest, TheAdBannerHasItsOwnPlaceBelowTheMenuBarsLabels) {
    GameDriverOptions options = Player();
    options.ads = true;
    GameRun run(saves.path(), options);
    run.Script({"advance 1.5", "press Play", "advance 3"});
    ASSERT_GT(TarnADManager::Instance()->BannerHeight(), 0);
    const auto* deck = engine::Scene::Get().FindObjectOfType<MainMenuDeck>();
    ASSERT_NE(deck, nullptr);
    // World y grows upwards: a label's lowest corner must stand above the banner's highest.
    const float bannerTop = engine::Scene::Get().Find("AdLayer/AdStandIn/AdBanner")->transform()->GetWorldCorners()[1].y;
    for (const char* button : {"Play", "Theme", "Setting", "MagicWand", "Hint", "Undo"}) {
        SCOPED_TRACE(button);
        const engine::GameObject* label = deck->gameObject()->Find(std::string(button) + "/Label");
        ASSERT_NE(label, nullptr);
        EXPECT_GT(label->transform()->GetWorldCorners()[0].y, bannerTop);
    }
}

// Any legal move advanced the lesson, a draw at its first step included, so its texts and hand
// drifted away from the table and it could end with the menu bar out of view and no way on.
TEST_F(NewPlayerFlowTest, TheTutorialRefusesMovesOffItsScriptAndEndsWithAWorkingMenu) {
    GameRun run(saves.path(), {});
    run.Script({"advance 1.5", "press Play", "advance 2.5"});
    ASSERT_EQ(run.Dump().at("tutorial"), "One");
    // Each step: moves the table's rules allow but the lesson does not (8H back from its
    // foundation onto 9S, a draw), then the move it teaches.
    const struct {
        const char* step;
        std::vector<std::string> offScript;
        std::string taught;
    } lesson[] = {
        {"One", {"tap-stock", "drag-card 8H column0", "back"}, "drag-card QC column2"},
        {"Two", {"drag-card 8H column0"}, "tap-card JD"},
        {"Three", {"tap-stock"}, "tap-card AS"},
        {"Four", {"drag-card 8H column0"}, "drag-card KH column4"},
        {"Five", {"drag-card 8H column0"}, "tap-card 2S"},
        {"Six", {"drag-card 8H column0"}, "tap-stock"},
        {"Seven", {"tap-stock", "drag-card 8H column0"}, "drag-card 10S column4"},
        {"Eight", {"drag-card 8H column0"}, "drag-card 9H column4"},
    };
    for (const auto& step : lesson) {
        SCOPED_TRACE(step.step);
        const nlohmann::json before = run.Dump();
        ASSERT_EQ(before.at("tutorial"), step.step);
        for (const std::string& move : step.offScript) {
            SCOPED_TRACE(move);
            run.Script({move, "advance 1"});
            const nlohmann::json after = run.Dump();
            EXPECT_EQ(after.at("tutorial"), step.step);
            EXPECT_EQ(after.at("piles"), before.at("piles"));
            EXPECT_EQ(after.at("popups"), nlohmann::json::array()) << "Back pauses no lesson";
        }
        run.Script({step.taught, "advance 2"});
    }
    ASSERT_EQ(run.Dump().at("tutorial"), "Nine");
    run.Script({"press AutoCollect", "advance 4"});
    EXPECT_TRUE(run.Dump().at("tutorial").is_null());
    EXPECT_TRUE(DataManager::Instance().GamePersister->Tutorial);

    run.Script({"advance 2", "tap 540 960", "advance 3"});
    ASSERT_TRUE(Showing(PopupWidget::CHESS_RESULT));
    run.Script({"press Continue", "advance 3"});
    EXPECT_EQ(run.Dump().at("props").at("propEnable"), true);
    run.Script({"press Setting", "advance 0.5"});
    EXPECT_TRUE(Showing(PopupWidget::SETTING_PAGE)) << "the menu bar is in view and answers";
}
