/*
 * Drives whole games by script and checks the pages shown, the records in memory and the records
 * in the save store, so that a change not yet saved can be told from one that is. Most tests start
 * a GameRun, run script lines, and then look through the dump, DataManager or the store. The
 * second fixture starts no scene and tests only how command line options are parsed and applied.
 * All of them work on state shared by the process, so one run must be over before the next begins.
 */
#include <csignal>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/TempFolder.h"
#include "deal/solver/PlayPiles.h"
#include "e2e/GameRun.h"
#include "flow/GameManager.h"
#include "flow/PopupManager.h"
#include "scenes/TutorialTemplates.h"

namespace {

constexpr std::string_view DealCode = GameRun::DealCode;

// Also false when there is no game manager, so a false answer does not by itself prove that the
// scene is up.
bool Showing(PopupWidget widget) {
    const GameManager* manager = GameScene::FindGameManager();
    return manager && manager->popupMananger->WidgetPopUp(widget);
}

// Reads the save store and not DataManager, so it shows what a restart would find. A key never
// saved gives a null value, on which a following at() throws.
nlohmann::json StoredRecord(std::string_view key) {
    const auto stored = engine::SaveStore::Instance().Get(key);
    return stored ? stored->at("fields") : nlohmann::json();
}

// The columns as the deal code lays them out, named as the dump names cards.
nlohmann::json ColumnsOf(std::string_view code) {
    const PlayPiles piles = PlayPiles::FromDealCode(code);
    nlohmann::json columns = nlohmann::json::object();
    // The first push_back turns a missing entry into an array, so a column without cards would get
    // no key at all. Face-down cards carry a leading '#', as they do in the dump.
    for (std::size_t i = 0; i < piles.columns.size(); ++i)
        for (const PlayCard& card : piles.columns[i])
            columns["column" + std::to_string(i)].push_back((card.faceUp ? "" : "#") + CardName(card.index));
    return columns;
}

}  // namespace

class GameFlowTest : public testing::Test {
protected:
    engine::TempFolder saves{"e2e-saves"};
};

TEST_F(GameFlowTest, ReturningPlayerWinsTheDealByAutoplayAndFindsEverythingAfterARestart) {
    nlohmann::json records;
    {
        // This run lives in its own block so that its destructor has reset the world before the
        // restarted game is built on the same folder.
        GameRun run(saves.path(), GameRun::ReturningPlayer());
        run.Script({"advance 1.5"});
        ASSERT_TRUE(Showing(PopupWidget::HOME_PAGE));
        run.Script({"press Play", "advance 2"});
        ASSERT_FALSE(Showing(PopupWidget::HOME_PAGE));
        const nlohmann::json piles = run.Dump().at("piles");
        const nlohmann::json dealt = ColumnsOf(DealCode);
        // Goes through the code's columns only; the stock is not compared.
        for (const auto& [column, cards] : dealt.items()) EXPECT_EQ(piles.at(column), cards) << column;

        run.Script({"autoplay"});
        const nlohmann::json report = run.Printed().at("autoplay");
        EXPECT_TRUE(report.at("collected"));
        EXPECT_TRUE(report.at("won"));
        EXPECT_TRUE(Showing(PopupWidget::WIN_PAGE));
        EXPECT_EQ(DataManager::Instance().GamePersister->Stage, 6);
        // The win itself has already saved the new count, 5 + 1 = 6, since Stop() has not been
        // called yet.
        EXPECT_EQ(StoredRecord(DataManager::GameTag).at("Stage"), 6);

        // The win banner closes by itself; a tap ends the celebration and the result page opens.
        run.Script({"advance 4", "tap 540 960", "advance 1"});
        EXPECT_FALSE(Showing(PopupWidget::WIN_PAGE));
        EXPECT_TRUE(Showing(PopupWidget::CHESS_RESULT));
        run.Stop();
        // Dumped after Stop(), so the copy holds what was saved at the end, and kept outside the
        // block to be compared after the restart.
        records = run.Dump().at("records");
    }
    // No options are set, so whatever this run shows of the earlier game must come from the save
    // folder.
    GameRun restarted(saves.path(), {});
    restarted.Script({"advance 1.5"});
    EXPECT_TRUE(Showing(PopupWidget::HOME_PAGE));
    nlohmann::json reloaded = restarted.Dump().at("records");
    // Loading works out whether the roulette is unlocked from the deal counter; the rest is stored.
    for (nlohmann::json* record : {&records, &reloaded}) record->at(DataManager::RouletteTag).erase("IsUnlock");
    EXPECT_EQ(reloaded, records);
}

