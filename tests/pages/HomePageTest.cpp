/*
 * Tests the home page as the popup manager opens and closes it. SmallHomePage builds a minimal
 * page, the fixture hands it to a manager and listens for closings, and tests open it through Open
 * and press buttons by name with OnClick. The events a button sends are compared with the list in
 * posted, which the fixture also samples at the moment of closing to check their order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Image.h"
#include "engine/core/Text.h"
#include "flow/PopupFixture.h"
#include "flow/PopupManager.h"
#include "pages/HomePage.h"

namespace {

// A home page with only what it touches: its backdrop, its frame with group opacity, the count.
engine::GameObject* SmallHomePage(engine::GameObject* parent) {
    engine::GameObject* object = parent->AddChild("Home");
    // Starts partly opaque, so the test can tell that the showing clears it.
    object->AddComponent<engine::Image>()->color = {0, 0, 0, 0.7f};
    object->SetActive(false);
    auto* page = object->AddComponent<HomePage>();
    page->widget = PopupWidget::HOME_PAGE;
    engine::GameObject* frame = object->AddChild("Frame");
    // The opacity that the fade test reads belongs to the frame and not to the whole page.
    frame->AddComponent<engine::CanvasGroup>();
    page->PopupBorder = frame->transform();
    page->level = frame->AddChild("Level")->AddComponent<engine::Text>();
    return object;
}

class HomePageTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        manager = PopupsWith(PopupWidget::HOME_PAGE, SmallHomePage);
        manager->OnClose.AddListener([this](PopupWidget widget, engine::GameObject*) {
            closed.push_back(widget);
            // Keeps the number of events sent up to this moment, because after the close the order
            // of event and closing can no longer be seen.
            postedBeforeClose = posted.size();
        });
    }
    HomePage* Open(bool animation = true, std::function<void()> onComplete = {}) {
        return manager->PopUp(PopupWidget::HOME_PAGE, animation, std::move(onComplete))->GetComponent<HomePage>();
    }

    PopupManager* manager = nullptr;
    std::vector<PopupWidget> closed;
    size_t postedBeforeClose = 0;
};

TEST_F(HomePageTest, CountShowsDealsWonEachTimeThePageComesUp) {
    HomePage* page = Open();
    EXPECT_EQ(page->level->text, "0");
    // Changed while the page is open, so the new number must come from the next showing.
    Game().Stage = 7;
    manager->PopHide(PopupWidget::HOME_PAGE, true);
    EXPECT_FALSE(page->gameObject()->activeSelf());  // the home page goes at once
    Open();
    EXPECT_EQ(page->level->text, "7");
}

TEST_F(HomePageTest, ShowClearsTheBackdropFadesTheFrameInAndCompletesAtOnce) {
    bool completed = false;
    HomePage* page = Open(true, [&] { completed = true; });
    // Checked before any time passes: completion does not wait for the fade, which has only begun
    // at opacity 0.
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(page->gameObject()->GetComponent<engine::Image>()->color.a, 0);
    auto* group = page->PopupBorder->gameObject()->GetComponent<engine::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha, 0);
    // The frame fades at full size and does not grow into place.
    EXPECT_FLOAT_EQ(page->PopupBorder->localScale().x, 1);
    // The wide range only asks for a fade in progress, without fixing its exact curve; by 0.16
    // seconds it must be finished.
    Advance(0.06f);
    EXPECT_GT(group->alpha, 0.2f);
    EXPECT_LT(group->alpha, 0.95f);
    Advance(0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

struct HomeCase {
    const char* name;
    // Empty when the name must send nothing.
    std::optional<UBusEventType> event;
    bool closes;
};

// The parameter interface is added beside HomePageTest, so these cases keep its manager and
// listener.
class HomePageButtons : public HomePageTest, public testing::WithParamInterface<HomeCase> {};

TEST_P(HomePageButtons, EachNamePostsItsEventAndOnlyPlayCloses) {
    const HomeCase& c = GetParam();
    HomePage* page = Open(false);
    page->OnClick(c.name);

    // The whole list is compared, so an extra event from opening or closing the page would fail
    // too.
    std::vector<UBusEventType> expected;
    if (c.event) expected.push_back(*c.event);
    EXPECT_EQ(posted, expected);
    EXPECT_EQ(page->gameObject()->activeSelf(), !c.closes);
    EXPECT_EQ(closed.size(), c.closes ? 1u : 0u);
    if (c.closes) {
        EXPECT_EQ(postedBeforeClose, 1u);  // the deal is asked for before the page reports
    }
}

// The last case differs from Play only in its first letter and must do nothing, so names are
// matched by exact case.
INSTANTIATE_TEST_SUITE_P(Names, HomePageButtons,
                         testing::Values(HomeCase{"Theme", UBusEventType::SHOW_THEME, false},
                                         HomeCase{"Setting", UBusEventType::SHOW_SETTING, false},
                                         HomeCase{"Play", UBusEventType::NEW_GAME, true},
                                         HomeCase{"play", std::nullopt, false}));

}  // namespace
