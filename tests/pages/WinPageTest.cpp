/*
 * Checks the win page inside a real popup manager: the tips it shows, the roulette win it counts
 * and the way it closes itself. The manager builds the page from WinBannerPage, ShowAfter sets the
 * deal time and opens it, and the banner's clip decides when it ends. The fixture listens to
 * OnClose and keeps each reported widget in closed, so a test can tell the report of a close from
 * the page being gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "MenuFixture.h"
#include "engine/core/Image.h"
#include "engine/time/AnimationClip.h"
#include "engine/time/Animator.h"
#include "flow/PopUpPage.h"
#include "flow/PopupManager.h"
#include "pages/WinPage.h"
#include "platform/AnimatorCallback.h"

namespace {

// The builder and the tests share this length, so changing it moves the clip's end and the waits
// together.
constexpr float ClipLength = 1.5f;

// The banner as the game lays it out: its clip says "finished" at its end through the relay,
// and the win page is added once the banner exists.
engine::GameObject* WinBannerPage(engine::GameObject* parent) {
    engine::GameObject* object = parent->AddChild("WinPage");
    object->AddComponent<engine::Image>();
    object->SetActive(false);
    engine::GameObject* banner = object->AddChild("PopupBorder");
    auto clip = std::make_shared<engine::AnimationClip>("WinShow", ClipLength);
    clip->AddEvent(ClipLength, "finished");
    banner->AddComponent<engine::Animator>()->AddState(WinPage::ShowState, clip);
    banner->AddComponent<AnimatorCallback>();
    auto* page = object->AddComponent<PopUpPage>();
    page->widget = PopupWidget::WIN_PAGE;
    page->PopupBorder = banner->transform();
    object->AddComponent<WinPage>()->Tips = banner->AddChild("Tips")->AddComponent<engine::Text>();
    return object;
}

class WinPageTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::GameObject* root = Make("PopupRoot");
        manager = root->AddComponent<PopupManager>();
        manager->root = root;
        manager->templates.push_back({PopupWidget::WIN_PAGE, WinBannerPage});
        manager->OnClose.AddListener([this](PopupWidget widget, engine::GameObject*) { closed.push_back(widget); });
    }
    WinPage* ShowAfter(float seconds) {
        // The time is stored before PopUp because the tips are compared as soon as the page is
        // returned.
        DataManager::Instance().Time = seconds;
        return manager->PopUp(PopupWidget::WIN_PAGE, false)->GetComponent<WinPage>();
    }
    [[nodiscard]] bool IsOpen() const { return manager->WidgetPopUp(PopupWidget::WIN_PAGE); }

    PopupManager* manager = nullptr;
    std::vector<PopupWidget> closed;
};

struct BeatCase {
    float seconds;
    const char* tips;
};

void PrintTo(const BeatCase& c, std::ostream* os) { *os << c.seconds << " s"; }

class WinPageBeat : public WinPageTest, public testing::WithParamInterface<BeatCase> {};

TEST_P(WinPageBeat, TipsTellTheShareOfPlayersBeaten) {
    EXPECT_EQ(ShowAfter(GetParam().seconds)->Tips->text, GetParam().tips);
}

// The outer cases pin both limits: 0 s and 80 s give the same 99%, and 575 s and 3600 s the same
// 1%.
INSTANTIATE_TEST_SUITE_P(
    DealTimes, WinPageBeat,
    testing::Values(BeatCase{0, "You beat 99% of players!"}, BeatCase{80, "You beat 99% of players!"},
                    BeatCase{200, "You beat 76% of players!"}, BeatCase{429, "You beat 30% of players!"},
                    // Below 30% the share is doubled, so a slower deal reads higher here.
                    BeatCase{431, "You beat 59% of players!"}, BeatCase{574, "You beat 2% of players!"},
                    BeatCase{575, "You beat 1% of players!"}, BeatCase{3600, "You beat 1% of players!"}));

TEST_F(WinPageTest, EveryShowingCountsAWinTowardTheRoulette) {
    // The count lives in a shared instance, so the test measures from its present value and not
    // from zero.
    const int before = RouletteDataManager::Instance().Data().WinChessCount;
    ShowAfter(100);
    EXPECT_EQ(RouletteDataManager::Instance().Data().WinChessCount, before + 1);
    // This runs 0.3 s past the clip's end, so the first showing has closed before the page is
    // shown again.
    Advance(ClipLength + 0.3f);
    ShowAfter(100);
    EXPECT_EQ(RouletteDataManager::Instance().Data().WinChessCount, before + 2);
}

TEST_F(WinPageTest, ClosesItselfWhenItsClipFinishesEveryTimeItIsShown) {
    // The second round proves that the clip's end event works again on a later showing, not just
    // on the first.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        ShowAfter(120);
        Advance(ClipLength - 0.1f);
        EXPECT_TRUE(IsOpen());
        EXPECT_EQ(closed.size(), static_cast<std::size_t>(showing - 1));
        Advance(0.2f);
        EXPECT_EQ(closed.size(), static_cast<std::size_t>(showing)) << "the close is reported";
        // Closing takes a moment after it is reported. In each round the checks fall at 1.4 s
        // (open), 1.6 s (reported) and 1.85 s (no longer open).
        Advance(0.25f);
        EXPECT_FALSE(IsOpen());
    }
    EXPECT_EQ(closed.back(), PopupWidget::WIN_PAGE);
}

}  // namespace
