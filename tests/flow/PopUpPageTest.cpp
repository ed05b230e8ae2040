/*
 * Steps a single page through its show and hide animations and checks the panel's scale, the
 * dimming and the panel's opacity at the start, on the way and at the end. It also pins down when
 * the completion callback runs and what happens when a show and a hide interrupt each other. A
 * second, parameterised suite checks the panel's target scale against the canvas height. The page
 * stands at the root of the scene without a manager, so the tests call its Setup themselves before
 * showing it.
 */
#include <gtest/gtest.h>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "flow/PopUpPage.h"
#include "flow/PopupFixture.h"
#include "support/Required.h"

namespace {

class PopUpPageTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        object = BuildTestPage(nullptr, PopupWidget::PauseGame);
        page = &ComponentOf<PopUpPage>(object);
        page->Setup();
    }
    [[nodiscard]] float PanelScale() const { return page->PopupBorder->localScale().x; }
    // The dimming image sits on the page object itself and is built with an alpha of 0.5, while
    // the opacity read below belongs to the panel.
    [[nodiscard]] float DimAlpha() const { return ComponentOf<engine::Image>(object).color.a; }
    [[nodiscard]] float GroupAlpha() const {
        return ComponentOf<engine::CanvasGroup>(page->PopupBorder->gameObject()).alpha;
    }

    engine::GameObject* object = nullptr;
    PopUpPage* page = nullptr;
};

TEST_F(PopUpPageTest, AnimatedShowGrowsThePanelAndDimsTheTableThenCallsBack) {
    int completed = 0;
    page->Show(true, [&] { ++completed; });
    EXPECT_TRUE(object->activeSelf());
    // Checked before any frame has run: Show itself must put the panel at its starting scale and
    // clear the dimming, or the first frame would flash the old state.
    EXPECT_FLOAT_EQ(PanelScale(), 0.4f);
    EXPECT_FLOAT_EQ(DimAlpha(), 0);

    Advance(0.06f);
    EXPECT_NEAR(PanelScale(), 0.7f, 0.02f);  // linear: halfway from 0.4 to 1
    EXPECT_GT(DimAlpha(), 0.1f);
    EXPECT_LT(DimAlpha(), 0.7f);
    EXPECT_EQ(completed, 0);

    // Brings the total to 0.16 seconds. Being halfway at 0.06 puts the end of the growth at 0.12,
    // so the show is over by now.
    Advance(0.1f);
    EXPECT_FLOAT_EQ(PanelScale(), 1);
    EXPECT_FLOAT_EQ(DimAlpha(), 0.8f);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(PopUpPageTest, ShowWithoutAnimationIsAtOnceAndNeverCallsBack) {
    // Leaves the panel as a finished hide does, small and transparent, so the show has to restore
    // both values itself.
    page->PopupBorder->SetLocalScale({0.3f, 0.3f, 0.3f});
    ComponentOf<engine::CanvasGroup>(page->PopupBorder->gameObject()).alpha = 0;
    bool completed = false;
    page->Show(false, [&] { completed = true; });
    Advance(0.5f);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(PanelScale(), 1);
    EXPECT_FLOAT_EQ(GroupAlpha(), 1);
    EXPECT_FLOAT_EQ(DimAlpha(), 0.5f);  // the dimming keeps what it had
    EXPECT_FALSE(completed);
}

TEST_F(PopUpPageTest, AnimatedHideShrinksFadesAndDeactivatesAtItsEnd) {
    page->Show(false);
    page->Hide(true);
    Advance(0.15f);
    EXPECT_TRUE(object->activeSelf());
    // Advance drops a remainder below half a frame, so this runs four frames, about 0.067 seconds.
    // The hide must therefore end between 0.15 and roughly 0.217 seconds.
    Advance(0.07f);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FLOAT_EQ(PanelScale(), 0.3f);
    EXPECT_FLOAT_EQ(DimAlpha(), 0);
    EXPECT_FLOAT_EQ(GroupAlpha(), 0);
}

TEST_F(PopUpPageTest, HideWithoutAnimationDeactivatesAtOnce) {
    page->Show(true);
    // Comes while the show has just begun, and no frame runs before the check, so the page must
    // close within the call.
    page->Hide(false);
    EXPECT_FALSE(object->activeSelf());
}

// The show's callback must not fire for a page that was closed before it finished opening.
TEST_F(PopUpPageTest, HidingDuringTheShowDropsTheShowsCallback) {
    bool completed = false;
    page->Show(true, [&] { completed = true; });
    Advance(0.05f);
    page->Hide(true);
    // Long enough for both animations to end, so a callback left over from the show would have
    // fired by now.
    Advance(0.5f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(object->activeSelf());
}

// A show during a hide must not be undone by the hide's end.
TEST_F(PopUpPageTest, ShowingDuringTheHideKeepsThePageOpen) {
    page->Show(false);
    page->Hide(true);
    // Still inside the hide, which runs for more than 0.15 seconds, so its end is pending when the
    // page is shown again.
    Advance(0.1f);
    page->Show(true);
    Advance(0.5f);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(PanelScale(), 1);
}

struct ScaleCase {
    float canvasHeight;
    bool adaptor;
    float expected;
};

class PopUpPageScale : public PopupFixture, public testing::WithParamInterface<ScaleCase> {};

TEST_P(PopUpPageScale, PanelShrinksOnlyOnScreensShorterThanTheReference) {
    const ScaleCase& c = GetParam();
    // The canvas size and the adaptor switch are set before Setup, because the target scale is
    // checked directly after it, with no show in between.
    engine::Scene::Get().SetCanvasSize(1080, c.canvasHeight);
    engine::GameObject* object = BuildTestPage(nullptr, PopupWidget::PauseGame);
    auto* page = &ComponentOf<PopUpPage>(object);
    page->ScaleAdaptor = c.adaptor;
    page->Setup();
    EXPECT_NEAR(page->targetScale, c.expected, 1e-4f);

    page->Show(true);
    Advance(0.2f);
    EXPECT_NEAR(page->PopupBorder->localScale().x, c.expected, 1e-4f);
}

// With the adaptor on, the scale is the canvas height over 1920, capped at 1: 1600 gives about
// 0.833 and 2400 stays at 1. With it off, 1600 also stays at 1.
INSTANTIATE_TEST_SUITE_P(Screens, PopUpPageScale,
                         testing::Values(ScaleCase{1920, true, 1}, ScaleCase{1600, true, 1600.0f / 1920},
                                         ScaleCase{2400, true, 1}, ScaleCase{1600, false, 1}));

}  // namespace
