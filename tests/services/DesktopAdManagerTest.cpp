/*
 * Checks the desktop ad manager, which shows overlays of its own as the ads. The fixture builds
 * the overlays by hand and installs the component as the shared TarnADManager; requests then go
 * through that interface, and the outcome is read from the component and from the recorded
 * answers. Time is moved by Advance, and a watched ad gets its verdict when its close button is
 * tapped.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Button.h"
#include "engine/core/Image.h"
#include "engine/core/Text.h"
#include "engine/io/SettingsStore.h"
#include "flow/PopupFixture.h"
#include "platform/TarnADManager.h"
#include "services/DesktopAdManager.h"

namespace {

engine::Button* CloseControl(engine::GameObject* overlay) {
    engine::GameObject* close = overlay->AddChild("AdClose");
    close->AddComponent<engine::Image>();
    return close->AddComponent<engine::Button>();
}

class DesktopAdManagerTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        engine::GameObject* root = engine::Scene::Get().Create("Ads");
        ads = root->AddComponent<DesktopAdManager>();
        ads->banner = root->AddChild("Banner");
        ads->interOverlay = root->AddChild("Inter");
        ads->interClose = CloseControl(ads->interOverlay);
        ads->rewardOverlay = root->AddChild("Reward");
        ads->rewardClose = CloseControl(ads->rewardOverlay);
        ads->rewardLabel = ads->rewardOverlay->AddChild("Label")->AddComponent<engine::Text>();
        // Keeps the label out of hit tests, so that it cannot take a tap meant for the close
        // button.
        ads->rewardLabel->raycastTarget = false;
        // The overlays start hidden, and Install comes last, once the fields are filled.
        for (engine::GameObject* overlay : {ads->banner, ads->interOverlay, ads->rewardOverlay}) overlay->SetActive(false);
        ads->Install();
    }
    // Asks for a rewarded ad and records every answer.
    void Reward() {
        // Appended rather than overwritten, so that a second answer to one request would show up.
        TarnADManager::Instance()->ShowReward("Hint", [this](bool earned) { answers.push_back(earned); }, "default");
    }
    // True if either kind is ready; expecting false therefore rules out both.
    [[nodiscard]] bool Ready() const {
        TarnADManager* manager = TarnADManager::Instance();
        return manager->IsInterReady("start", "default") || manager->IsRewardReady("Hint", "default");
    }

    DesktopAdManager* ads = nullptr;
    std::vector<bool> answers;
};

TEST_F(DesktopAdManagerTest, TheInstalledStandInIsTheAdManagerUntilItGoes) {
    EXPECT_EQ(TarnADManager::Instance(), ads);
    engine::Destroy(ads->gameObject());
    engine::Step(Frame);
    TarnADManager* fallback = TarnADManager::Instance();
    EXPECT_FALSE(fallback->IsInterReady("start", "default"));
    // Empty until the callback runs, which tells a refusal from no answer at all.
    std::optional<bool> answer;
    fallback->ShowReward("Hint", [&](bool earned) { answer = earned; }, "default");
    EXPECT_EQ(answer, std::optional<bool>(false));
}

struct WatchCase {
    float watched;
    bool earned;
};

class RewardWatching : public DesktopAdManagerTest, public testing::WithParamInterface<WatchCase> {};

TEST_P(RewardWatching, RewardIsPaidOnlyForAnAdWatchedToItsEnd) {
    Reward();
    EXPECT_TRUE(ads->RewardShown());
    Advance(GetParam().watched);
    EXPECT_TRUE(answers.empty());  // nothing is reported before the player closes
    Tap(ads->rewardClose->gameObject());
    EXPECT_EQ(answers, std::vector<bool>{GetParam().earned});
    EXPECT_FALSE(ads->RewardShown());
    // A second tap on the closed ad must not pay again.
    Tap(ads->rewardClose->gameObject());
    EXPECT_EQ(answers.size(), 1u);
}

// 4.8 s and 5.1 s sit on either side of the five seconds an ad has to run.
INSTANTIATE_TEST_SUITE_P(Times, RewardWatching,
                         testing::Values(WatchCase{0.5f, false}, WatchCase{4.8f, false}, WatchCase{5.1f, true},
                                         WatchCase{30, true}));

TEST_F(DesktopAdManagerTest, CountdownTellsWhenTheRewardIsEarned) {
    Reward();
    EXPECT_EQ(ads->rewardLabel->text, "Reward in 5");
    // The remaining time is rounded up: after 1.5 s, 3.5 s are left and the label says 4.
    Advance(1.5f);
    EXPECT_EQ(ads->rewardLabel->text, "Reward in 4");
    Advance(4);
    EXPECT_EQ(ads->rewardLabel->text, "Reward earned");
}

TEST_F(DesktopAdManagerTest, AnOpenAdMakesNothingElseReadyUntilItIsClosed) {
    TarnADManager::Instance()->ShowInter("start", "default");
    EXPECT_TRUE(ads->InterShown());
    EXPECT_FALSE(Ready());
    // The request is answered with false at once instead of waiting for the open ad.
    Reward();
    EXPECT_EQ(answers, std::vector<bool>{false});
    Tap(ads->interClose->gameObject());
    EXPECT_FALSE(ads->InterShown());
    EXPECT_TRUE(Ready());
}

TEST_F(DesktopAdManagerTest, ReadinessCanBeWithheld) {
    ads->interReady = false;
    ads->rewardReady = false;
    EXPECT_FALSE(Ready());
    // Asking regardless of the readiness check shows nothing either, and the reward request still
    // gets its answer.
    TarnADManager::Instance()->ShowInter("start", "default");
    Reward();
    EXPECT_FALSE(ads->InterShown());
    EXPECT_FALSE(ads->RewardShown());
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(DesktopAdManagerTest, WithAdsOffNothingShowsAndNothingIsPaid) {
    DesktopAdManager::SetAdsEnabled(false);
    // Drops the store in memory, so the next read has to come from what was saved.
    engine::SettingsStore::Reset();  // the switch is kept for the next run
    EXPECT_FALSE(DesktopAdManager::AdsEnabled());

    TarnADManager* manager = TarnADManager::Instance();
    EXPECT_FALSE(Ready());
    manager->ShowBanner();
    manager->ShowInter("start", "default");
    Reward();
    // Six seconds would have been enough to earn the reward if the ad had opened.
    Advance(6);
    EXPECT_FALSE(ads->BannerShown());
    EXPECT_FALSE(ads->InterShown());
    EXPECT_FALSE(ads->RewardShown());
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(DesktopAdManagerTest, TurningAdsOffTakesDownWhatIsShowingWithoutPaying) {
    TarnADManager::Instance()->ShowBanner();
    Reward();
    Advance(2);
    DesktopAdManager::SetAdsEnabled(false);
    EXPECT_FALSE(ads->BannerShown());
    EXPECT_FALSE(ads->RewardShown());
    // The open request is settled with one false, so its caller is not left waiting.
    EXPECT_EQ(answers, std::vector<bool>{false});

    DesktopAdManager::SetAdsEnabled(true);
    TarnADManager::Instance()->ShowBanner();
    EXPECT_TRUE(ads->BannerShown());
    TarnADManager::Instance()->HideBanner();
    EXPECT_FALSE(ads->BannerShown());
}

}  // namespace
