/*
 * Plays a solitaire game through scripted commands, ends or leaves it, and checks what a later
 * start or a return to the table brings back. GameProcess runs the real program as a child over
 * two pipes, so that it can be killed without ending the test; GameRun drives the game inside the
 * test process. The fixture's folder links the runs of one test: what the first run saves there,
 * the second loads. Dumps taken before and after are compared as JSON, and save.json is read
 * directly where the file itself matters.
 */
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/GameRun.h"
#include "engine/core/Scene.h"
#include "engine/core/TextField.h"
#include "engine/io/Clipboard.h"
#include "engine/io/TempFolder.h"
#include "pages/NewGamePage.h"
#include "pages/TimeCounter.h"

// POSIX leaves this declaration to the program; posix_spawn needs it to hand the test's
// environment to the child.
extern char** environ;

namespace {

// The opening of the first deal: three draws, the club Ace home from the waste, then the five of
// spades onto the six of hearts, which uncovers the queen of diamonds.
const std::vector<std::string> Opening = {"advance 1.5", "press Play", "advance 2",  "tap-stock", "advance 0.5",
                                          "tap-stock",   "advance 0.5", "tap-stock", "advance 0.5",
                                          "drag-card AC foundation0", "advance 1"};
// Kept apart from Opening so that a dump can be taken between the two, as the table Undo must come
// back to.
const std::vector<std::string> LastMove = {"drag-card 5S column4", "advance 3"};

// `solitaire --headless` in a process of its own, fed one line at a time, on GameRun's day.
class GameProcess {
public:
    explicit GameProcess(const std::filesystem::path& saves) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) ADD_FAILURE() << "no pipes";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child reads its commands from the first pipe as stdin and answers on the second as
        // stdout.
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // Opening names its cards, so the deal code must be fixed. Stage 5 is the figure from
        // which the win in the first test counts to 6.
        std::vector<std::string> words = {SOLITAIRE_BINARY_DIR "/bin/solitaire", "--headless", "--save-dir", saves.string(),
                                          "--deal", std::string(GameRun::DealCode), "--set", "game.Stage=5", "--set",
                                          "game.Tutorial=true", "--now", "2026-12-23T09:00"};
        std::vector<char*> argv;
        // The pointers lead into the strings of words, which must neither change nor go out of
        // scope before the spawn; the null ends the list for the child.
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) ADD_FAILURE() << "no game process";
        posix_spawn_file_actions_destroy(&actions);
        // The child has its own copies of these ends. If the test kept the write end of the output
        // pipe open, fgets in Dump would never see the end of the stream after the child died.
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~GameProcess() {
        if (to_) std::fclose(to_);
        if (from_) std::fclose(from_);
        // Kill sets pid_ to -1 once it has reaped the child. Without this test waitpid would get
        // -1, which means any child.
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }

    // Returns without waiting for an answer. Output to a pipe is held in the stdio buffer, so
    // without the flush the child would not see the lines and Dump would wait for a reply to a
    // command still unsent.
    void Send(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) std::fprintf(to_, "%s\n", line.c_str());
        std::fflush(to_);
    }
    // Asks for a dump and waits for it.
    nlohmann::json Dump() {
        Send({"dump"});
        char buffer[1 << 16];
        // Other output is passed over: a line that is not JSON parses to a discarded value, for
        // which contains is false. A dump must fit the buffer, 65,535 bytes with its newline,
        // since fgets would cut a longer one into pieces.
        while (std::fgets(buffer, sizeof buffer, from_)) {
            const nlohmann::json line = nlohmann::json::parse(buffer, nullptr, false);
            if (line.contains("piles")) return line;
        }
        ADD_FAILURE() << "the game process ended before its dump";
        return {};
    }
    // SIGKILL cannot be caught, so the game gets no chance to save on its way out, and save.json
    // holds just what play had written by then. The status check fails if the child had already
    // ended by itself.
    void Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

