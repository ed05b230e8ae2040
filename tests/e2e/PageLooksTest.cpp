/*
 * Plays scripted sessions through the headless driver, then reads the live scene objects to check
 * what the player would see: the level bar, the faces and backs of the cards, the table behind the
 * result page. Expected values come mostly from the records and configs the game itself uses. The
 * tests look a page up only after the script that opens it, and the helpers then turn scene
 * objects into edges, tap commands or sprite names. Every run takes the same winnable deal, which
 * the scripts that use autoplay depend on.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "deal/Configs.h"
#include "deal/CardTypes.h"
#include "e2e/GameRun.h"
#include "engine/io/Sprites.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/io/TempFolder.h"
#include "pages/ExpProgress.h"
#include "pages/NewGamePage.h"
#include "pages/ThemeManager.h"
#include "scenes/TableScene.h"
#include "support/Required.h"
#include "table/CardView.h"

namespace {

// The first configured deal: the solver wins it.
constexpr std::string_view DealCode = "rucBWpCiLRJHeysQKSGIPDmnzVFEkgaNlfOwAdhZtobYUTxjqvXM";

GameDriverOptions Player(std::vector<std::string> sets) {
    // The test's own entries follow the two shared ones, so "game.LevelID=3" lands third in the
    // list.
    GameDriverOptions options;
    options.sets = {"game.Stage=7", "game.Tutorial=true"};
    options.sets.insert(options.sets.end(), sets.begin(), sets.end());
    options.deal = std::string(DealCode);
    return options;
}

// The rect's left, bottom, right and top edges in world units.
std::array<float, 4> Edges(const engine::RectTransform* rect) {
    // Corner 0 is the lower left and corner 2 the upper right, so two of the four corners are
    // enough for an upright rect.
    const auto corners = rect->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

bool Inside(const engine::RectTransform* inner, const engine::RectTransform* outer) {
    // Touching edges count as inside, and there is no tolerance: an inner rect that sticks out by
    // a fraction of a unit fails.
    const auto in = Edges(inner), out = Edges(outer);
    return in[0] >= out[0] && in[1] >= out[1] && in[2] <= out[2] && in[3] <= out[3];
}

std::string Tap(const engine::GameObject* object) {
    // The tap command takes screen coordinates, while the object's position is in world units. The
    // position is read at the time of the call, so make the call once the object is in view and at
    // rest.
    const engine::Vec2 at = engine::WorldToScreen(object->transform()->position());
    return "tap " + std::to_string(at.x) + " " + std::to_string(at.y);
}

std::string SpriteOf(const engine::GameObject* face, const char* path) {
    // A missing child or image gives an empty name, which then fails the caller's comparison with
    // a readable message instead of crashing. The face itself must not be null.
    const engine::GameObject* holder = face->Find(path);
    const auto* image = holder ? holder->GetComponent<engine::Image>() : nullptr;
    return image ? image->sprite : "";
}

// Every card on the table: its face from `faces`, its back `back`, both drawable now.
void ExpectEveryCardShows(std::string_view faces, std::string_view back) {
    const auto cards = engine::Scene::Get().FindObjectsOfType<CardView>(true);
    // A fatal assertion returns from this helper only. The calling test is marked failed but
    // carries on.
    ASSERT_EQ(cards.size(), 52u);
    for (const CardView* card : cards) {
        SCOPED_TRACE(card->Name());
        const std::string front = SpriteOf(card->FrontSide, "CardFront/Background");
        // The part before the slash names the set of faces: "a/b" gives "a". Only that part is
        // compared, since the rest differs from card to card.
        EXPECT_EQ(front.substr(0, front.find('/')), faces);
        EXPECT_EQ(SpriteOf(card->BackSide, "CardBack"), std::string(card->cardBackAtlas) + "/" + std::string(back));
        std::string problem;
        // A matching name does not prove that the picture can be drawn, so both sides are looked
        // up as well, and the reason for a miss goes into the message.
        for (const std::string& sprite : {front, SpriteOf(card->BackSide, "CardBack")})
            EXPECT_NE(engine::Sprites::Get().FindDrawable(sprite, problem), nullptr) << problem;
    }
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
        // The first Play leaves the home page for the table; the second, pressed on the table,
        // opens the new-game menu.
        run.Script({"advance 1.5", "press Play", "advance 2", "press Play", "advance 1"});
        const auto* page = engine::Scene::Get().FindObjectOfType<NewGamePage>();
        ASSERT_NE(page, nullptr);
        const auto* bar = page->gameObject()->GetComponentInChildren<ExpProgress>();
        ASSERT_NE(bar, nullptr);

        const ConfLevelUp& level = Configs::Instance().GetLevelUp(progress.level);
        // The label shows the ID of the config row, not the saved level that selects the row.
        EXPECT_EQ(bar->LevelTip->text, "Level " + std::to_string(level.ID));
        EXPECT_EQ(bar->ExpTip->text, std::to_string(progress.crowns) + "/" + std::to_string(level.Exp));
        // Both numbers are integers. Without the cast, 139 crowns short of a full level would
        // divide to 0 instead of a fraction.
        EXPECT_FLOAT_EQ(bar->Progress->fillAmount(), static_cast<float>(progress.crowns) / level.Exp);
        EXPECT_TRUE(Inside(page->ExpProccess, page->Menu));
    }
}

// After Apply the table kept the old faces or back on part of its cards until the next deal.
TEST_F(PageLooksTest, AnAppliedThemeReachesEveryCardOnTheTableAtOnce) {
    GameRun run(saves.path(), Player({}));
    run.Script({"advance 1.5", "press Play", "advance 2"});
    struct Choice {
        const char* tab;
        int cell;
        // Faces and back the preview holds beside the tapped cell, as a theme of several aspects.
        std::optional<std::pair<PokeType, CardBackGround>> also;
    };
    // All four choices are applied in turn within one deal, so each starts from the look the
    // previous one left. The last must stay last, because the checks after the loop expect its
    // values.
    const Choice choices[] = {{"Cards", 2, {}},
                              {"Backs", 4, {}},
                              {"Desk", 3, {}},
                              {"Desk", 5, std::pair{PokeType::poker_2, CardBackGround::card_back_9}}};
    for (const Choice& choice : choices) {
        SCOPED_TRACE(std::string(choice.tab) + " " + std::to_string(choice.cell));
        run.Script({"press Theme", "advance 1", std::string("press ") + choice.tab, "advance 0.2"});
        const auto* page = engine::Scene::Get().FindObjectOfType<ThemeManager>();
        ASSERT_NE(page, nullptr);
        const engine::GameObject* tab = page->gameObject()->Find(std::string("PopupBorder/Tabs/Tab") + choice.tab);
        ASSERT_NE(tab, nullptr);
        // Cells count from zero, so cell 2 is the tab's third child. The tab has to be pressed
        // first, or the tap would land on another tab's content.
        run.Script({Tap(tab->GetChild(choice.cell)), "advance 0.2"});
        if (choice.also) {
            // Set after the tap and before "check", so that one apply has to carry faces, back and
            // desk together.
            DataManager::Instance().PreTheme->PokeType = choice.also->first;
            DataManager::Instance().PreTheme->CardBackGround = choice.also->second;
        }
        run.Script({"press check", "advance 1"});
        const ThemePersister& theme = *DataManager::Instance().Theme;
        ExpectEveryCardShows(PokeTypeNames[static_cast<std::size_t>(theme.PokeType)],
                             CardBackGroundNames[static_cast<std::size_t>(theme.CardBackGround)]);
    }
    // The loop compares the cards with the saved theme, which would also agree if Apply had
    // changed nothing. These lines pin the saved theme itself.
    EXPECT_EQ(DataManager::Instance().Theme->PokeType, PokeType::poker_2);
    EXPECT_EQ(DataManager::Instance().Theme->CardBackGround, CardBackGround::card_back_9);
    EXPECT_EQ(DataManager::Instance().Theme->CardDesk, static_cast<CardDesk>(5));
}

// The celebration's cards stayed frozen behind the result page and poked out at its edges.
TEST_F(PageLooksTest, TheResultPageOpensOverAClearedTableAndTheNextDealBringsItBack) {
    GameRun run(saves.path(), Player({}));
    run.Script({"advance 1.5", "press Play", "advance 2", "autoplay", "advance 4", "tap 540 960", "advance 2"});
    const nlohmann::json open = run.Dump().at("popups");
    ASSERT_NE(std::find(open.begin(), open.end(), "CHESS_RESULT"), open.end()) << open;
    const auto* table = engine::Scene::Get().FindObjectOfType<Table>();
    ASSERT_NE(table, nullptr);
    // The reference is kept across Continue, so the same root object has to be faded out here and
    // brought back for the next deal.
    const auto& content = ComponentOf<engine::CanvasGroup>(table->objects.root);
    // The cards vanish through the alpha of the group at the table's root, while the desk's own
    // colour has to stay opaque.
    EXPECT_EQ(content.alpha, 0);
    EXPECT_EQ(table->objects.desk->color.a, 1) << "the desk stays behind the page";

    run.Script({"advance 3", "press Continue", "advance 2"});
    EXPECT_EQ(content.alpha, 1);
}
