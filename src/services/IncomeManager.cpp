/*
 * Passes a request for an interstitial through the cool-down and the ad's readiness, puts up the
 * ad-break page, then posts a delayed step that takes the page down and starts the ad.
 */
#include "services/IncomeManager.h"

#include "engine/io/Clock.h"
#include "engine/time/MainThread.h"
#include "flow/PopupManager.h"
#include "platform/InterstitialHook.h"
#include "platform/TarnADManager.h"

namespace {
[[nodiscard]] double SinceLaunch() { return engine::Clock::Get().RealtimeSinceStartup(); }
}  // namespace

bool IncomeManager::IsInterCoolDown() const { return SinceLaunch() - inter_last_time < CoolDownSeconds; }

void IncomeManager::ShowInter(const std::string& position) {
    if (IsInterCoolDown() || !TarnADManager::Instance()->IsInterReady(position, GameType)) return;
    if (popupMananger) popupMananger->PopUp(PopupWidget::AD_BREAK, false);
    // Stamped as the break begins, not as the ad does, so a second request during the 0.7 seconds
    // of the break already fails the cool-down test.
    inter_last_time = static_cast<float>(SinceLaunch());
    // The queue skips the break's end when this manager is gone by then.
    engine::MainThread::Get().Post(
        [this, position] {
            if (PopupManager* popups = popupMananger.Get()) popups->PopHide(PopupWidget::AD_BREAK, false);
            TarnADManager::Instance()->ShowInter(position, GameType);
        },
        AdBreakSeconds, this);
}

void IncomeManager::Install(PopupManager* popups) {
    Instance()->popupMananger = popups;
    InterstitialHook::Install([](const std::string& position) { Instance()->ShowInter(position); });
}