// A missing or malformed file gives a discarded value instead of a parse exception; the at call
// that follows in the tests then throws.
nlohmann::json SavedFile(const std::filesystem::path& saves) {
    std::ifstream file(saves / "save.json");
    return nlohmann::json::parse(file, nullptr, false);
}

}  // namespace

class KeptDealTest : public testing::Test {
protected:
    // Google Test builds a new fixture for each test, so runs within a test share this folder and
    // separate tests do not.
    engine::TempFolder saves{"e2e-kept"};
};

TEST_F(KeptDealTest, ADealKilledMidwayComesBackAsItWasAndIsWonOnce) {
    nlohmann::json beforeLastMove, atKill;
    {
        GameProcess game(saves.path());
        game.Send(Opening);
        beforeLastMove = game.Dump();
        game.Send(LastMove);
        atKill = game.Dump();
        game.Kill();
    }
    // Read before the second game starts on the same folder, as that game may write the file
    // again.
    const float keptClock = SavedFile(saves.path()).at("current").at("fields").at("Clock").get<float>();
    EXPECT_GT(keptClock, 0);

    GameRun run(saves.path(), GameRun::ReturningPlayer());
    run.Script({"advance 1.5", "press Play", "advance 1"});
    const nlohmann::json resumed = run.Dump();
    EXPECT_EQ(resumed.at("piles"), atKill.at("piles"));
    EXPECT_EQ(resumed.at("moves"), atKill.at("moves"));
    EXPECT_EQ(resumed.at("undo"), atKill.at("undo"));
    EXPECT_EQ(resumed.at("props"), atKill.at("props"));
    // The clock kept at the last completed move, running on from there for the second since.
    EXPECT_EQ(resumed.at("clock").at("text"), TimeCounter::Format(keptClock + 1));

    // The undo history must have survived the kill too: this takes back a move made in the dead
    // process, the five of spades onto column4.
    run.Script({"press Undo", "advance 1"});
    EXPECT_EQ(run.Dump().at("piles"), beforeLastMove.at("piles")) << "the queen of diamonds is covered again";

    run.Script({"autoplay"});
    // Stops here if the deal was not won, since the figures below describe a finished game.
    ASSERT_TRUE(run.Printed().at("autoplay").at("won"));
    const nlohmann::json records = run.Dump().at("records");
    // Stage was 5 when the deal began, so 6 means the win was counted once.
    EXPECT_EQ(records.at("game").at("Stage"), 6);
    EXPECT_EQ(records.at("stage").at("WinStreak"), 1);
    EXPECT_FALSE(engine::SaveStore::Instance().Has("current")) << "a won deal is not kept";
    const nlohmann::json stats = run.Dump().at("stats").at("All");
    // Counting the deal again on resuming would give 2.
    EXPECT_EQ(stats.at("Played"), 1) << "the resumed deal is the deal dealt before the kill";
    EXPECT_EQ(stats.at("Won"), 1);
}