TEST_F(GameFlowTest, WinPaysExperienceOnTheResultPageAndOpensTheRouletteOnceEnoughDealsAreWon) {
    GameDriverOptions options = GameRun::ReturningPlayer();
    // Past the roulette's unlock, one win short of its first spin.
    options.sets = {"game.Stage=7", "game.Tutorial=true", "roulette.WinChessCount=2"};
    GameRun run(saves.path(), options);
    // Read after the constructor has loaded the records and before any play, so the later gain can
    // come only from this game.
    const int crownsBefore = DataManager::Instance().GamePersister->CrownCount;
    run.Script({"advance 1.5", "press Play", "advance 2", "autoplay"});
    ASSERT_TRUE(run.Printed().at("autoplay").at("won"));
    ASSERT_TRUE(Showing(PopupWidget::WIN_PAGE));

    run.Script({"advance 4", "tap 540 960", "advance 1"});
    ASSERT_TRUE(Showing(PopupWidget::CHESS_RESULT));
    const nlohmann::json result = run.Dump().at("result");
    ASSERT_TRUE(result.is_object());
    EXPECT_EQ(result.at("rows").at(0).at("name"), "TimeRow");

    // Gives the result page time to run through its rows, pay out and hand over to the roulette.
    run.Script({"advance 6"});
    EXPECT_GT(DataManager::Instance().GamePersister->CrownCount, crownsBefore) << "the won deal's experience is banked";
    EXPECT_TRUE(Showing(PopupWidget::Roulette_PAGE)) << run.Dump().at("popups");
}

TEST_F(GameFlowTest, NewPlayerIsTaughtOnTheTutorialDealUpToItsWin) {
    GameRun run(saves.path(), {});
    run.Script({"advance 1.5", "press Play", "advance 2"});
    ASSERT_NE(TutorialTemplates::TutorialSection(), nullptr);
    run.Script({"autoplay"});
    EXPECT_TRUE(run.Printed().at("autoplay").at("won"));
    EXPECT_TRUE(Showing(PopupWidget::WIN_PAGE));
    EXPECT_TRUE(DataManager::Instance().GamePersister->Tutorial);
    // The lesson object is gone as well as flagged done, so it cannot take hold of the next deal.
    EXPECT_EQ(TutorialTemplates::TutorialSection(), nullptr);
}

// The lesson's own moves, played as a new player would, leave every column card face up and
// the auto-collect finishes the deal.
TEST_F(GameFlowTest, TaughtMovesOnTheTutorialDealEndInTheAutoCollectWin) {
    GameRun run(saves.path(), {});
    run.Script({"advance 1.5", "press Play", "advance 2"});
    const std::vector<std::string> lesson = {
        "drag-card QC column2", "tap-card JD", "tap-card AS",         "drag-card KH column4",
        "tap-card 2S",          "tap-stock",   "drag-card 10S column4", "drag-card 9H column4",
    };
    for (const std::string& move : lesson) {
        // Checked before every move, so a lesson that ends too early is reported with the move it
        // failed to reach.
        ASSERT_NE(TutorialTemplates::TutorialSection(), nullptr) << "the lesson ended before " << move;
        run.Script({move, "advance 2"});
    }
    const nlohmann::json before = run.Dump();
    EXPECT_TRUE(before.at("autoCollect"));
    for (const auto& [pile, cards] : before.at("piles").items()) {
        // rfind with position 0 looks only at the start of the name, so this keeps "column0" and
        // its like and skips the stock and the foundations.
        if (pile.rfind("column", 0) != 0) continue;
        for (const auto& card : cards) EXPECT_NE(card.get<std::string>().front(), '#') << pile;
    }

    run.Script({"press AutoCollect", "advance 3"});
    // Kept in a local: a loop over the items of a temporary dump read it after it was gone.
    const nlohmann::json after = run.Dump();
    // Four foundations of 13 make up all 52 cards, so every other pile has to be empty.
    for (const auto& [pile, cards] : after.at("piles").items())
        EXPECT_EQ(cards.size(), pile.rfind("foundation", 0) == 0 ? 13u : 0u) << pile;
    EXPECT_TRUE(DataManager::Instance().GamePersister->Tutorial);
    // The lesson done was kept only in memory until a later save: a page closed before then
    // taught the lesson again.
    EXPECT_EQ(StoredRecord("game").at("Tutorial"), true);
    EXPECT_EQ(TutorialTemplates::TutorialSection(), nullptr);
}

