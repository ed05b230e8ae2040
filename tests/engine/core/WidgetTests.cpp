/*
 * Drives buttons and toggles through the same path as a player's touch: pointer events are queued
 * on Input, and a Frame dispatches them before it updates the components. Each widget sits on its
 * own 100 x 100 image, which gives the pointer something to hit. The tests then read listener
 * counts, tints and states, so a pushed event has no effect to check until a Frame has run.
 */
#include <vector>

#include "SceneFixture.h"
#include "engine/core/Button.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Toggle.h"

using namespace engine;

namespace {

class WidgetTest : public SceneFixture {
protected:
    template <class W>
    static W* Widget(const char* name, Vec2 at, GameObject* parent = nullptr) {
        GameObject* o = Box(name, at, {100, 100}, parent);
        o->AddComponent<Image>();
        return o->AddComponent<W>();
    }
    // Press and release are both queued before the one Frame, so a whole click is handled within a
    // single frame.
    static void Click(Vec2 at) {
        Input::Get().PushPointerDown(Screen(at.x, at.y));
        Input::Get().PushPointerUp(Screen(at.x, at.y));
        Frame();
    }
};

}  // namespace

TEST_F(WidgetTest, ButtonClicksOnlyWhileInteractable) {
    GameObject* page = scene().Create("Page");
    auto* group = page->AddComponent<CanvasGroup>();
    auto* button = Widget<Button>("Ok", {0, 0}, page);
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Click({0, 0});
    button->SetInteractable(false);
    Click({0, 0});
    button->SetInteractable(true);
    // The button's own flag is on again here, so only the group above it can stop the third click.
    group->interactable = false;
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->targetGraphic->tint, button->disabledColor);
}

TEST_F(WidgetTest, ButtonTintsItsGraphicWhilePressed) {
    auto* button = Widget<Button>("Ok", {0, 0});
    auto* image = button->gameObject()->GetComponent<Image>();
    Input::Get().PushPointerDown(Screen(0, 0));
    Frame();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->tint, button->pressedColor);
    EXPECT_EQ(image->color, Color::White()) << "the tint leaves the colour to its tweens";
    // The release is far outside the button, which ends at x = 50, and must still end the press.
    Input::Get().PushPointerUp(Screen(500, 0));
    Frame();
    EXPECT_EQ(image->tint, button->normalColor);
}

TEST_F(WidgetTest, ListenerAddedDuringAClickHearsTheNextOne) {
    auto* button = Widget<Button>("Ok", {0, 0});
    int late = 0;
    // Each click adds one more late listener, which must not run in the call that added it. After
    // two clicks only the first of them has run, once.
    button->onClick.AddListener([&] { button->onClick.AddListener([&] { ++late; }); });
    Click({0, 0});
    EXPECT_EQ(late, 0);
    Click({0, 0});
    EXPECT_EQ(late, 1);
}

TEST_F(WidgetTest, TogglesInAGroupAreExclusive) {
    auto* group = scene().Create("Tabs")->AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        tabs.push_back(Widget<Toggle>("Tab", {-300.0f + 300.0f * i, 0}));
        tabs[i]->SetGroup(group);
        // The index is captured by value because the loop changes it, the counts by reference so
        // that the test sees them.
        tabs[i]->onValueChanged.AddListener([&changes, i](bool) { ++changes[i]; });
    }
    tabs[0]->SetIsOn(true);
    Click({0, 0});  // the middle tab
    EXPECT_FALSE(tabs[0]->isOn());
    EXPECT_TRUE(tabs[1]->isOn());
    Click({0, 0});  // the one that is on cannot be clicked off
    EXPECT_TRUE(tabs[1]->isOn());
    EXPECT_EQ(group->ActiveToggle(), tabs[1]);
    // The first tab went on and then off, the middle one only on. The refused click on the active
    // tab reported nothing.
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0}));

    group->allowSwitchOff = true;
    Click({0, 0});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, ToggleShowsItsGraphicOnlyWhileOn) {
    auto* toggle = Widget<Toggle>("Sound", {0, 0});
    auto* check = toggle->gameObject()->AddChild("Check")->AddComponent<Image>();
    toggle->graphic = check;
    toggle->SetIsOn(true);
    EXPECT_TRUE(check->enabled());
    // The graphic must follow the state with the second argument false as well.
    toggle->SetIsOn(false, false);
    EXPECT_FALSE(check->enabled());
    EXPECT_FALSE(toggle->isOn());
}