TEST_F(KeptDealTest, AKeptDealWithACardTwiceIsSetAsideForAFreshDealAndNothingElseIsLost) {
    nlohmann::json records;
    {
        GameRun run(saves.path(), GameRun::ReturningPlayer());
        run.Script(Opening);
        // The first game is stopped, and then destroyed at the end of this block, before the test
        // edits the file it saved.
        run.Stop();
        records = run.Dump().at("records");
    }
    nlohmann::json file = SavedFile(saves.path());
    nlohmann::json& piles = file.at("current").at("fields").at("Piles");
    // One card now appears twice and the one it replaced is gone. The number of entries is
    // unchanged, so counting cards would not reveal the damage.
    piles.at("column0").at(0) = piles.at("column1").back();
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the next game opens it.
    std::ofstream(saves.path() / "save.json") << file.dump();

    GameRun run(saves.path(), GameRun::ReturningPlayer());
    run.Script({"advance 1.5", "press Play", "advance 2"});
    const nlohmann::json fresh = run.Dump();
    // A new deal puts 1 + 2 + ... + 7 = 28 cards in the columns, and 52 - 28 leaves 24. The kept
    // table had drawn three, so its stock would show 21.
    EXPECT_EQ(fresh.at("piles").at("stock").size(), 24u) << "a fresh deal, not the kept table";
    EXPECT_EQ(fresh.at("moves"), 0);
    // The damaged deal is stored under another key as it was found, the doubled card included.
    EXPECT_EQ(engine::SaveStore::Instance().Get("current-set-aside")->at("fields").at("Piles").at("column0"),
              piles.at("column0"));
    nlohmann::json reloaded = fresh.at("records");
    // Loading works out whether the roulette is unlocked from the deal counter; the rest is stored.
    for (nlohmann::json* record : {&records, &reloaded}) record->at("roulette").erase("IsUnlock");
    for (const char* key : {"game", "theme", "roulette"}) EXPECT_EQ(reloaded.at(key), records.at(key)) << key;
    EXPECT_EQ(fresh.at("records").at("stage").at("QLayer"), records.at("stage").at("QLayer"));
}

TEST_F(KeptDealTest, GoingHomeKeepsTheDealForPlayAndANewDealReplacesIt) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    run.Script(Opening);
    const nlohmann::json played = run.Dump();
    // The first back opens the pause page, which holds the home button; Play must then return to
    // the table already begun.
    run.Script({"back", "advance 1", "press home", "advance 1", "press Play", "advance 1"});
    EXPECT_EQ(run.Dump().at("piles"), played.at("piles"));

    run.Script({"back", "advance 1", "press newgame", "advance 3"});
    const nlohmann::json dealt = run.Dump();
    EXPECT_EQ(dealt.at("moves"), 0);
    // The new deal is in the file before its first move and without a stop, so a kill at this
    // point would not bring the old table back.
    EXPECT_EQ(SavedFile(saves.path()).at("current").at("fields").at("Piles"), dealt.at("piles"));
}

TEST_F(KeptDealTest, TheStatisticsPageOpensFromHomeAndPauseAndResetsOnlyOnTheSecondTap) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    run.Script(Opening);
    run.Script({"back", "advance 1", "press stats", "advance 1"});
    EXPECT_EQ(run.Dump().at("popups").back(), "STATS_PAGE");
    // Control names differ by case: stats is the pause page's button, Stats the home page's.
    run.Script({"back", "advance 1", "back", "advance 1", "press home", "advance 1", "press Stats", "advance 1"});
    ASSERT_EQ(run.Dump().at("popups").back(), "STATS_PAGE");
    run.Script({"press Reset", "advance 0.5"});
    EXPECT_EQ(run.Dump().at("stats").at("All").at("Played"), 1) << "one tap only asks";
    run.Script({"press Reset", "advance 0.5"});
    EXPECT_EQ(run.Dump().at("stats").at("All").at("Played"), 0);
    // The reset must reach the stored record as well as the figures in the dump.
    EXPECT_EQ(engine::SaveStore::Instance().Get("stats")->at("fields").at("All").at("Played"), 0);
}

TEST_F(KeptDealTest, ThePausePageShowsTheDealsCodeAndATapCopiesIt) {
    // The clipboard is reached through static calls and outlives a run, so it is emptied before
    // the test and again after it.
    engine::Clipboard::Reset();
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    run.Script(Opening);
    run.Script({"back", "advance 1", "press copy", "advance 0.5"});
    const nlohmann::json dump = run.Dump();
    EXPECT_EQ(dump.at("deal").at("code"), GameRun::DealCode);
    EXPECT_EQ(engine::Clipboard::GetText(), GameRun::DealCode);
    EXPECT_EQ(dump.at("popups").back(), "PauseGame") << "copying leaves the page open";
    engine::Clipboard::Reset();
}

