#include "platform/InterstitialHook.h"

#include <utility>

#include "engine/core/Scene.h"

std::function<void(const std::string&)> InterstitialHook::ShowInter;

void InterstitialHook::OnDealStart(int stage) {
    if (stage > 1 && ShowInter) ShowInter(StartPosition);
}

void InterstitialHook::Install(std::function<void(const std::string&)> showInter) {
    static const bool registered = [] {
        engine::Scene::AddResetHook([] { ShowInter = nullptr; });
        return true;
    }();
    (void)registered;
    ShowInter = std::move(showInter);
}
