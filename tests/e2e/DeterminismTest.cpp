// A seed fixes a game: the deals and the wand's pick come from the game's random stream, the
// looks (particles, flying diamonds, win paths) from another one.
#include <string>
#include <vector>

#include "e2e/GameRun.h"
#include "engine/io/Random.h"
#include "engine/io/TempFolder.h"
#include "table/EffectManager.h"

namespace {

constexpr std::uint64_t Seed = 7;

// The theme's card effect, shown on the table as applying it on the theme page shows it.
void ShowCardEffect() {
    ASSERT_NE(EffectManager::Instance(), nullptr);
    EffectManager::Instance()->Show(CardEffect::effect_card_3, false);
    ASSERT_NE(EffectManager::Instance()->Shown(), nullptr);
}

// Random deals: each one a fresh shuffle from the game's stream.
GameDriverOptions WithCardEffect() {
    GameDriverOptions options;
    options.sets = {"game.Stage=5", "game.Tutorial=true", "game.GameType=0", "theme.CardEffect=2"};
    return options;
}

// The piles of the deal after the first one, the table having idled `idle` seconds first.
nlohmann::json SecondDeal(const std::string& idle) {
    engine::TempFolder saves{"e2e-seed"};
    engine::Random::InitState(Seed);
    GameRun run(saves.path(), WithCardEffect());
    run.Script({"advance 1.5"});
    ShowCardEffect();
    run.Script({"press Play", "advance 2", "advance " + idle, "back", "advance 0.5", "press newgame", "advance 2"});
    return run.Dump()["piles"];
}

// Every dump of a scripted game: draws, moves, the wand, an undo, a new deal.
std::vector<nlohmann::json> ScriptedGame() {
    engine::TempFolder saves{"e2e-seed"};
    engine::Random::InitState(Seed);
    GameRun run(saves.path(), WithCardEffect());
    run.Script({"advance 1.5"});
    ShowCardEffect();
    std::vector<nlohmann::json> dumps;
    const std::vector<std::string> script = {
        "press Play", "advance 2", "tap-stock", "tap-stock", "advance 0.5", "press Hint", "advance 3",
        "press MagicWand", "advance 0.5", "tap-card AS", "advance 4", "press Undo", "advance 1", "tap-stock",
        "advance 6", "back", "advance 0.5", "press newgame", "advance 2"};
    for (const std::string& line : script) {
        run.Try(line);
        dumps.push_back(run.Dump());
    }
    return dumps;
}

}  // namespace

// Particles drew from the one generator the deals drew from, so the longer a card effect had
// run, the other the next deal was.
TEST(DeterminismTest, IdlingUnderACardEffectNeverChangesTheNextDeal) {
    const nlohmann::json first = SecondDeal("0.5");
    EXPECT_EQ(first["stock"].size(), 24U);
    for (const char* idle : {"3", "11.5"}) EXPECT_EQ(SecondDeal(idle), first) << "idled " << idle << " s";
}

TEST(DeterminismTest, AScriptedGameRunTwiceGivesTheSameDumps) {
    const std::vector<nlohmann::json> once = ScriptedGame();
    const std::vector<nlohmann::json> twice = ScriptedGame();
    ASSERT_EQ(once.size(), twice.size());
    for (std::size_t i = 0; i < once.size(); ++i) EXPECT_EQ(once[i], twice[i]) << "after line " << i + 1;
}
