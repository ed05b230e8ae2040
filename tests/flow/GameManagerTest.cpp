/*
 * Follows the GameManager from home page to deal, pause, result and back, and checks the desk
 * picture and the saving of records. Actions come in through its own methods, through popup
 * buttons or through events posted on the bus, and the effects are read from the fixture's
 * recorders, the visible pages and the cards on the table. Events that change the deal take effect
 * on the frame after the post, so those tests step once before looking, while page events and
 * popup buttons are checked at once. Waits of half a second or more let deals and page changes
 * settle.
 */
#include <algorithm>
#include <functional>
#include <iterator>

#include "data/CardDatabase.h"
#include "engine/io/SaveStore.h"
#include "flow/GameManagerFixture.h"

namespace {

// An event and a check that is false until the event's effect can be seen.
struct DeferredCase {
    const char* name;
    UBusEventType event;
    std::function<bool()> acted;
};

}  // namespace

class GameManagerTest : public GameManagerFixture {
protected:
    // Face state included, so a replay that deals other cards or turns other cards shows.
    static nlohmann::json SettledDeal() {
        Run(2);
        return DumpPiles();
    }
    [[nodiscard]] bool HomeShowing() const { return Showing(PopupWidget::HOME_PAGE); }
};

TEST_F(GameManagerTest, DealChangingEventsActOnTheNextFrameNotInsideThePost) {
    Game().Stage = 1;
    const DeferredCase cases[] = {
        {"NEW_GAME", UBusEventType::NEW_GAME, [] { return CardsOnTable() == 52; }},
        {"RETURN_HOME", UBusEventType::RETURN_HOME, [this] { return HomeShowing(); }},
        {"REPLAY", UBusEventType::REPLAY, [] { return CardsOnTable() == 52; }},
    };
    for (const DeferredCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings about a state in which none of the three effects holds: going home empties the
        // table, and the home page is then hidden again. The ASSERT below confirms it, since
        // otherwise the later checks would prove nothing.
        manager->ShowHomePage();
        popups->PopHide(PopupWidget::HOME_PAGE, false);
        Run(0.5f);
        ASSERT_FALSE(c.acted());
        UBus::Post(c.event);
        // Still false directly after the post: the handler may only note the request here and
        // leave the work to the next step.
        EXPECT_FALSE(c.acted());
        engine::Step(Frame);
        EXPECT_TRUE(c.acted());
    }
}

TEST_F(GameManagerTest, HomePageHidesTheEmptiedTableAndTheBannerUntilADealStarts) {
    Game().Stage = 1;
    manager->StartGame();
    Run(1);
    EXPECT_TRUE(ads.shown);
    EXPECT_EQ(manager->CardContent->alpha, 1);
    EXPECT_EQ(CardsOnTable(), 52);
    // Stops the test here if no deal was recorded, because the next line indexes into the list.
    ASSERT_EQ(starts.size(), 1u);
    // StartGame without an argument deals the stored kind.
    EXPECT_EQ(starts[0].type, Game().GameType);

    manager->ShowHomePage();
    EXPECT_FALSE(ads.shown);
    EXPECT_EQ(manager->CardContent->alpha, 0);
    EXPECT_TRUE(HomeShowing());
    EXPECT_EQ(CardsOnTable(), 0);

    // A deal started from a page directly leaves the banner and the table's opacity alone.
    manager->StartGame(GameType::Random);
    EXPECT_FALSE(ads.shown);
    EXPECT_EQ(manager->CardContent->alpha, 0);
}

TEST_F(GameManagerTest, MagicWandGuideGreetsOnlyTheSecondDeal) {
    for (const int stage : {1, 2, 3}) {
        SCOPED_TRACE(stage);
        // The guide opened in the stage 2 pass is still up when stage 3 begins, and would be taken
        // for a new one.
        popups->PopHide(PopupWidget::MagicWandGuide, false);
        Game().Stage = stage;
        manager->StartGame(GameType::Winning);
        // Looks 0.05 before and 0.05 after the delay, so a guide that comes too early fails as
        // well as one that never comes.
        Run(GameManager::MagicWandGuideDelay - 0.05f);
        EXPECT_FALSE(Showing(PopupWidget::MagicWandGuide));
        Run(0.1f);
        EXPECT_EQ(Showing(PopupWidget::MagicWandGuide), stage == GameManager::MagicWandGuideStage);
    }
    posted.clear();
    // The stage 3 pass left the guide hidden, but Find still returns its page. Closing it must
    // post the event exactly once.
    popups->Find(PopupWidget::MagicWandGuide)->GetComponent<PopUpPage>()->OnCloseClick();
    Run(1);
    EXPECT_EQ(std::count(posted.begin(), posted.end(), UBusEventType::MAGICWAND_GUIDE), 1);
}

