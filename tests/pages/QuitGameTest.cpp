/*
 * Clicks each button name on the pause page and compares what follows with a table row. The
 * fixture's popup manager builds the page through SmallPause, PopUp shows it, and OnClick gets the
 * name. The bus events in `posted`, the page's active flag and the widgets reported by OnClose are
 * then read with no time advanced, so closing has to finish inside the click.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "flow/PopupFixture.h"
#include "flow/PopupManager.h"
#include "pages/HomeQuitGame.h"

namespace {

engine::GameObject* SmallPause(engine::GameObject* parent) {
    engine::GameObject* object = parent->AddChild("Pause");
    object->SetActive(false);
    object->AddComponent<HomeQuitGame>()->widget = PopupWidget::PauseGame;
    return object;
}

struct PauseCase {
    const char* name;
    std::optional<UBusEventType> event;
};

class QuitGameButtons : public PopupFixture, public testing::WithParamInterface<PauseCase> {};

TEST_P(QuitGameButtons, EachNamePostsItsEventAndThePageClosesAtOnce) {
    const PauseCase& c = GetParam();
    auto* manager = PopupsWith(PopupWidget::PauseGame, SmallPause);
    std::vector<PopupWidget> closed;
    manager->OnClose.AddListener([&](PopupWidget widget, engine::GameObject*) { closed.push_back(widget); });

    auto* page = manager->PopUp(PopupWidget::PauseGame, true)->GetComponent<HomeQuitGame>();
    page->OnClick(c.name);

    // A row without an event expects an empty list, so "close" has to hide the page and post
    // nothing.
    EXPECT_EQ(posted, c.event ? std::vector{*c.event} : std::vector<UBusEventType>{});
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_EQ(closed, std::vector{PopupWidget::PauseGame});
}

INSTANTIATE_TEST_SUITE_P(Names, QuitGameButtons,
                         testing::Values(PauseCase{"newgame", UBusEventType::NEW_GAME},
                                         PauseCase{"replay", UBusEventType::REPLAY},
                                         PauseCase{"home", UBusEventType::RETURN_HOME},
                                         PauseCase{"close", std::nullopt}));

}  // namespace
