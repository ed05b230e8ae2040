/*
 * Holds the slot for showing an interstitial and empties it on scene reset.
 */
#include "platform/InterstitialHook.h"

#include <utility>

#include "engine/core/Scene.h"

std::function<void(const std::string&)> InterstitialHook::ShowInter;

void InterstitialHook::Install(std::function<void(const std::string&)> showInter) {
    // A local static adds the reset hook once, however often Install runs.
    static const bool registered = [] {
        engine::Scene::AddResetHook([] { ShowInter = nullptr; });
        return true;
    }();
    (void)registered;
    ShowInter = std::move(showInter);
}
