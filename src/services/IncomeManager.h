#pragma once
// Paces the interstitials: at most one a minute of real time since launch, each announced by the
// short ad-break page that goes away as the ad starts.
#include <string>

#include "engine/core/Object.h"
#include "flow/PopupManager.h"
#include "platform/Singleton.h"

class IncomeManager : public Singleton<IncomeManager> {
public:
    static constexpr float CoolDownSeconds = 60;
    static constexpr float AdBreakSeconds = 0.7f;
    static constexpr const char* GameType = "default";

    // A handle: the pacing outlives scene unloads, the popup manager may not.
    engine::Handle<PopupManager> popupMananger;
    // Real seconds since launch when the last interstitial began; 0 at launch, so the first
    // minute has no interstitial either.
    float inter_last_time = 0;

    void ShowInter(const std::string& position);
    [[nodiscard]] bool IsInterCoolDown() const;

    // Set-up: gives the pacing its popup manager and lets the board's deal-start request reach it.
    static void Install(PopupManager* popups);
};
