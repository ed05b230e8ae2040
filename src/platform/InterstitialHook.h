#pragma once
// How the board asks for the interstitial of a deal start without knowing the ad pacing that
// lives above it: the pacing fills ShowInter at set-up; empty, a request does nothing. Which
// deals ask is the board's rule.
#include <functional>
#include <string>

class InterstitialHook {
public:
    static std::function<void(const std::string& position)> ShowInter;

    // Fills the slot; Scene::Reset empties it again.
    static void Install(std::function<void(const std::string& position)> showInter);
};
