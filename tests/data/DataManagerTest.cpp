/*
 * Checks what the data manager holds at first start-up, what it writes, and what it recovers from
 * good, foreign and broken save files. Tests go through Data(), which creates the manager on first
 * use and loads the records from the save store. A restart is played by saving, dropping the
 * managers and calling Data() again, so whatever was not saved is lost. A test with its own save
 * file must write it before that first call, and references taken before a drop must not be used
 * after it.
 */
#include "data/DataManager.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "data/DataFixture.h"

namespace {

class DataManagerTest : public DataFixture {
protected:
    void WriteSaveFile(const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is complete
        // on disk before the store reads it.
        std::ofstream(folder.path() / "save.json") << text;
    }
    // Asks the live store, which shows what has been saved in this run without a restart.
    [[nodiscard]] std::vector<std::string> StoredKeys() const { return engine::SaveStore::Instance().Keys(); }
};

TEST_F(DataManagerTest, FirstStartUpGivesDefaults) {
    auto& data = Data();
    const auto& game = *data.GamePersister;
    EXPECT_EQ(game.Stage, 0);
    EXPECT_EQ(game.MagicCount, 5);
    EXPECT_EQ(game.LastWinTime, 1);
    EXPECT_TRUE(game.SoundSwitch);
    EXPECT_FALSE(game.Tutorial);
    EXPECT_EQ(game.GameType, GameType::Winning);
    EXPECT_EQ(game.HintCount, 2);
    EXPECT_EQ(game.UndoCount, 10);
    EXPECT_EQ(data.Theme->ToString(), "card_back_1 : desk_bg_1 : poker_1 : effect_card_1");
    EXPECT_EQ(data.StagePersister->QLayer, 1);
    EXPECT_EQ(data.StagePersister->DynamicSeqs, std::vector<int>(5, 0));
    EXPECT_EQ(data.StagePersister->QLayerStage, 1);  // a first start-up
    // Construction writes the roulette record, and only that one.
    EXPECT_EQ(StoredKeys(), std::vector<std::string>{"roulette"});
}

TEST_F(DataManagerTest, PreviewThemeIsTheAppliedThemeUntilCopied) {
    auto& data = Data();
    // Both names lead to one theme object, so a change made through the preview shows in the
    // applied theme at once. Only Clone gives a separate object, and changing the copy leaves
    // poker_1 in place.
    data.PreTheme->CardDesk = CardDesk::desk_bg_7;
    EXPECT_EQ(data.Theme->CardDesk, CardDesk::desk_bg_7);
    const auto copy = data.Theme->Clone();
    copy->PokeType = PokeType::poker_vip2;
    EXPECT_EQ(data.Theme->PokeType, PokeType::poker_1);
}

TEST_F(DataManagerTest, StartUpAfterAFirstOneMarksTheLayerStageTwo) {
    Data().GamePersister->UpdateLogin();
    // Only the game record is saved. The stage record is missing at the next start-up, so the 2 is
    // worked out from the saved login rather than read back.
    Data().Save(DataManager::GameTag);
    DropManagers();
    EXPECT_EQ(Data().StagePersister->QLayerStage, 2);
}

TEST_F(DataManagerTest, SaveAllAndRestartKeepsEveryField) {
    auto& data = Data();
    auto& game = *data.GamePersister;
    // Starts from the defaults, then sets values that differ from them, such as 17 undos against
    // 10 and 0 hints against 2, so that a field lost in saving would show.
    game = {};
    game.Stage = 9, game.RouletteSeq = 2, game.CrownCount = 345, game.LevelID = 6, game.MagicCount = 1;
    game.LastWinTime = Now() - 3 * Hour, game.SoundSwitch = false, game.Tutorial = true;
    game.GameType = GameType::DailyChallenge, game.BeginContinusLogin = Now() - 50 * Hour;
    game.LastLoginTime = Now() - 2 * Hour, game.HintCount = 0, game.UndoCount = 17;
    *data.Theme = {CardBackGround::card_back_Xmas, CardDesk::desk_bg_xmas, PokeType::poker_journey_02,
                   CardEffect::effect_card_7};
    *data.RouletteData = {true, 2, 5, 3, 0, 0, Now() - Hour};
    auto& stage = *data.StagePersister;
    // Six entries against the default five show that the list's length is kept too, and the -4
    // that a negative place survives.
    stage.DynamicId = 4, stage.DynamicSeqs = {1, 2, 3, 4, 5, 6}, stage.CardId = 1234, stage.WinStreak = 2;
    stage.FailStreak = 1, stage.QLayerProcess = {{1, 1011}, {3, 1200}, {11, -4}}, stage.QLayer = 3, stage.QLayerStage = 2;
    data.SaveAll();
    DropManagers();

    // Fresh references into the new manager; game and stage above belong to the dropped one.
    const auto& g = *Data().GamePersister;
    EXPECT_EQ(g.Stage, 9);
    EXPECT_EQ(g.RouletteSeq, 2);
    EXPECT_EQ(g.CrownCount, 345);
    EXPECT_EQ(g.LevelID, 6);
    EXPECT_EQ(g.MagicCount, 1);
    EXPECT_EQ(g.LastWinTime, Now() - 3 * Hour);
    EXPECT_FALSE(g.SoundSwitch);
    EXPECT_TRUE(g.Tutorial);
    EXPECT_EQ(g.GameType, GameType::DailyChallenge);
    EXPECT_EQ(g.BeginContinusLogin, Now() - 50 * Hour);
    EXPECT_EQ(g.LastLoginTime, Now() - 2 * Hour);
    EXPECT_EQ(g.HintCount, 0);
    EXPECT_EQ(g.UndoCount, 17);
    EXPECT_EQ(Data().Theme->ToString(), "card_back_Xmas : desk_bg_xmas : poker_journey_02 : effect_card_7");
    const auto& r = *Data().RouletteData;
    EXPECT_TRUE(r.IsUnlock);
    EXPECT_EQ(r.WinChessCount, 2);
    EXPECT_EQ(r.RouletteCount, 5);
    EXPECT_EQ(r.RollCount, 3);
    // The time must still be an hour back: a reset at start-up would have moved it to Now(). Exact
    // comparison works because the manual clock stands still.
    EXPECT_EQ(r.RollTimeStamp, Now() - Hour);
    const auto& s = *Data().StagePersister;
    EXPECT_EQ(s.DynamicId, 4);
    EXPECT_EQ(s.DynamicSeqs, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(s.CardId, 1234);
    EXPECT_EQ(s.WinStreak, 2);
    EXPECT_EQ(s.FailStreak, 1);
    EXPECT_EQ(s.QLayerProcess, (std::map<int, int>{{1, 1011}, {3, 1200}, {11, -4}}));
    EXPECT_EQ(s.QLayer, 3);
    EXPECT_EQ(s.QLayerStage, 2);
}

TEST_F(DataManagerTest, SavesOfOtherVersionsLoadWhatTheyCan) {
    // Each fault costs only its own field: Stage 4 loads beside a HintCount of the wrong kind, and
    // the unknown Gems is ignored. In QLayerProcess the key x and the value y are dropped and 2 to
    // 1020 stays. PokeType 2 gives poker_3 because the values count from 0, while 99 lies outside
    // CardDesk and falls back to the first desk.
    WriteSaveFile(R"({
        "game": {"type": "GamePersister", "fields": {"Stage": 4, "Gems": 12, "HintCount": "three", "GameType": 42}},
        "theme": {"type": "ThemePersister", "fields": {"CardDesk": 99, "PokeType": 2}},
        "stage": {"type": "StagePersister", "fields": {"QLayer": 2, "QLayerProcess": {"2": 1020, "x": 5, "3": "y"}}},
        "roulette": "not a record"
    })");
    const auto& data = Data();
    EXPECT_EQ(data.GamePersister->Stage, 4);
    EXPECT_EQ(data.GamePersister->HintCount, 2);                // wrong kind: default
    EXPECT_EQ(data.GamePersister->GameType, GameType::Winning);  // unknown value: default
    EXPECT_EQ(data.GamePersister->UndoCount, 10);               // missing: default
    EXPECT_EQ(data.Theme->CardDesk, CardDesk::desk_bg_1);
    EXPECT_EQ(data.Theme->PokeType, PokeType::poker_3);
    EXPECT_EQ(data.StagePersister->QLayer, 2);
    EXPECT_EQ(data.StagePersister->QLayerProcess, (std::map<int, int>{{2, 1020}}));
    EXPECT_EQ(data.RouletteData->RollTimeStamp, Now());  // a default record, reset at start-up
}

TEST_F(DataManagerTest, RecordOfAnotherTypeUnderAKeyGivesDefaults) {
    // The type name decides before the fields are looked at, so the Stage of 8 must not get
    // through.
    WriteSaveFile(R"({"game": {"type": "ThemePersister", "fields": {"Stage": 8}}})");
    EXPECT_EQ(Data().GamePersister->Stage, 0);
}

TEST_F(DataManagerTest, UnreadableSaveIsMovedAsideAndDefaultsUsed) {
    // The text breaks off inside a string, so the whole file fails to parse and no single record
    // can be rescued.
    WriteSaveFile("{\"game\": {\"type\": \"GamePersister\", \"fie");
    EXPECT_EQ(Data().GamePersister->Stage, 0);
    int asideFiles = 0;
    // The file is moved when Data() first loads it, so the count has to come after that call.
    // Matching by prefix allows for an ending after the name.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        asideFiles += entry.path().filename().string().starts_with("save.json.corrupt");
    EXPECT_EQ(asideFiles, 1);
}

TEST_F(DataManagerTest, SaveWritesOnlyTheNamedRecord) {
    auto& data = Data();
    // Neither text is a record's tag, so both calls write nothing and the store still holds just
    // the roulette record.
    data.Save("games");
    data.Save("");
    EXPECT_EQ(StoredKeys(), std::vector<std::string>{"roulette"});
    // Changed in memory only: saving the stage record must not carry the game record along, so the
    // 3 is gone after the restart.
    data.GamePersister->Stage = 3;
    data.Save(DataManager::StageTag);
    EXPECT_EQ(StoredKeys(), (std::vector<std::string>{"roulette", "stage"}));
    DropManagers();
    EXPECT_EQ(Data().GamePersister->Stage, 0);  // the game record was never written
}

}  // namespace
