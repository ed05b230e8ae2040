#pragma once
// The offer that opens when the player asks for a prop that has run out (or when the stock has
// been cycled many times): a rewarded ad for a few more of that prop, or, with wands in stock,
// an invitation to use one. The page is kept between showings and set up afresh each time.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "pages/PropItem.h"

// The prop analytics live above the pages; the game's set-up fills these slots (Scene::Reset
// empties them). An empty slot logs nothing.
struct PropAnalytics {
    using Consume = std::function<void(int stage, const std::string& name, int quatity)>;
    using Obtain = std::function<void(int stage, const std::string& name, int quatity, const std::string& position)>;

    static Consume PropsConsume;
    static Obtain PropsObtain;

    static void Install(Consume consume, Obtain obtain);
};

class MagicWandNotice : public engine::Component {
public:
    static constexpr const char* UseWandText = "Use magic wand to collect two card!";
    static constexpr const char* AdGameType = "default";

    // The badge; its label shows the count.
    engine::GameObject* Amount = nullptr;
    // Holds the two buttons "TryNow" (use a wand) and "AdClaim" (watch an ad).
    engine::GameObject* TryNow = nullptr;
    engine::Text* ContentText = nullptr;
    PropType propType = PropType::MagicWand;
    int quantity = 0;
    // Indexed by PropType.
    std::vector<engine::GameObject*> PropIcons;
    std::map<PropType, std::string> PropsAds = {{PropType::MagicWand, "Watch Ad and get {0} magic wands!"},
                                                {PropType::Hint, "Watch Ad and get {0} hints"},
                                                {PropType::Undo, "Watch Ad and get {0} undo"}};
    std::map<PropType, int> PropsAdsReward = {{PropType::MagicWand, 3}, {PropType::Hint, 2}, {PropType::Undo, 5}};

    // value <= 0 offers the ad; otherwise it invites to use one of the wands in stock.
    void SetValue(PropType type, int value);
    // Bound to both buttons.
    void Try();

    // Each showing offers the wand; the menu's buttons set their own prop right after.
    void OnEnable() override;

private:
    void ShowButton(bool tryNow);
    void Reward();
    void Close();
};