TEST_F(GameFlowTest, BackControlPausesADealButNotTheHomePage) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    // The same control is tried on the home page first, in the same run, so the second half shows
    // that only the deal makes the difference.
    run.Script({"advance 1.5", "back", "advance 1"});
    EXPECT_FALSE(Showing(PopupWidget::PauseGame));
    run.Script({"press Play", "advance 2", "back", "advance 1"});
    EXPECT_TRUE(Showing(PopupWidget::PauseGame));
}

TEST_F(GameFlowTest, GameCommandsRefuseBadLinesAndAutoplayWithoutADeal) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    run.Script({"advance 1.5"});
    // This must come before any Play: with a deal on the table the command would run instead of
    // being refused.
    EXPECT_NE(run.Refused("autoplay").find("no deal in play"), std::string::npos);
    EXPECT_NE(run.Refused("autoplay now").find("autoplay takes no arguments"), std::string::npos);
    EXPECT_NE(run.Refused("back twice").find("back takes no arguments"), std::string::npos);
}

TEST_F(GameFlowTest, DueWelcomeShowsBeforeTheHomePage) {
    constexpr engine::Ticks Hour = 3600 * engine::TicksPerSecond;
    GameDriverOptions options = GameRun::ReturningPlayer();
    // Today is 23 December 09:00, so 72 hours earlier is 20 December 09:00, and the 26 hours below
    // give 22 December 07:00. The last login thus falls on the previous date, within a run of
    // logins that began earlier.
    options.sets.push_back("game.BeginContinusLogin=" + std::to_string(GameRun::Today - 72 * Hour));
    options.sets.push_back("game.LastLoginTime=" + std::to_string(GameRun::Today - 26 * Hour));
    GameRun run(saves.path(), options);
    run.Script({"advance 1.5"});
    EXPECT_FALSE(Showing(PopupWidget::HOME_PAGE));
    EXPECT_TRUE(engine::Scene::Get().Find("Canvas/WelcomeLayer/Welcome")->activeInHierarchy());
    // The welcome has to be over within these three seconds. The bound checked below is 15 *
    // TicksPerSecond / 10, or 1.5 s after Today, multiplied first to stay in whole ticks: the time
    // at which the welcome was still showing.
    run.Script({"advance 3"});
    EXPECT_TRUE(Showing(PopupWidget::HOME_PAGE));
    // Recorded when the welcome handed over, not while it showed.
    EXPECT_GT(StoredRecord(DataManager::GameTag).at("LastLoginTime").get<engine::Ticks>(),
              GameRun::Today + engine::Ticks{15} * engine::TicksPerSecond / 10);
}

namespace {
// NoteStop is a plain function without captures, so its flag lives at namespace scope. It outlasts
// a test, which therefore clears it before installing the handler.
bool stopped = false;
void NoteStop() { stopped = true; }
}  // namespace

TEST_F(GameFlowTest, StopSignalSavesEverythingOnTheNextFrameNotInTheHandler) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    run.Script({"advance 1.5", "press Play", "advance 1"});
    stopped = false;
    GameScene::InstallStopSignals(NoteStop);
    // Changed in memory only, as a marker: it appears in the store only once something saves the
    // record.
    DataManager::Instance().GamePersister->MagicCount = 17;
    // raise() returns after the handler has run, so the three checks below see the moment between
    // the signal and the next frame: the stop is requested, but nothing is saved and the callback
    // has not been called.
    std::raise(SIGTERM);
    EXPECT_TRUE(GameScene::StopRequested());
    EXPECT_NE(StoredRecord(DataManager::GameTag).at("MagicCount"), 17);
    EXPECT_FALSE(stopped);
    // A short advance is enough, since the pending stop is dealt with by the next frame.
    run.Script({"advance 0.05"});
    EXPECT_EQ(StoredRecord(DataManager::GameTag).at("MagicCount"), 17);
    EXPECT_TRUE(stopped);
    // Clears the request and the callback so that later games in this process do not stop on their
    // first frame.
    GameScene::ResetStopSignals();
}