TEST_F(KeptDealTest, ACodeCopiedFromThePausePageAndTypedIntoTheNewGameFieldDealsTheSameTable) {
    GameRun run(saves.path(), GameRun::ReturningPlayer());
    // No card is moved before the dump below, so it shows the table exactly as the code deals it.
    run.Script({"advance 1.5", "press Play", "advance 2", "back", "advance 1", "press copy", "press Close", "advance 1"});
    const std::string copied = engine::Clipboard::GetText();
    const nlohmann::json first = run.Dump();
    const nlohmann::json layers = first.at("records").at("stage");

    run.Script({"press Play", "advance 1", "press CodeField"});
    // One code for each kind of refusal: three characters where 52 are needed, a digit among the
    // letters, and an r that is both first and last. The message must contain the fault given
    // beside the code.
    const struct {
        const char* code;
        const char* fault;
    } refused[] = {{"abc", "52"}, {"rucBWpCiLRJHeysQKSGIPDmnzVFEkgaNlfOwAdhZtobYUTxjqv1M", "'1'"},
                   {"rucBWpCiLRJHeysQKSGIPDmnzVFEkgaNlfOwAdhZtobYUTxjqvXr", "'r'"}};
    for (const auto& c : refused) {
        run.Script({std::string("type ") + c.code, "press PlayCode", "advance 0.2"});
        const auto* page = engine::Scene::Get().FindObjectOfType<NewGamePage>(true);
        ASSERT_NE(page, nullptr);
        const std::string message = page->CodeMessage->text;
        EXPECT_NE(message.find(c.fault), std::string::npos) << c.code << ": " << message;
        // Empties the field before the next code is typed; this relies on the field keeping the
        // focus after a refusal.
        engine::TextField::Focused()->SetText("");
    }
    run.Script({"type " + copied, "press PlayCode", "advance 2"});
    const nlohmann::json dealt = run.Dump();
    EXPECT_EQ(dealt.at("deal").at("code"), copied);
    EXPECT_EQ(dealt.at("piles"), first.at("piles"));
    EXPECT_EQ(dealt.at("records").at("stage").at("QLayerProcess"), layers.at("QLayerProcess")) << "the layers are left alone";
}

// The lesson's table was never kept: a new player who left mid-lesson met it again from the
// welcome, on a table that no longer fitted its steps.
TEST_F(KeptDealTest, ATutorialLeftMidwayComesBackAtItsStepAndGoesOnFromThere) {
    nlohmann::json left;
    {
        // Default options instead of ReturningPlayer start the game as a new player, who meets the
        // tutorial.
        GameRun run(saves.path(), {});
        run.Script({"advance 1.5", "press Play", "advance 2.5"});
        ASSERT_EQ(run.Dump().at("tutorial"), "One");
        // Two moves, two steps: the queen of clubs and then the jack of diamonds take the lesson
        // from One to Three.
        run.Script({"drag-card QC column2", "advance 2", "tap-card JD", "advance 2"});
        left = run.Dump();
        ASSERT_EQ(left.at("tutorial"), "Three");
        run.Stop();
    }
    GameRun run(saves.path(), {});
    run.Script({"advance 1.5", "press Play", "advance 2"});
    const nlohmann::json resumed = run.Dump();
    EXPECT_EQ(resumed.at("tutorial"), "Three");
    EXPECT_EQ(resumed.at("piles"), left.at("piles"));
    EXPECT_EQ(resumed.at("moves"), left.at("moves"));
    EXPECT_EQ(resumed.at("props"), left.at("props")) << "the menu bar stays out of the lesson";

    run.Script({"tap-stock", "advance 1"});
    EXPECT_EQ(run.Dump().at("piles"), left.at("piles")) << "only the step's own move is taken";
    run.Script({"tap-card AS", "advance 2"});
    EXPECT_EQ(run.Dump().at("tutorial"), "Four");
}
