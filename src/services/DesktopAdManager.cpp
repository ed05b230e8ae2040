/*
 * Plays the ad manager's part with plain overlays. Install wires the close buttons and registers
 * this object; the Show methods then bring up an overlay if ads are on, that kind is ready and no
 * other ad is open. For a rewarded ad, ShowReward keeps the callback, Update counts the time
 * watched, and CloseReward hides the overlay and answers the callback.
 */
#include "services/DesktopAdManager.h"

#include <cmath>
#include <utility>

#include "engine/core/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/io/Log.h"
#include "engine/io/SettingsStore.h"

namespace {
bool Shown(const engine::GameObject* overlay) { return overlay && overlay->activeSelf(); }
void SetShown(engine::GameObject* overlay, bool shown) {
    if (overlay) overlay->SetActive(shown);
}
}  // namespace

bool DesktopAdManager::AdsEnabled() { return engine::SettingsStore::Instance().GetBool(AdsSettingKey, true); }

void DesktopAdManager::SetAdsEnabled(bool enabled) {
    // Stored first, because ApplyAdsSwitch reads the setting back.
    engine::SettingsStore::Instance().SetBool(AdsSettingKey, enabled);
    for (DesktopAdManager* live : engine::Scene::Get().FindObjectsOfType<DesktopAdManager>(true)) live->ApplyAdsSwitch();
}

void DesktopAdManager::ApplyAdsSwitch() {
    // Switching ads on brings nothing back by itself; the banner waits for the next ShowBanner.
    if (AdsEnabled()) return;
    HideBanner();
    CloseInter();
    // Goes through the normal close, so a waiting callback still gets its answer.
    CloseReward();
}

void DesktopAdManager::ShowBanner() { SetShown(banner, AdsEnabled()); }
void DesktopAdManager::HideBanner() { SetShown(banner, false); }
bool DesktopAdManager::BannerShown() const { return Shown(banner); }
float DesktopAdManager::BannerHeight() const { return BannerShown() ? banner->transform()->rect().height : 0; }
bool DesktopAdManager::InterShown() const { return Shown(interOverlay); }
bool DesktopAdManager::RewardShown() const { return Shown(rewardOverlay); }

bool DesktopAdManager::IsInterReady(const std::string&, const std::string&) {
    return AdsEnabled() && interReady && interOverlay && !Busy();
}

void DesktopAdManager::ShowInter(const std::string& position, const std::string& gameType) {
    if (!IsInterReady(position, gameType)) {
        engine::Log::Info("ads: no interstitial for '" + position + "'");
        return;
    }
    // Counts only interstitials that were really shown, not refused requests.
    ++interCount_;
    SetShown(interOverlay, true);
}

void DesktopAdManager::CloseInter() { SetShown(interOverlay, false); }

bool DesktopAdManager::IsRewardReady(const std::string&, const std::string&) {
    return AdsEnabled() && rewardReady && rewardOverlay && !Busy();
}

// A request that cannot be served answers at once, and without a reward.
void DesktopAdManager::ShowReward(const std::string& position, RewardCallback callback, const std::string& gameType) {
    if (!IsRewardReady(position, gameType)) {
        engine::Log::Info("ads: no rewarded ad for '" + position + "'");
        if (callback) callback(false);
        return;
    }
    pending_ = std::move(callback);
    // Starts from zero for each ad, or time watched in the last one would count towards this
    // reward.
    watched_ = 0;
    SetShown(rewardOverlay, true);
    ShowCountdown();
}

void DesktopAdManager::CloseReward() {
    if (!RewardShown()) return;
    // Must be read before hiding: RewardWatched is false once the overlay is down.
    const bool earned = RewardWatched();
    SetShown(rewardOverlay, false);
    // The callback is taken out before it runs, so it is answered once, and a new ad it asks for
    // can store its own.
    if (auto callback = std::exchange(pending_, nullptr)) callback(earned);
}

void DesktopAdManager::Update(float dt) {
    if (!RewardShown() || RewardWatched()) return;
    watched_ += dt;
    ShowCountdown();
}

void DesktopAdManager::ShowCountdown() {
    if (!rewardLabel) return;
    const float left = rewardSeconds - watched_;
    // Rounded up, so 0 is never displayed: with 5 seconds to watch and 1.2 gone, 3.8 are left and
    // the label says 4.
    rewardLabel->text = left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) : "Reward earned";
}

void DesktopAdManager::Install() {
    engine::Handle<DesktopAdManager> self(this);
    if (interClose)
        interClose->onClick.AddListener([self] {
            if (DesktopAdManager* live = self.Get()) live->CloseInter();
        });
    if (rewardClose)
        rewardClose->onClick.AddListener([self] {
            if (DesktopAdManager* live = self.Get()) live->CloseReward();
        });
    TarnADManager::SetInstance(this);
}

// A rewarded ad cut short by the stand-in's end pays nothing, and the game stops calling it.
void DesktopAdManager::OnDestroy() {
    // The caller is waiting for an answer, so it gets one even when no close button was pressed.
    if (auto callback = std::exchange(pending_, nullptr)) callback(false);
    // Another manager may have been installed since; that one must stay registered.
    if (TarnADManager::Instance() == this) TarnADManager::SetInstance(nullptr);
}
