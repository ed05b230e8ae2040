#pragma once
// The desktop stand-in for the ad manager: the banner is a strip at the foot of the screen, an
// interstitial or rewarded ad an overlay with a close control. A rewarded ad pays only when its
// overlay ran to the end before it was closed. Readiness can be set, and one setting turns every
// ad off (nothing is ready, nothing shows, a rewarded request pays nothing).
#include <string>

#include "engine/core/Component.h"
#include "platform/TarnADManager.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class DesktopAdManager : public engine::Component, public TarnADManager {
public:
    // The settings-store key of the ads switch; ads are on when it is absent.
    static constexpr const char* AdsSettingKey = "ads_enabled";
    static constexpr float DefaultRewardSeconds = 5;

    engine::GameObject* banner = nullptr;
    engine::GameObject* interOverlay = nullptr;
    engine::Button* interClose = nullptr;
    engine::GameObject* rewardOverlay = nullptr;
    engine::Button* rewardClose = nullptr;
    engine::Text* rewardLabel = nullptr;
    // How long a rewarded ad must be watched.
    float rewardSeconds = DefaultRewardSeconds;
    bool interReady = true;
    bool rewardReady = true;

    [[nodiscard]] static bool AdsEnabled();
    // Stored at once; a live stand-in takes down what it shows when ads go off.
    static void SetAdsEnabled(bool enabled);

    void ShowBanner() override;
    void HideBanner() override;
    bool IsInterReady(const std::string& position, const std::string& gameType) override;
    void ShowInter(const std::string& position, const std::string& gameType) override;
    bool IsRewardReady(const std::string& position, const std::string& gameType) override;
    void ShowReward(const std::string& position, RewardCallback callback, const std::string& gameType) override;
    [[nodiscard]] bool IsShowingAd() const override { return Busy(); }
    [[nodiscard]] float BannerHeight() const override;

    [[nodiscard]] bool BannerShown() const;
    [[nodiscard]] bool InterShown() const;
    [[nodiscard]] bool RewardShown() const;
    // The rewarded ad has run to its end: closing it now pays.
    [[nodiscard]] bool RewardWatched() const { return RewardShown() && watched_ >= rewardSeconds; }
    [[nodiscard]] int interCount() const { return interCount_; }

    // The close controls call these.
    void CloseInter();
    void CloseReward();

    // Wires the close controls and becomes the ad manager the game calls.
    void Install();
    void Update(float dt) override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool Busy() const { return InterShown() || RewardShown(); }
    void ApplyAdsSwitch();
    void ShowCountdown();

    RewardCallback pending_;
    float watched_ = 0;
    int interCount_ = 0;
};
