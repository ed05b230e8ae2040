#pragma once
// How the board asks for the interstitial of a deal start without knowing the ad pacing that
// lives above it: the pacing fills ShowInter at set-up. Empty, a request does nothing.
#include <functional>
#include <string>

class InterstitialHook {
public:
    static constexpr const char* StartPosition = "start";

    static std::function<void(const std::string& position)> ShowInter;

    // The deal-start rule: the first deal never gets an ad; from the second on the "start"
    // placement is tried (the pacing may still refuse).
    static void OnDealStart(int stage);
    // Fills the slot; Scene::Reset empties it again.
    static void Install(std::function<void(const std::string& position)> showInter);
};
