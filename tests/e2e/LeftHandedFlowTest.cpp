// The left-handed table in the whole game: the settings sheet's switch mirrors the deal on the
// table at once, a finger finds the stock at its new place, and the next start keeps the choice.
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/TempFolder.h"
#include "scenes/TableLayout.h"
#include "scenes/TableScene.h"
#include "table/CardView.h"

namespace {

// A pile's distance from the canvas centre across, in UI units.
float UiX(const engine::Component* pile) { return pile->transform()->position().x * engine::UnitsPerWorldUnit; }

std::size_t WasteCount(GameRun& run) { return run.Dump().at("piles").at("waste").size(); }

TEST(LeftHandedFlow, SwitchMirrorsTheDealAndTheNextStartKeepsIt) {
    engine::TempFolder saves{"e2e-left-handed"};
    {
        GameRun run(saves.path(), GameRun::ReturningPlayer());
        run.Script({"advance 1.5", "press Play", "advance 2", "tap-stock", "advance 1", "press Setting", "advance 1",
                    "press LeftHanded", "advance 0.5", "back", "advance 1"});
        EXPECT_EQ(run.Dump().at("settings").at("leftHanded"), true);
        const TableObjects& table = Table::Find()->objects;
        EXPECT_NEAR(UiX(table.stock), -TableLayout::StockX, 0.01f);
        EXPECT_NEAR(UiX(table.waste->cards.back()), -TableLayout::WasteX, 0.01f);

        // A tap where the stock now lies, measured from the canvas's top left, draws a card.
        const std::size_t drawn = WasteCount(run);
        const float stockCentreY = TableLayout::RowTop + TableLayout::CardHeight / 2;
        run.Script({"tap " + std::to_string(540 - TableLayout::StockX) + " " + std::to_string(stockCentreY),
                    "advance 1"});
        EXPECT_EQ(WasteCount(run), drawn + 1);
        run.Stop();
    }
    GameRun again(saves.path(), GameRun::ReturningPlayer());
    again.Script({"advance 1.5", "press Play", "advance 2"});
    EXPECT_EQ(again.Dump().at("settings").at("leftHanded"), true);
    EXPECT_NEAR(UiX(Table::Find()->objects.stock), -TableLayout::StockX, 0.01f);
}

}  // namespace
