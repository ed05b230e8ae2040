// The table laid out inside the screen's safe area: the top banner under a notch, the piles under
// the banner, the menu bar's buttons above a home bar, the columns ending above the bar.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/TempFolder.h"
#include "pages/MainMenuDeck.h"
#include "pages/TopBanner.h"

namespace {

// The top and bottom edges of an object in canvas units, measured up from the canvas's bottom.
struct Span {
    float bottom, top;
};

// Gives an object's vertical extent. World y is measured from the middle of the canvas, so half
// the canvas height is added: on a canvas 1920 high, world y 0 becomes 960. Corner 0 is a bottom
// corner and corner 1 a top one.
Span SpanOf(const engine::GameObject& object) {
    const auto corners = object.transform()->GetWorldCorners();
    const float middle = engine::Scene::Get().canvasHeight() / 2;
    return {corners[0].y * engine::UnitsPerWorldUnit + middle, corners[1].y * engine::UnitsPerWorldUnit + middle};
}

// Throws on a wrong path, so the test fails with the path named instead of reading through a null
// pointer.
engine::GameObject& Found(const char* path) {
    engine::GameObject* object = engine::Scene::Get().Find(path);
    if (!object) throw std::runtime_error(std::string("no ") + path);
    return *object;
}

}  // namespace

TEST(SafeAreaLayout, BannerPilesAndMenuBarKeepInsideTheInsets) {
    const engine::SafeInsets cases[] = {{0, 0, 0, 0}, {132, 102, 0, 0}, {0, 90, 0, 0}, {150, 0, 0, 0}};
    for (const engine::SafeInsets& safe : cases) {
        SCOPED_TRACE(testing::Message() << "insets top " << safe.top << " bottom " << safe.bottom);
        engine::TempFolder saves{"e2e-safe-area"};
        GameDriverOptions options;
        options.sets = {"game.Tutorial=true"};
        GameRun run(saves.path(), options, safe);
        run.Script({"advance 2", "press Play", "advance 3"});
        // The inset is counted down from the top while spans are counted up from the bottom: 1920
        // high with an inset of 132 gives 1788.
        const float safeTop = engine::Scene::Get().canvasHeight() - safe.top;

        const auto* banner = engine::Scene::Get().FindObjectOfType<TopBanner>();
        ASSERT_NE(banner, nullptr);
        const Span bannerSpan = SpanOf(*banner->gameObject());
        EXPECT_NEAR(bannerSpan.top, safeTop, 0.5f);
        const Span row = SpanOf(Found("Canvas/WindowRoot/GamePlayRoot/CardContent/Foundation0"));
        EXPECT_LT(row.top, bannerSpan.bottom);
        EXPECT_NEAR(SpanOf(Found("Canvas/WindowRoot/GamePlayRoot/CardContent/StarterTableau")).top, row.top, 0.5f);
        EXPECT_LT(SpanOf(Found("Canvas/WindowRoot/GamePlayRoot/CardContent/Tableau0")).top, row.bottom);

        const auto* bar = engine::Scene::Get().FindObjectOfType<MainMenuDeck>();
        ASSERT_NE(bar, nullptr);
        // Starts at the highest allowed edge, so that any button lying below it lowers the value.
        float lowestButton = safeTop;
        for (const char* name : {"Play", "Theme", "Setting", "MagicWand", "Hint", "Undo"})
            lowestButton = std::min(lowestButton, SpanOf(*bar->gameObject()->Find(name)).bottom);
        EXPECT_GE(lowestButton, safe.bottom);
        // Together with the check above this leaves a band of 40 units: with a bottom inset of
        // 102, the lowest button edge must be at least 102 and under 142.
        EXPECT_LT(lowestButton, safe.bottom + 40) << "the bar floats away from the safe bottom";
        const Span column = SpanOf(Found("Canvas/WindowRoot/GamePlayRoot/CardContent/Tableau6"));
        // The column may reach down to the bar's top edge but not under it; half a unit is left
        // for rounding.
        EXPECT_GE(column.bottom, SpanOf(*bar->gameObject()).top - 0.5f);
    }
}
