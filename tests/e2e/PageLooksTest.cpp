#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "deal/Configs.h"
#include "e2e/GameRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/io/TempFolder.h"
#include "pages/ExpProgress.h"
#include "pages/NewGamePage.h"

namespace {

// The first configured deal: the solver wins it.
constexpr std::string_view DealCode = "rucBWpCiLRJHeysQKSGIPDmnzVFEkgaNlfOwAdhZtobYUTxjqvXM";

GameDriverOptions Player(std::vector<std::string> sets) {
    GameDriverOptions options;
    options.sets = {"game.Stage=7", "game.Tutorial=true"};
    options.sets.insert(options.sets.end(), sets.begin(), sets.end());
    options.deal = std::string(DealCode);
    return options;
}

// The rect's left, bottom, right and top edges in world units.
std::array<float, 4> Edges(const engine::RectTransform* rect) {
    const auto corners = rect->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

bool Inside(const engine::RectTransform* inner, const engine::RectTransform* outer) {
    const auto in = Edges(inner), out = Edges(outer);
    return in[0] >= out[0] && in[1] >= out[1] && in[2] <= out[2] && in[3] <= out[3];
}

}  // namespace

class PageLooksTest : public testing::Test {
protected:
    engine::TempFolder saves{"e2e-looks"};
};

// The new-game menu's level bar was always full, without numbers, and hung over the cards.
TEST_F(PageLooksTest, NewGameLevelBarShowsThePlayersProgressInsideThePanel) {
    struct Progress {
        int level, crowns;
    };
    for (const Progress progress : {Progress{0, 0}, Progress{3, 139}}) {
        SCOPED_TRACE(progress.level);
        GameRun run(saves.path(), Player({"game.LevelID=" + std::to_string(progress.level),
                                          "game.CrownCount=" + std::to_string(progress.crowns)}));
        run.Script({"advance 1.5", "press Play", "advance 2", "press Play", "advance 1"});
        const auto* page = engine::Scene::Get().FindObjectOfType<NewGamePage>();
        ASSERT_NE(page, nullptr);
        const auto* bar = page->gameObject()->GetComponentInChildren<ExpProgress>();
        ASSERT_NE(bar, nullptr);

        const ConfLevelUp& level = Configs::Instance().GetLevelUp(progress.level);
        EXPECT_EQ(bar->LevelTip->text, "Level " + std::to_string(level.ID));
        EXPECT_EQ(bar->ExpTip->text, std::to_string(progress.crowns) + "/" + std::to_string(level.Exp));
        EXPECT_FLOAT_EQ(bar->Progress->fillAmount(), static_cast<float>(progress.crowns) / level.Exp);
        EXPECT_TRUE(Inside(page->ExpProccess, page->Menu));
    }
}
