/*
 * Checks how the popup manager builds pages from templates, keeps them for later showings and
 * passes on their button presses. The fixture registers templates for two widgets and counts the
 * builds, so a test can tell a reused page from a new one. Showing and hiding go through the
 * manager, while the results are read from the page objects, the error log and the order of the
 * children under the root. The parameterised suite taps real buttons and records what the
 * manager's listeners hear.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/time/Tween.h"
#include "flow/PopUpPage.h"
#include "flow/PopupFixture.h"
#include "flow/PopupManager.h"
#include "support/Required.h"

namespace {

class PopupManagerTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        engine::GameObject* root = engine::Scene::Get().Create("PopupRoot");
        manager = root->AddComponent<PopupManager>();
        manager->root = root;
        for (PopupWidget widget : {PopupWidget::PauseGame, PopupWidget::SETTING_PAGE})
            manager->templates.push_back({widget, [this, widget](engine::GameObject* parent) {
                                              // Counts actual builds. The lambda copies the
                                              // widget, since the loop variable is gone by the
                                              // time the manager calls it.
                                              ++built;
                                              return BuildTestPage(parent, widget);
                                          }});
    }
    // The buttons are children of the panel, not of the page, hence the path such as "Panel/Ok".
    [[nodiscard]] engine::GameObject* Button(engine::GameObject* page, const char* name) const {
        return page->Find(std::string("Panel/") + name);
    }

    PopupManager* manager = nullptr;
    int built = 0;
};

TEST_F(PopupManagerTest, NothingIsUpBeforeAPageIsBuilt) {
    EXPECT_FALSE(manager->IsPopup());
    EXPECT_FALSE(manager->WidgetPopUp(PopupWidget::PauseGame));
    // Hiding a page that was not built must do nothing: it neither builds the page nor logs an
    // error.
    manager->PopHide(PopupWidget::PauseGame, true);
    EXPECT_EQ(built, 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PopupManagerTest, APageIsBuiltOnceAndBroughtToTheFrontEachTime) {
    engine::GameObject* first = manager->PopUp(PopupWidget::PauseGame, true);
    // Lets the first show finish, so that the panel stands at full scale and the 0.4 found later
    // can only come from a restart.
    Advance(0.2f);
    engine::GameObject* other = manager->PopUp(PopupWidget::SETTING_PAGE, true);
    EXPECT_EQ(other->GetSiblingIndex(), 1);

    engine::GameObject* again = manager->PopUp(PopupWidget::PauseGame, true);
    EXPECT_EQ(again, first);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(manager->root->childCount(), 2);
    // The first page was at index 0 with the second in front at 1. Showing it again swaps them
    // without adding a child.
    EXPECT_EQ(first->GetSiblingIndex(), 1);
    // The show animation plays again from its start.
    EXPECT_FLOAT_EQ(ComponentOf<PopUpPage>(first).PopupBorder->localScale().x, 0.4f);
    EXPECT_TRUE(manager->WidgetPopUp(PopupWidget::PauseGame));
    EXPECT_TRUE(manager->IsPopup());
}

TEST_F(PopupManagerTest, APageKeepsItsStateBetweenShowings) {
    engine::GameObject* page = manager->PopUp(PopupWidget::PauseGame, false);
    // Serves as a mark on this very page. A show without animation puts the panel at the target
    // scale, so finding 0.5 after reopening proves that the page and its state were kept.
    ComponentOf<PopUpPage>(page).targetScale = 0.5f;
    manager->PopHide(PopupWidget::PauseGame, false);
    EXPECT_FALSE(manager->WidgetPopUp(PopupWidget::PauseGame));
    EXPECT_FALSE(manager->IsPopup());

    manager->PopUp(PopupWidget::PauseGame, false);
    EXPECT_FLOAT_EQ(ComponentOf<PopUpPage>(page).PopupBorder->localScale().x, 0.5f);
}

TEST_F(PopupManagerTest, AWidgetWithoutTemplateIsReportedAndNotBuilt) {
    EXPECT_EQ(manager->PopUp(PopupWidget::Roulette_PAGE, true), nullptr);
    // Asserted because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors().front(), "can not find widget:Roulette_PAGE");
    EXPECT_FALSE(manager->WidgetPopUp(PopupWidget::Roulette_PAGE));
    EXPECT_FALSE(manager->IsPopup());
}

TEST_F(PopupManagerTest, OnCompleteRunsWhenTheAnimatedShowEnds) {
    int completed = 0;
    manager->PopUp(PopupWidget::PauseGame, true, [&] { ++completed; });
    // The show has to end after 0.1 and by 0.15 seconds, and its callback must run exactly once.
    Advance(0.1f);
    EXPECT_EQ(completed, 0);
    Advance(0.05f);
    EXPECT_EQ(completed, 1);
}

// Pairs a button's object name with the label of the listener that should hear it, and says
// whether the press also closes the page.
struct ActionCase {
    const char* button;
    const char* slot;
    bool hides;
};

class PopupManagerActions : public PopupManagerTest, public testing::WithParamInterface<ActionCase> {};

// Each listener records which slot spoke, for which page, and whether the page had already begun
// to close at that moment.
TEST_P(PopupManagerActions, ButtonsReportThroughTheManagerWithThePage) {
    const ActionCase& c = GetParam();
    struct Heard {
        std::string slot;
        PopupWidget widget;
        engine::GameObject* page;
        bool closing;
    };
    std::vector<Heard> heard;
    // The label is copied into the listener, but the list is held by reference, so reports may
    // arrive only while the test body is running.
    auto listen = [&](PopupManager::Report& report, const char* slot) {
        report.AddListener([&heard, slot](PopupWidget widget, engine::GameObject* page) {
            // A running tween on the panel is taken as the sign that the page is closing. That
            // holds because the page is opened without animation, which leaves no show tween to be
            // mistaken for a hide.
            const bool closing = engine::Tweens::Get().IsTweening(page->Find("Panel"));
            heard.push_back({slot, widget, page, closing});
        });
    };
    listen(manager->OnChecked, "checked");
    listen(manager->OnCanle, "cancel");
    listen(manager->OnClose, "close");
    // A second listener on the same report shows that adding one does not replace the other.
    listen(manager->OnClose, "close again");

    engine::GameObject* page = manager->PopUp(PopupWidget::SETTING_PAGE, false);
    Tap(Button(page, c.button));

    // Two listeners sit on the close report, so one tap gives two entries there and one entry for
    // the other buttons.
    const size_t expected = std::string(c.slot) == "close" ? 2 : 1;
    ASSERT_EQ(heard.size(), expected);
    EXPECT_EQ(heard.front().slot, c.slot);
    EXPECT_EQ(heard.front().widget, PopupWidget::SETTING_PAGE);
    EXPECT_EQ(heard.front().page, page);
    // For a button that closes the page, the hide must already have started when the listeners are
    // told; a listener thus sees a page on its way out.
    EXPECT_EQ(heard.front().closing, c.hides);
    // Outlasts the hide, so the page's active state is final: closed after Ok and Close, still
    // open after Cancel.
    Advance(0.5f);
    EXPECT_EQ(page->activeSelf(), !c.hides);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PopupManagerActions,
                         testing::Values(ActionCase{"Ok", "checked", true}, ActionCase{"Cancel", "cancel", false},
                                         ActionCase{"Close", "close", true}));

}  // namespace
