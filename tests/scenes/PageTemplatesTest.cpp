#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Toggle.h"
#include "flow/PopUpPage.h"
#include "flow/PopupFixture.h"
#include "pages/WelcomeManager.h"
#include "platform/TarnADManager.h"
#include "scenes/AdTemplates.h"
#include "scenes/PageTemplates.h"
#include "scenes/PopupTemplates.h"
#include "services/DesktopAdManager.h"
#include "support/Required.h"

namespace {

class PageTemplatesTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        canvas = engine::Scene::Get().Create("Canvas");
        canvas->transform()->StretchToParent();
        popups = PopupTemplates::BuildPopupRoot(canvas);
        // The lists are appended to what the popup root already has, not put in its place. The
        // braced loop needs both Widgets() calls to return the same type, and it works on a copy
        // of each list.
        for (auto list : {PageTemplates::Widgets(), PopupTemplates::Widgets()})
            popups->templates.insert(popups->templates.end(), list.begin(), list.end());
        // Makes one listener per slot that ignores the widget and page and records only the slot's
        // name. The pointer is kept by value, which is sound because the names passed in are
        // string literals that live as long as the program.
        auto hear = [this](const char* slot) {
            return [this, slot](PopupWidget, engine::GameObject*) { reports.emplace_back(slot); };
        };
        popups->OnChecked.AddListener(hear("checked"));
        popups->OnCanle.AddListener(hear("cancel"));
        popups->OnClose.AddListener(hear("close"));
    }
    engine::GameObject* Open(PopupWidget widget) {
        engine::GameObject* page = popups->PopUp(widget, true);
        // Time for the opening animation, so that a test's tap comes after it.
        Advance(0.6f);
        return page;
    }

    engine::GameObject* canvas = nullptr;
    PopupManager* popups = nullptr;
    std::vector<std::string> reports;
};

// One tap and all it may cause. For example, Theme on the home page posts SHOW_THEME, reports no
// slot and leaves the page open, while Play posts NEW_GAME, reports "close" and closes it.
struct TapCase {
    PopupWidget widget;
    const char* button;  // path below the page
    std::optional<UBusEventType> event;
    const char* report;  // "" for none
    bool closes;
};

class PageButtons : public PageTemplatesTest, public testing::WithParamInterface<TapCase> {};

TEST_P(PageButtons, ATapOnANamedButtonTakesItsRoute) {
    const TapCase& c = GetParam();
    engine::GameObject* page = Open(c.widget);
    ASSERT_NE(page, nullptr);
    engine::GameObject* button = page->Find(c.button);
    ASSERT_NE(button, nullptr) << c.button;
    Tap(button);
    Advance(0.6f);

    // Whole lists are compared, so a second event or an extra report fails as surely as a missing
    // one.
    EXPECT_EQ(posted, c.event ? std::vector{*c.event} : std::vector<UBusEventType>{});
    // The first character of the report decides: for "" it is the terminating zero, so an empty
    // list is expected.
    EXPECT_EQ(reports, *c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{});
    EXPECT_EQ(page->activeSelf(), !c.closes);
}

// Daily and Random post no event, so the slot alone tells them apart: "checked" for one and
// "cancel" for the other. Every row that closes its page expects exactly one slot, so "checked" or
// "cancel" comes in place of "close" and not along with it.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageButtons,
    testing::Values(TapCase{PopupWidget::HOME_PAGE, "PopupBorder/Play", UBusEventType::NEW_GAME, "close", true},
                    TapCase{PopupWidget::HOME_PAGE, "PopupBorder/Theme", UBusEventType::SHOW_THEME, "", false},
                    TapCase{PopupWidget::HOME_PAGE, "PopupBorder/Setting", UBusEventType::SHOW_SETTING, "", false},
                    TapCase{PopupWidget::NEWGAME_MENU, "Menu/Daily", std::nullopt, "checked", true},
                    TapCase{PopupWidget::NEWGAME_MENU, "Menu/Random", std::nullopt, "cancel", true},
                    TapCase{PopupWidget::NEWGAME_MENU, "Menu/Replay", UBusEventType::REPLAY, "close", true},
                    TapCase{PopupWidget::NEWGAME_MENU, "Menu/Close", std::nullopt, "close", true},
                    TapCase{PopupWidget::PauseGame, "PopupBorder/newgame", UBusEventType::NEW_GAME, "close", true},
                    TapCase{PopupWidget::PauseGame, "PopupBorder/home", UBusEventType::RETURN_HOME, "close", true},
                    TapCase{PopupWidget::PauseGame, "PopupBorder/Close", std::nullopt, "close", true},
                    TapCase{PopupWidget::SETTING_PAGE, "Border/Close", std::nullopt, "close", true},
                    TapCase{PopupWidget::MagicWandGuide, "PopupBorder/OK", std::nullopt, "close", true}));

