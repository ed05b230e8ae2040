/*
 * Opens each page of a fixed list by script while a checking renderer is installed, and fails if
 * the log reports a picture that was not drawn. Pages() supplies the cases, each with its
 * settings, its script and what must be showing at the end, and the one parameterised test plays
 * them. The log capture and the renderer are in place before the script starts, so pictures missed
 * on the way to a page count too.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "e2e/GameRun.h"
#include "engine/FrameStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteCheckRenderer.h"
#include "engine/io/Log.h"
#include "engine/io/TempFolder.h"
#include "support/LogCapture.h"

namespace {

constexpr engine::Ticks Hour = 3600 * engine::TicksPerSecond;

// The first configured deal: the solver wins it.
constexpr std::string_view DealCode = "rucBWpCiLRJHeysQKSGIPDmnzVFEkgaNlfOwAdhZtobYUTxjqvXM";

struct PageCase {
    // Also the source of the test's name, so it must stay distinct from the others once spaces and
    // punctuation are dropped.
    const char* page;
    // What shows when the script has run: a popup by name, or a scene path.
    const char* showing;
    std::vector<std::string> sets;
    std::vector<std::string> script;
};

// GoogleTest finds this overload by the argument's type and prints the short name instead of the
// struct's raw bytes.
void PrintTo(const PageCase& page, std::ostream* out) { *out << page.page; }

const std::vector<std::string> Player = {"game.Stage=7", "game.Tutorial=true"};
const std::vector<std::string> OnTable = {"advance 1.5", "press Play", "advance 2"};

// The first list is taken by value, so the shared Player and OnTable lists stay as they are.
std::vector<std::string> Join(std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

std::vector<PageCase> Pages() {
    // Ends on the result page: autoplay wins the deal, four seconds pass, and the tap moves on
    // from the celebration. The roulette case adds six more seconds to it.
    const std::vector<std::string> won = Join(OnTable, {"autoplay", "advance 4", "tap 540 960", "advance 2"});
    return {
        // The welcome drew nothing: its day pictures' atlas was never loaded.
        {"welcome", "Canvas/WelcomeLayer/Welcome",
         Join(Player, {"game.BeginContinusLogin=" + std::to_string(GameRun::Today - 72 * Hour),
                       "game.LastLoginTime=" + std::to_string(GameRun::Today - 26 * Hour)}),
         {"advance 1.5"}},
        {"home", "HOME_PAGE", Player, {"advance 1.5"}},
        {"home settings", "SETTING_PAGE", Player, {"advance 1.5", "press Setting", "advance 1"}},
        {"theme tabs and preview", "Theme", Player,
         {"advance 1.5", "press Theme", "advance 1", "press Cards", "advance 0.5", "press Backs", "advance 0.5",
          "press Effects", "advance 0.5", "press Desk", "advance 0.5", "tap 300 600", "advance 0.5"}},
        {"table", "", Player, OnTable},
        {"new-game menu", "NEWGAME_MENU", Player, Join(OnTable, {"press Play", "advance 1"})},
        {"table settings", "SETTING_PAGE", Player, Join(OnTable, {"press Setting", "advance 1"})},
        {"table theme", "Theme", Player, Join(OnTable, {"press Theme", "advance 1"})},
        {"pause", "PauseGame", Player, Join(OnTable, {"back", "advance 1"})},
        {"prop offer", "MagicWandNotice", Join(Player, {"game.HintCount=0"}), Join(OnTable, {"press Hint", "advance 1"})},
        {"result", "CHESS_RESULT", Player, won},
        {"roulette", "Roulette_PAGE", Join(Player, {"roulette.WinChessCount=2"}), Join(won, {"advance 6"})},
    };
}

}  // namespace

class PagePicturesTest : public testing::TestWithParam<PageCase> {
protected:
    engine::TempFolder saves{"e2e-pictures"};
};

TEST_P(PagePicturesTest, OpeningThePageMissesNoPicture) {
    GameDriverOptions options;
    options.sets = GetParam().sets;
    options.deal = std::string(DealCode);
    GameRun run(saves.path(), options);
    LogCapture log;
    engine::SpriteCheckRenderer check;
    // The renderer is handed over as a pointer to a local, so it has to be taken out again before
    // this test returns.
    engine::SetRenderer(&check);
    run.Script(GetParam().script);
    engine::SetRenderer(nullptr);
    std::vector<std::string> missed;
    for (const std::string& line : log.Texts())
        if (line.find("not drawn") != std::string::npos) missed.push_back(line);
    const std::string showing = GetParam().showing;
    // A slash marks a scene path, as in "Canvas/WelcomeLayer/Welcome", which must be active in the
    // scene. A name such as "HOME_PAGE" is looked for among the open popups. Without this check a
    // script that never reached its page could pass with nothing missed.
    if (showing.find('/') != std::string::npos) {
        const engine::GameObject* object = engine::Scene::Get().Find(showing);
        EXPECT_TRUE(object && object->activeInHierarchy()) << showing;
    } else if (!showing.empty()) {
        const nlohmann::json open = run.Dump().at("popups");
        EXPECT_NE(std::find(open.begin(), open.end(), showing), open.end()) << open;
    }
    EXPECT_TRUE(missed.empty()) << GetParam().page << ": " << testing::PrintToString(missed);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, PagePicturesTest, testing::ValuesIn(Pages()),
                         [](const testing::TestParamInfo<PageCase>& testCase) {
                             std::string name;
                             // GoogleTest does not accept spaces or hyphens in a test name, so
                             // "new-game menu" becomes "newgamemenu". The cast is needed because
                             // isalnum is undefined for negative char values.
                             for (const char c : std::string(testCase.param.page))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });
