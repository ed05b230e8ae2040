// The left-handed table: the row under the banner mirrored, its cards with it, and the choice
// kept in the settings store for the next table.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/io/SettingsStore.h"
#include "scenes/LeftHandedTable.h"
#include "scenes/TableLayout.h"

namespace {

using namespace TableLayout;

// A pile's or card's distance from the canvas centre across, in UI units.
float UiX(const engine::RectTransform* rect) { return rect->position().x * engine::UnitsPerWorldUnit; }
float UiX(const engine::Component* object) { return UiX(object->transform()); }

struct Hand {
    const char* name;
    bool leftHanded;
    float side;  // the sign the row's right-handed places take
};

void PrintTo(const Hand& hand, std::ostream* os) { *os << hand.name; }

const Hand Hands[] = {{"RightHanded", false, 1}, {"LeftHanded", true, -1}};

class LeftHandedTableTest : public TableFixture, public testing::WithParamInterface<Hand> {
protected:
    void ExpectRowFor(const TableObjects& objects, float side) const {
        for (std::size_t i = 0; i < objects.foundations.size(); ++i)
            EXPECT_NEAR(UiX(objects.foundations[i]), side * FoundationX[i], 0.01f) << "foundation" << i;
        EXPECT_NEAR(UiX(objects.stock), side * StockX, 0.01f);
        EXPECT_NEAR(UiX(objects.waste), side * WasteX, 0.01f);
    }
};

// Switched mid-deal: the row's cards keep their places in their piles, so the waste's fan still
// opens to the right, and the columns stay put.
TEST_P(LeftHandedTableTest, SwitchMovesTheRowAndItsCardsAtOnce) {
    const Hand& hand = GetParam();
    Lay(table->stock, {"#KC", "#QC"});
    Lay(table->waste, {"4H", "5H", "6H"});
    Lay(table->foundations[1], {"AS", "2S"});
    const float columnX = UiX(table->columns[3]);

    LeftHandedTable::Set(hand.leftHanded);
    EXPECT_EQ(engine::SettingsStore::Instance().GetBool(LeftHandedTable::SettingKey, !hand.leftHanded), hand.leftHanded);
    ExpectRowFor(*table, hand.side);
    const std::vector<float> fan = {-55, 0, 55};
    for (std::size_t i = 0; i < fan.size(); ++i)
        EXPECT_NEAR(UiX(table->waste->cards[i]), hand.side * WasteX + fan[i], 0.01f) << "waste card " << i;
    for (const CardView* card : table->stock->cards) EXPECT_NEAR(UiX(card), hand.side * StockX, 0.01f);
    EXPECT_NEAR(UiX(table->foundations[1]->cards.back()), hand.side * FoundationX[1], 0.01f);
    EXPECT_NEAR(UiX(table->columns[3]), columnX, 0.01f);
    // The foundation's score popup shows over its pile.
    EXPECT_NEAR(UiX(table->foundations[1]->CollectHintShown->transform()), hand.side * FoundationX[1], 0.01f);
}

// Switching back undoes the mirror exactly.
TEST_P(LeftHandedTableTest, SwitchingTwiceRestoresTheRow) {
    const Hand& hand = GetParam();
    LeftHandedTable::Set(!hand.leftHanded);
    LeftHandedTable::Set(hand.leftHanded);
    ExpectRowFor(*table, hand.side);
}

TEST_P(LeftHandedTableTest, NextTableIsBuiltTheStoredWay) {
    const Hand& hand = GetParam();
    engine::SettingsStore::Instance().SetBool(LeftHandedTable::SettingKey, hand.leftHanded);
    EXPECT_EQ(LeftHandedTable::Stored(), hand.leftHanded);
    ExpectRowFor(BuildTable()->objects, hand.side);
}

INSTANTIATE_TEST_SUITE_P(Hands, LeftHandedTableTest, testing::ValuesIn(Hands),
                         [](const testing::TestParamInfo<Hand>& hand) { return std::string(hand.param.name); });

using LeftHandedDefault = TableFixture;

TEST_F(LeftHandedDefault, TableIsRightHandedUntilTheChoiceIsMade) {
    EXPECT_FALSE(LeftHandedTable::Stored());
    EXPECT_GT(UiX(table->stock), 0);
    EXPECT_LT(UiX(table->foundations[0]), 0);
}

}  // namespace
