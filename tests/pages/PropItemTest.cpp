/*
 * Checks the prop button's badge and its enabled state, the names of the props, and the separate
 * wand widget. The prop item finds its badge text below PropAmount, so SetUp builds that child
 * before any amount is set.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/core/Button.h"
#include "pages/MagicWandWidget.h"
#include "pages/PropItem.h"

namespace {

class PropItemTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::GameObject* root = Make("Hint");
        button = root->AddComponent<engine::Button>();
        item = root->AddComponent<PropItem>();
        item->EnableIcon = Make("Enable", root);
        item->DisableIcon = Make("Disable", root);
        item->PropAmount = Make("Amount", root);
        badge = MakeText("Text", item->PropAmount);
    }

    engine::Button* button = nullptr;
    PropItem* item = nullptr;
    engine::Text* badge = nullptr;
};

TEST_F(PropItemTest, BadgeShowsTheCountOrAPlusWhenNoneIsLeft) {
    // Everything below 1 shows the plus, so a negative count never appears as a number.
    const std::pair<int, const char*> cases[] = {{3, "3"}, {1, "1"}, {0, "+"}, {-2, "+"}, {12, "12"}};
    for (const auto& [amount, text] : cases) {
        item->SetAmount(amount);
        EXPECT_EQ(badge->text, text) << "amount " << amount;
    }
}

TEST_F(PropItemTest, EnableSwitchesIconsBadgeAndButtonTogether) {
    // An item counts as enabled before SetEnable has ever been called.
    EXPECT_TRUE(item->Enable());
    // Ends on false again, so switching off is tested from both the untouched and the switched-on
    // state.
    for (bool enable : {false, true, false}) {
        item->SetEnable(enable);
        EXPECT_EQ(item->Enable(), enable);
        EXPECT_EQ(item->EnableIcon->activeSelf(), enable);
        EXPECT_EQ(item->DisableIcon->activeSelf(), !enable);
        EXPECT_EQ(item->PropAmount->activeSelf(), enable);
        EXPECT_EQ(button->interactable(), enable);
    }
}

TEST_F(PropItemTest, PropNamesAreTheAdPlacements) {
    // The names reach the ad layer as the position of the reward ad, so renaming one changes what
    // is requested there.
    EXPECT_EQ(PropTypeName(PropType::MagicWand), "MagicWand");
    EXPECT_EQ(PropTypeName(PropType::Hint), "Hint");
    EXPECT_EQ(PropTypeName(PropType::Undo), "Undo");
}

TEST_F(PropItemTest, WandWidgetHidesItsBadgeWithoutWands) {
    auto* widget = Make("Widget")->AddComponent<MagicWandWidget>();
    widget->amount = Make("Badge", widget->gameObject());
    engine::Text* text = MakeText("Text", widget->amount);
    widget->SetAmount(4);
    EXPECT_TRUE(widget->amount->activeSelf());
    EXPECT_EQ(text->text, "4");
    // At zero this widget hides the badge altogether, where a prop item would show a plus.
    widget->SetAmount(0);
    EXPECT_FALSE(widget->amount->activeSelf());
    widget->SetAmount(-1);
    EXPECT_FALSE(widget->amount->activeSelf());
}

}  // namespace
