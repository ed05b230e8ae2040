#pragma once
// The ad manager the game calls for its banner, interstitials and rewarded ads. Only the calls are
// fixed here; what serves the ads is installed at set-up. Until something is installed, Instance
// is a manager with no ads at all: nothing is ever ready and a rewarded ad reports no reward.
#include <functional>
#include <string>

class TarnADManager {
public:
    using RewardCallback = std::function<void(bool rewarded)>;

    virtual ~TarnADManager() = default;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    [[nodiscard]] virtual bool IsInterReady(const std::string& position, const std::string& gameType) = 0;
    virtual void ShowInter(const std::string& position, const std::string& gameType) = 0;
    [[nodiscard]] virtual bool IsRewardReady(const std::string& position, const std::string& gameType) = 0;
    // The callback runs once: true when the player earned the reward, false otherwise.
    virtual void ShowReward(const std::string& position, RewardCallback callback, const std::string& gameType) = 0;
    // An interstitial or rewarded ad covers the game now (the banner does not count).
    [[nodiscard]] virtual bool IsShowingAd() const { return false; }
    // The canvas height the banner takes at the foot of the screen while it shows; 0 otherwise.
    [[nodiscard]] virtual float BannerHeight() const { return 0; }

    [[nodiscard]] static TarnADManager* Instance();
    // Not owned; null goes back to the manager without ads. Scene::Reset does that too.
    static void SetInstance(TarnADManager* manager);
};
