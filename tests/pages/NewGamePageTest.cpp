/*
 * Opens the new-game menu through a popup manager and checks its slides, its safe-area offset and
 * what each entry does. SmallMenu builds the page, and SetUp listens on the manager's three
 * outcome events, noting which one fired and how many bus events had been posted by then. Open
 * waits until the slide-in has ended, so tests that look at the movement itself call PopUp
 * directly. The parameterised test at the end runs one row per menu entry.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "flow/PopupFixture.h"
#include "flow/PopupManager.h"
#include "pages/NewGamePage.h"

namespace {

// Builds the least the page needs: a background image to fade, the strip and the menu panel to
// slide, and the widget id it is reported under.
engine::GameObject* SmallMenu(engine::GameObject* parent) {
    engine::GameObject* object = parent->AddChild("NewGame");
    // Fully transparent at the start, so the fade to 0.6 can be measured.
    object->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    object->SetActive(false);
    auto* page = object->AddComponent<NewGamePage>();
    page->widget = PopupWidget::NEWGAME_MENU;
    page->ExpProccess = object->AddChild("ExpProccess")->transform();
    page->Menu = object->AddChild("Menu")->transform();
    return object;
}

class NewGamePageTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        manager = PopupsWith(PopupWidget::NEWGAME_MENU, SmallMenu);
        // Makes one listener per outcome, labelled with the slot's name. The labels are string
        // literals, so the pointer each listener keeps stays valid.
        auto hear = [this](const char* slot) {
            return [this, slot](PopupWidget widget, engine::GameObject*) {
                EXPECT_EQ(widget, PopupWidget::NEWGAME_MENU);
                reports.push_back(slot);
                // Keeps the number of bus events seen up to this report, from which the Replay
                // case reads the order of the two.
                postedAtReport = posted.size();
            };
        };
        manager->OnChecked.AddListener(hear("checked"));
        manager->OnCanle.AddListener(hear("cancel"));
        manager->OnClose.AddListener(hear("close"));
    }
    NewGamePage* Open() {
        auto* page = manager->PopUp(PopupWidget::NEWGAME_MENU, true)->GetComponent<NewGamePage>();
        // Longer than the 0.5 s slide-in, so the caller gets a page at rest.
        Advance(0.6f);
        return page;
    }

    PopupManager* manager = nullptr;
    std::vector<std::string> reports;
    size_t postedAtReport = 0;
};

TEST_F(NewGamePageTest, ShowSlidesTheStripAndTheMenuInAndHideSlidesThemOut) {
    auto* page = manager->PopUp(PopupWidget::NEWGAME_MENU, true)->GetComponent<NewGamePage>();
    // Right after PopUp, before any time passes, both parts already stand at their start points
    // off the rest position.
    EXPECT_EQ(page->ExpProccess->anchoredPosition(), engine::Vec2(0, 220));
    EXPECT_EQ(page->Menu->anchoredPosition(), engine::Vec2(0, -750));
    Advance(0.5f);
    EXPECT_EQ(page->ExpProccess->anchoredPosition(), engine::Vec2(0, -250));
    EXPECT_EQ(page->Menu->anchoredPosition(), engine::Vec2(0, 20));
    EXPECT_FLOAT_EQ(page->gameObject()->GetComponent<engine::Image>()->color.a, 0.6f);

    page->Hide(true);
    Advance(0.4f);
    // The page has to stay active while it slides out; it is switched off only between 0.4 and 0.5
    // s.
    EXPECT_TRUE(page->gameObject()->activeSelf());
    Advance(0.1f);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_EQ(page->Menu->anchoredPosition(), engine::Vec2(0, -750));
    EXPECT_FLOAT_EQ(page->gameObject()->GetComponent<engine::Image>()->color.a, 0);
}

// The menu rested on the bottom edge, where a phone's home bar covered the code field.
TEST_F(NewGamePageTest, TheMenuRestsAboveTheHomeBar) {
    // An empty result means the safe area was accepted; without it the position below would prove
    // nothing.
    ASSERT_FALSE(engine::Screen::SetSafeArea({.top = 0, .bottom = 80, .left = 0, .right = 0}).has_value());
    auto* page = manager->PopUp(PopupWidget::NEWGAME_MENU, true)->GetComponent<NewGamePage>();
    Advance(0.5f);
    // The bottom inset is added to the normal rest height, 20 + 80 = 100.
    EXPECT_EQ(page->Menu->anchoredPosition(), engine::Vec2(0, 20 + 80));
}

TEST_F(NewGamePageTest, HideWithoutAnimationIsAtOnceAndNotUndoneBySlidesInFlight) {
    NewGamePage* page = Open();
    page->Hide(true);
    Advance(0.2f);
    // The animated hide is 0.2 s old here and would end 0.2 to 0.3 s later, in the middle of the
    // new show. Waiting 0.6 s after reopening passes that moment.
    manager->PopHide(PopupWidget::NEWGAME_MENU, false);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    manager->PopUp(PopupWidget::NEWGAME_MENU, true);
    Advance(0.6f);
    EXPECT_TRUE(page->gameObject()->activeSelf());  // the first hide's end no longer deactivates it
    EXPECT_EQ(page->Menu->anchoredPosition(), engine::Vec2(0, 20));
}

// One menu entry: the name clicked, the game type expected in the record afterwards, the outcome
// reported and whether REPLAY is posted.
struct MenuCase {
    const char* name;
    GameType stored;
    const char* report;  // empty: none
    bool postsReplay;
};

class NewGameMenuRoutes : public NewGamePageTest, public testing::WithParamInterface<MenuCase> {};

TEST_P(NewGameMenuRoutes, EachEntryStoresTheKindAndReportsItsRoute) {
    const MenuCase& c = GetParam();
    // Rows that expect Hard therefore prove that the entry left the stored type alone.
    Game().GameType = GameType::Hard;  // a kind no entry writes
    NewGamePage* page = Open();
    page->OnMenuClick(c.name);

    EXPECT_EQ(Game().GameType, c.stored);
    const std::vector<std::string> expected = *c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{};
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(posted, c.postsReplay ? std::vector{UBusEventType::REPLAY} : std::vector<UBusEventType>{});
    if (c.postsReplay) {
        // Zero is also the field's initial value, so this means something only together with the
        // check above that a report came in.
        EXPECT_EQ(postedAtReport, 0u);  // the menu reports its close before REPLAY
    }
    Advance(0.6f);
    // A page that reported an outcome has closed by now; one without a report, as for Journey,
    // stays open.
    EXPECT_EQ(page->gameObject()->activeSelf(), !*c.report);
}

INSTANTIATE_TEST_SUITE_P(Entries, NewGameMenuRoutes,
                         testing::Values(MenuCase{"Daily", GameType::DailyChallenge, "checked", false},
                                         MenuCase{"Winning", GameType::Winning, "checked", false},
                                         MenuCase{"Random", GameType::Random, "cancel", false},
                                         MenuCase{"Replay", GameType::Hard, "close", true},
                                         MenuCase{"Journey", GameType::Hard, "", false}));

}  // namespace