// "Daily" used to deal the next Winning deal of the player's layer, so its name was false: it
// deals the day's deal now, of its own kind.
TEST_F(GameManagerTest, NewGameMenuDealsTheDailyDealOrRandomAndAReplayKeepsTheStoredKind) {
    Game().Stage = 1;
    // The stored kind is daily. The menu's second button then deals a Random one, and the replay
    // is still daily, so that deal did not overwrite the stored kind.
    Game().GameType = GameType::DailyChallenge;
    popups->HandleChecked(PopupWidget::NEWGAME_MENU);
    popups->HandleCancel(PopupWidget::NEWGAME_MENU);
    UBus::Post(UBusEventType::REPLAY);
    engine::Step(Frame);
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0].type, GameType::DailyChallenge);
    EXPECT_EQ(starts[1].type, GameType::Random);
    EXPECT_EQ(starts[2].type, GameType::DailyChallenge);
    EXPECT_TRUE(starts[0].isNewGame);
    EXPECT_FALSE(starts[2].isNewGame);
}

TEST_F(GameManagerTest, ReplayCountsTheAbandonedDealAsLostOnlyAfterTheFirstTouch) {
    for (const bool touched : {false, true}) {
        SCOPED_TRACE(touched ? "touched" : "untouched");
        Game().Stage = 1;
        StagePersister& stage = *DataManager::Instance().StagePersister;
        // Set back in each pass, so the count checked below comes from this pass's replay alone.
        stage.FailStreak = 0;
        manager->StartGame(GameType::Random);
        const nlohmann::json dealt = SettledDeal();
        if (touched) TouchTheDesk();
        // The touch on the bare desk moves no card, yet it is enough for the deal to count as
        // really started.
        ASSERT_EQ(board->ReallyStarted(), touched);

        UBus::Post(UBusEventType::REPLAY);
        engine::Step(Frame);
        EXPECT_EQ(stage.FailStreak, touched ? 1 : 0);
        // Replaying deals the same cards with the same faces, whether or not the first deal was
        // touched.
        EXPECT_EQ(SettledDeal(), dealt);
        // The replayed deal is untouched again, so abandoning it now would not count as a loss.
        EXPECT_FALSE(board->ReallyStarted());
    }
}

TEST_F(GameManagerTest, ResultPageLeadsHomeOrStraightIntoTheNextWinningDeal) {
    Game().Stage = 1;
    manager->StartGame();
    // Shows the result page directly instead of playing a deal to its end.
    popups->PopUp(PopupWidget::CHESS_RESULT, false);
    popups->HandleClose(PopupWidget::CHESS_RESULT);
    EXPECT_TRUE(HomeShowing());
    EXPECT_FALSE(ads.shown);
    EXPECT_EQ(manager->CardContent->alpha, 0);

    starts.clear();
    popups->PopUp(PopupWidget::CHESS_RESULT, false);
    // The deal starts within this call: starts and the table are checked without a step in
    // between.
    popups->HandleChecked(PopupWidget::CHESS_RESULT);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].type, GameType::Winning);
    EXPECT_FALSE(Showing(PopupWidget::CHESS_RESULT));
    EXPECT_EQ(CardsOnTable(), 52);
}

// Back used to open the pause page over whatever page was open.
TEST_F(GameManagerTest, PagesOpenedFromTheBusCloseOneByOneOnBackBeforeTheTablePauses) {
    Game().Stage = 1;
    manager->StartGame();
    Run(1);
    const std::pair<UBusEventType, PopupWidget> cases[] = {{UBusEventType::SHOW_THEME, PopupWidget::Theme},
                                                           {UBusEventType::SHOW_SETTING, PopupWidget::SETTING_PAGE},
                                                           {UBusEventType::Roulette_Show, PopupWidget::Roulette_PAGE}};
    // Unlike the events that change the deal, these open their page inside the post, so no step is
    // needed. The pages stay open and pile up for the second loop.
    for (const auto& [event, widget] : cases) {
        SCOPED_TRACE(PopupWidgetName(widget));
        UBus::Post(event);
        EXPECT_TRUE(Showing(widget));
    }
    // Goes backwards because the page opened last must be the first to close. The pause page must
    // stay shut while any of the three is still being closed.
    for (auto it = std::rbegin(cases); it != std::rend(cases); ++it) {
        SCOPED_TRACE(PopupWidgetName(it->second));
        manager->OnBack();
        Run(0.5f);
        EXPECT_FALSE(Showing(it->second));
        EXPECT_FALSE(Showing(PopupWidget::PauseGame));
    }
    // With no page left, back pauses the table, and the next back closes the pause page again.
    manager->OnBack();
    EXPECT_TRUE(Showing(PopupWidget::PauseGame));
    manager->OnBack();
    Run(0.5f);
    EXPECT_FALSE(Showing(PopupWidget::PauseGame));
}