class GameOptionsTest : public testing::Test {
protected:
    // The lambda passes each option the game registers on to commandLine, and the options' apply
    // functions write into the fixture's own options member. Parse() therefore fills that member,
    // and a test reads it afterwards.
    void SetUp() override {
        testsupport::ResetWorld();
        engine::Log::SetQuiet(true);
        engine::Storage::SetFolder(saves.path());
        RegisterGameOptions({[this](std::string name, std::string valueName, std::string help,
                                    GameOptionHost::Apply apply, bool repeatable) {
                                commandLine.Add({std::move(name), std::move(valueName), std::move(help), std::move(apply),
                                                 repeatable});
                            }},
                            options);
    }
    // Runs before the members are destroyed, so storage no longer points at the temporary folder
    // when that goes away.
    void TearDown() override {
        testsupport::ResetWorld();
        engine::Storage::ResetFolder();
        engine::Log::SetQuiet(false);
    }
    // Empty on success, otherwise the message for the user.
    std::optional<std::string> Parse(std::vector<std::string_view> args) { return commandLine.Parse(args); }

    engine::TempFolder saves{"e2e-options"};
    app::CommandLine commandLine;
    GameDriverOptions options;
};

TEST_F(GameOptionsTest, BadValuesAreRefusedNamingWhatIsWrong) {
    const std::pair<std::vector<std::string_view>, std::string> cases[] = {
        {{"--set", "game.Stag=5"}, "record 'game' has no field 'Stag'"},
        {{"--set", "game.Stage=five"}, "'Stage' holds number values"},
        {{"--set", "game.Tutorial=1"}, "'Tutorial' holds boolean values"},
        {{"--set", "theme.CardDesk=40"}, "40 is not a valid value of 'CardDesk'"},
        // Taken as given, then a win past the int range stored the deal count negative.
        {{"--set", "game.Stage=2147483647"}, "2147483647 is not a valid value of 'Stage'"},
        {{"--set", "game.HintCount=-5"}, "-5 is not a valid value of 'HintCount'"},
        // The bytes went into the record as text, and its JSON writer threw out of the program.
        {{"--set", "game.Stage=\xFF"}, "--set: the text is not UTF-8"},
        {{"--set", "house.Stage=1"}, "unknown record 'house'"},
        {{"--set", "Stage5"}, "expected RECORD.FIELD=VALUE"},
        {{"--deal", "abc"}, "--deal: 'abc'"},
        {{"--ads", "maybe"}, "expected on or off"},
        {{"--now", "2026-12-24 09:30"}, "expected a date and time YYYY-MM-DDTHH:MM"},
        {{"--now", "2026-02-30T09:30"}, "--now: '2026-02-30T09:30'"},
        {{"--now", "2026-12-24T24:00"}, "--now: '2026-12-24T24:00'"},
        {{"--now", "2026-1-024T09:30"}, "--now: '2026-1-024T09:30'"},
    };
    // The traced text is args[1], so each row needs an option and its value.
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args[1]);
        const auto error = Parse(args);
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(message), std::string::npos) << *error;
    }
    // All rows share one command line and one options object, so checking once at the end shows
    // that none of the refused values was kept.
    EXPECT_TRUE(options.sets.empty());
    EXPECT_FALSE(options.deal.has_value());
    EXPECT_FALSE(options.now.has_value());
}

TEST_F(GameOptionsTest, SetsReachTheLoadedRecordsAndTheDealEveryConfiguredDeal) {
    // 29 February is accepted because 2028 is a leap year.
    ASSERT_EQ(Parse({"--set", "game.Stage=5", "--set", "game.Tutorial=true", "--set", "theme.CardDesk=3", "--set",
                     "stage.QLayer=4", "--deal", DealCode, "--ads", "on", "--now", "2028-02-29T23:59"}),
              std::nullopt);
    EXPECT_TRUE(options.ads);
    // Parsing only collects the values; they reach the clock, the records and the deal tables
    // here, so every check below depends on this call.
    ASSERT_EQ(ApplyGameOptions(options), std::nullopt);
    EXPECT_EQ(engine::Clock::Get().Now(), engine::MakeTicks(2028, 2, 29, 23, 59));
    const DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.GamePersister->Stage, 5);
    EXPECT_TRUE(data.GamePersister->Tutorial);
    // The 3 given is the enumerator's value and not the number in its name, and the dump gives the
    // same 3 back.
    EXPECT_EQ(data.Theme->CardDesk, CardDesk::desk_bg_6);
    EXPECT_EQ(data.StagePersister->QLayer, 4);
    EXPECT_EQ(DumpRecords().at("theme").at("CardDesk"), 3);
    // Three separate ids all give the one code, so the option replaces the configured deals and
    // not just the first.
    for (const int id : {1001, 1500, 1837}) EXPECT_EQ(Configs::Instance().GetCardDataByStage(id).CardArray, DealCode);
}
