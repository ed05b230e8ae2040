/*
 * Gives callers an ad manager at any time: the installed one, or a built-in one without ads.
 * Instance therefore never returns null.
 */
#include "platform/TarnADManager.h"

#include "engine/core/Scene.h"

namespace {

class NoAds final : public TarnADManager {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
    bool IsInterReady(const std::string&, const std::string&) override { return false; }
    void ShowInter(const std::string&, const std::string&) override {}
    bool IsRewardReady(const std::string&, const std::string&) override { return false; }
    void ShowReward(const std::string&, RewardCallback callback, const std::string&) override {
        // Answering at once with false lets a caller waiting on the reward carry on.
        if (callback) callback(false);
    }
};

NoAds noAds;
TarnADManager* installed = nullptr;

void RegisterReset() {
    static const bool registered = [] {
        engine::Scene::AddResetHook([] { installed = nullptr; });
        return true;
    }();
    (void)registered;
}

}  // namespace

TarnADManager* TarnADManager::Instance() { return installed ? installed : &noAds; }

void TarnADManager::SetInstance(TarnADManager* manager) {
    RegisterReset();
    // Only the pointer is kept, so the manager must outlive its use here or be replaced first.
    installed = manager;
}
