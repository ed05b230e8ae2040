/*
 * Checks the pacing of interstitial ads: none in the first minute, at most one a minute, and a
 * short break page before the ad. A recording ad manager takes the place of the real one and notes
 * what it is asked and told to show. Requests enter through InterstitialHook, as from the board,
 * or directly through IncomeManager; the tests move the clock and compare the records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FrameStep.h"
#include "flow/PopupFixture.h"
#include "flow/PopupManager.h"
#include "platform/InterstitialHook.h"
#include "platform/TarnADManager.h"
#include "services/IncomeManager.h"

namespace {

// Records what the pacing asks of the ad manager.
class RecordingAds final : public TarnADManager {
public:
    bool ready = true;
    std::vector<std::string> asked;
    std::vector<std::string> shown;

    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsInterReady(const std::string& position, const std::string& gameType) override {
        // Noted before the answer, so a refused question leaves its mark too.
        asked.push_back(position + "/" + gameType);
        return ready;
    }
    void ShowInter(const std::string& position, const std::string& gameType) override {
        shown.push_back(position + "/" + gameType);
    }
    bool IsRewardReady(const std::string&, const std::string&) override { return false; }
    void ShowReward(const std::string&, RewardCallback callback, const std::string&) override { callback(false); }
};

class IncomeManagerTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        TarnADManager::SetInstance(&ads);
        popups = PopupsWith(PopupWidget::AD_BREAK, [](engine::GameObject* parent) { return BuildTestPage(parent, PopupWidget::AD_BREAK); });
        IncomeManager::Install(popups);
    }
    // Moves real time since launch to `seconds` in coarse frames.
    static void RunUntil(double seconds) {
        while (engine::Clock::Get().RealtimeSinceStartup() < seconds - 1e-6) {
            // The last step is cut to the time left, so the clock lands on `seconds`: from 44.8 to
            // 45 it is 0.2 s, not 0.5.
            const double left = seconds - engine::Clock::Get().RealtimeSinceStartup();
            engine::Step(static_cast<float>(left < 0.5 ? left : 0.5));
        }
    }
    // A deal start: the board's request through the slot the pacing fills, then the ad break's 0.7 s.
    void DealStartAt(double seconds) {
        RunUntil(seconds);
        InterstitialHook::ShowInter("start");
        Advance(0.8f);
    }

    RecordingAds ads;
    PopupManager* popups = nullptr;
};

TEST_F(IncomeManagerTest, TheFirstMinuteAfterLaunchHasNoInterstitial) {
    DealStartAt(45);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_FALSE(popups->WidgetPopUp(PopupWidget::AD_BREAK));
    // The page was not even built, so the request ended before the break.
    EXPECT_EQ(popups->Find(PopupWidget::AD_BREAK), nullptr);
}

TEST_F(IncomeManagerTest, TheAdBreakShowsFirstAndTheAdFollowsAfterSevenTenths) {
    RunUntil(61);
    IncomeManager::Instance()->ShowInter("start");
    EXPECT_EQ(ads.asked, std::vector<std::string>{"start/default"});
    EXPECT_TRUE(popups->WidgetPopUp(PopupWidget::AD_BREAK));
    EXPECT_TRUE(IncomeManager::Instance()->IsInterCoolDown());
    // 0.65 s is just short of the break's end, and the next 0.1 s brings it to 0.75 s, past it.
    Advance(0.65f);
    EXPECT_TRUE(ads.shown.empty());
    Advance(0.1f);
    EXPECT_EQ(ads.shown, std::vector<std::string>{"start/default"});
    EXPECT_FALSE(popups->WidgetPopUp(PopupWidget::AD_BREAK));
}

// Starts at 61, 91 and 122 s: the second is inside the minute after the first ad, the third is not.
TEST_F(IncomeManagerTest, AtMostOneInterstitialAMinute) {
    DealStartAt(61);
    DealStartAt(91);
    EXPECT_EQ(ads.shown.size(), 1u);
    // The first ad itself came at about 61.7 s, so by 122 s a full minute has passed both since
    // its request and since the ad.
    DealStartAt(122);
    EXPECT_EQ(ads.shown.size(), 2u);
}

TEST_F(IncomeManagerTest, AnAdThatIsNotReadyLeavesNoTraceAndNoPause) {
    ads.ready = false;
    DealStartAt(70);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(popups->Find(PopupWidget::AD_BREAK), nullptr);
    ads.ready = true;
    // Just 5 s later, yet it shows: a request that found no ad started no pause.
    DealStartAt(75);
    EXPECT_EQ(ads.shown.size(), 1u);
}

}  // namespace
