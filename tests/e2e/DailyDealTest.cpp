/*
 * Checks that the daily deal follows from the date alone, leaves the layers' records untouched,
 * can be replayed, and marks its day in the calendar once won. The helper plays one player's
 * session in its own save folder and returns the dumped deal, so deals of different players and
 * dates can be compared as JSON.
 */
#include <string>
#include <vector>

#include "e2e/GameRun.h"
#include "engine/core/Scene.h"
#include "engine/io/TempFolder.h"
#include "pages/DailyCalendar.h"

namespace {

// Plays a few deals first, so the two players stand at different places in their layers.
nlohmann::json DailyDealAfter(const std::filesystem::path& saves, int dealsBefore, engine::Ticks now) {
    GameDriverOptions options;
    options.sets = {"game.Stage=5", "game.Tutorial=true"};
    GameRun run(saves, options);
    // Has to follow the GameRun constructor, which sets the clock to Today and would overwrite
    // this time.
    engine::Clock::Get().SetNow(now);
    run.Script({"advance 1.5", "press Play", "advance 2"});
    for (int i = 0; i < dealsBefore; ++i) run.Script({"back", "advance 1", "press newgame", "advance 2"});
    // Taken after the extra deals and just before the daily one, so the comparison below sees the
    // daily deal's effect alone.
    const nlohmann::json layers = run.Dump().at("records").at("stage");
    run.Script({"press Play", "advance 1", "press Daily", "advance 2"});
    const nlohmann::json after = run.Dump();
    EXPECT_EQ(after.at("records").at("stage"), layers) << "the day's deal leaves the layers alone";
    // The seven columns take 1 + 2 + ... + 7 = 28 cards, which leaves 52 - 28 = 24.
    EXPECT_EQ(after.at("piles").at("stock").size(), 24u);
    return after.at("deal");
}

}  // namespace

TEST(DailyDealTest, TwoPlayersGetTheSameDealOnOneDateAndAnotherTheNextDay) {
    const engine::TempFolder first{"e2e-daily-a"}, second{"e2e-daily-b"}, third{"e2e-daily-c"};
    const nlohmann::json a = DailyDealAfter(first.path(), 0, GameRun::Today);
    // Today is 09:00, so ten hours later is 19:00 on the same date, while the 24 hours added for
    // the third player reach the next date.
    const nlohmann::json b = DailyDealAfter(second.path(), 2, GameRun::Today + engine::TicksPerSecond * 3600 * 10);
    const nlohmann::json c = DailyDealAfter(third.path(), 0, GameRun::Today + engine::TicksPerSecond * 3600 * 24);
    EXPECT_EQ(a.at("kind"), "DailyChallenge");
    EXPECT_EQ(a.at("date"), "2026-12-23");
    EXPECT_EQ(b, a);
    EXPECT_EQ(c.at("date"), "2026-12-24");
    EXPECT_NE(c.at("code"), a.at("code"));
}

TEST(DailyDealTest, ReplayingTheDayDealsItAgainAndAWinMarksTheDay) {
    const engine::TempFolder saves{"e2e-daily-win"};
    GameDriverOptions options;
    options.sets = {"game.Stage=5", "game.Tutorial=true"};
    GameRun run(saves.path(), options);
    // The first Play leaves the home page for a layer's deal; the second opens the page that has
    // the Daily button.
    run.Script({"advance 1.5", "press Play", "advance 2", "press Play", "advance 1", "press Daily", "advance 2"});
    const nlohmann::json daily = run.Dump();
    run.Script({"back", "advance 1", "press replay", "advance 2"});
    const nlohmann::json replayed = run.Dump();
    EXPECT_EQ(replayed.at("deal"), daily.at("deal"));
    EXPECT_EQ(replayed.at("piles"), daily.at("piles"));
    const nlohmann::json layers = replayed.at("records").at("stage");

    run.Script({"autoplay"});
    ASSERT_TRUE(run.Printed().at("autoplay").at("won"));
    const nlohmann::json won = run.Dump();
    // The day was dealt twice but is listed once.
    EXPECT_EQ(won.at("stats").at("DailyWins"), nlohmann::json::array({"2026-12-23"}));
    EXPECT_EQ(won.at("records").at("stage").at("WinStreak"), layers.at("WinStreak")) << "a daily win is not a layer win";

    run.Script({"advance 10", "press Continue", "advance 3", "press Play", "advance 1"});
    const auto* calendar = engine::Scene::Get().FindObjectOfType<DailyCalendar>();
    ASSERT_NE(calendar, nullptr) << "the new-game page shows the calendar";
    EXPECT_EQ(calendar->Title->text, "December 2026");
    std::vector<std::string> marked;
    // A day counts as marked only if its cell is really on screen and the mark itself is switched
    // on.
    for (const DailyCalendar::Day& day : calendar->Days)
        if (day.cell->activeInHierarchy() && day.won->activeSelf()) marked.push_back(day.number->text);
    EXPECT_EQ(marked, std::vector<std::string>{"23"});
}