// The sound starts switched on, so the first tap turns it off and the second turns it back on. The
// stored switch, the knob's place (-40 off, 40 on) and the speaker icon must change together.
TEST_F(PageTemplatesTest, TheSoundSwitchFlipsTheSoundAndItsKnob) {
    engine::GameObject* page = Open(PopupWidget::SETTING_PAGE);
    engine::GameObject* sound = page->Find("Border/Sound");
    Tap(sound);
    EXPECT_FALSE(Game().SoundSwitch);
    EXPECT_FALSE(ComponentOf<engine::Toggle>(sound).isOn());
    EXPECT_EQ(sound->Find("Cursor")->transform()->anchoredPosition(), engine::Vec2(-40, 0));
    // The speaker kept showing sound on while muted.
    EXPECT_EQ(ComponentOf<engine::Image>(page->Find("Border/SoundIcon")).sprite, "CommonUI/icon_sound_off");
    Tap(sound);
    EXPECT_EQ(ComponentOf<engine::Image>(page->Find("Border/SoundIcon")).sprite, "CommonUI/icon_sound_on");
    EXPECT_TRUE(Game().SoundSwitch);
    EXPECT_EQ(sound->Find("Cursor")->transform()->anchoredPosition(), engine::Vec2(40, 0));
}

TEST_F(PageTemplatesTest, TheAdBreakComesAndGoesWithoutAnimation) {
    engine::GameObject* page = popups->PopUp(PopupWidget::AD_BREAK, false);
    EXPECT_TRUE(page->activeSelf());
    // No time is advanced in this test, so both showing and hiding have to take effect within the
    // call.
    popups->PopHide(PopupWidget::AD_BREAK, false);
    EXPECT_FALSE(page->activeSelf());
}

TEST_F(PageTemplatesTest, TheWelcomeShowsTheDayAndCallsBackAtTheEndOfItsClip) {
    WelcomeManager* welcome = PageTemplates::Welcome(canvas);
    int called = 0;
    welcome->Popup([&] { ++called; });
    EXPECT_EQ(welcome->DayNum->sprite, "welcome/welcome_day_0");
    // The two steps bracket the clip's end: 0.1 before it nothing has been called, and 0.1 after
    // it the callback has run once and the page is hidden.
    Advance(PageTemplates::WelcomeLength - 0.1f);
    EXPECT_EQ(called, 0);
    Advance(0.2f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(welcome->gameObject()->activeSelf());
}

TEST_F(PageTemplatesTest, TheAdStandInPaysAWatchedRewardThroughItsCloseControl) {
    DesktopAdManager* ads = AdTemplates::BuildAdStandIn(canvas);
    ASSERT_EQ(TarnADManager::Instance(), ads);
    std::vector<bool> answers;
    ads->ShowReward("Roulette", [&](bool earned) { answers.push_back(earned); }, "default");
    // The close control is tapped just after the reward time is up. The list then holds a single
    // true, so the reward is answered once and as earned.
    Advance(ads->rewardSeconds + 0.1f);
    Tap(ads->rewardOverlay->Find("AdClose"));
    EXPECT_EQ(answers, std::vector<bool>{true});

    ads->ShowBanner();
    EXPECT_TRUE(ads->BannerShown());
}

}  // namespace