TEST_F(GameManagerTest, DeskShowsTheThemesPictureAndStaysBlankWhenTheAtlasLacksIt) {
    // The scene's colour is the desk without a picture; a picture must not be tinted by it.
    const engine::Color plain = manager->DeskBack->color;
    // If the plain colour were white, the colour checks below could not tell a blank desk from one
    // with a picture.
    ASSERT_NE(plain, engine::Color::White());
    nlohmann::json atlases = nlohmann::json::object();
    // These two atlases hold a sprite of their own name. The one for desk_bg_7 is in the index but
    // has no sprites, which is the case of the missing picture.
    for (const char* name : {"desk_bg_1", "desk_bg_6"})
        atlases[name] = {{"image", std::string(name) + ".png"}, {"width", 4}, {"height", 4},
                         {"sprites", {{name, {{"x", 0}, {"y", 0}, {"w", 4}, {"h", 4}}}}}};
    atlases["desk_bg_7"] = {{"image", "desk_bg_7.png"}, {"width", 4}, {"height", 4}, {"sprites", nlohmann::json::object()}};
    engine::Sprites::Get().LoadIndex({{"atlases", atlases}}, saves.path(), "test index");

    // The order matters: the blank desk follows one with a picture, so its sprite has to be
    // cleared and its colour brought back from white, and the last desk then has to turn white
    // again.
    const std::pair<CardDesk, std::string> cases[] = {{CardDesk::desk_bg_6, "desk_bg_6/desk_bg_6"},
                                                      {CardDesk::desk_bg_7, ""},
                                                      {CardDesk::desk_bg_1, "desk_bg_1/desk_bg_1"}};
    for (const auto& [desk, sprite] : cases) {
        SCOPED_TRACE(sprite);
        DataManager::Instance().Theme->CardDesk = desk;
        UBus::Post(UBusEventType::DESK_REFRESH);
        EXPECT_EQ(manager->DeskBack->sprite, sprite);
        EXPECT_EQ(manager->DeskBack->color, sprite.empty() ? plain : engine::Color::White());
    }
    // Only the desk in sight keeps its atlas loaded.
    EXPECT_TRUE(engine::Sprites::Get().IsRequired("desk_bg_1"));
    // desk_bg_6 was shown first and has been replaced since, so its atlas must have been let go.
    EXPECT_FALSE(engine::Sprites::Get().IsRequired("desk_bg_6"));
}

TEST_F(GameManagerTest, EveryRecordIsSavedWhenTheAppStopsOrGoesToTheBackground) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"quit", [this] { manager->OnApplicationQuit(); }},
        {"background", [this] { manager->OnApplicationPause(true); }},
    };
    // Each pass saves its own number, 41 and then 42, so the second cannot succeed on what the
    // first one wrote.
    int stage = 40;
    for (const auto& [name, stop] : cases) {
        SCOPED_TRACE(name);
        Game().Stage = ++stage;
        DataManager::Instance().Theme->CardDesk = CardDesk::desk_bg_9;
        DataManager::Instance().StagePersister->WinStreak = stage;
        stop();
        // Coming back from the background writes nothing.
        Game().Stage = 0;
        // Stage is 0 in memory at this point. If resuming saved the records, that 0 would replace
        // the stored number and the check below would fail.
        manager->OnApplicationPause(false);
        // Both the store and the records are dropped from memory, so the values compared next have
        // to come from what was saved.
        engine::SaveStore::Reset();
        DataManager::Reset();
        EXPECT_EQ(Game().Stage, stage);
        EXPECT_EQ(DataManager::Instance().Theme->CardDesk, CardDesk::desk_bg_9);
        EXPECT_EQ(DataManager::Instance().StagePersister->WinStreak, stage);
    }
}
