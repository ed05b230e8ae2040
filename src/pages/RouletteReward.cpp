/*
 * Shows a won reward and pays it out. Show stores the record and clears the claimed flag. A claim
 * with factor 1 pays at once, one with factor 2 pays from the ad's callback, and both go through
 * SaveClaim before the enclosing popup page is closed. SaveClaim sets the claimed flag before it
 * pays, which keeps a showing to one payout.
 */
#include "pages/RouletteReward.h"

#include <string>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Text.h"
#include "engine/io/Log.h"
#include "engine/time/TweenShortcuts.h"
#include "flow/PopUpPage.h"
#include "pages/MagicWandNotice.h"
#include "pages/Toast.h"
#include "platform/TarnADManager.h"
#include "platform/UBus.h"
#include "table/AudioManager.h"

void RouletteReward::Show(const ConfRoulette& roulette) {
    Roulette = roulette;
    claimed_ = false;
    if (BG) {
        engine::KillAll(BG);
        engine::DOFade(BG, 1, FadeTime)->SetOwner(this);
    }
    if (Content) {
        engine::KillAll(Content);
        Content->SetAnchoredPosition({0, SlideFrom});
        engine::DOAnchorPos(Content, {0, 0}, SlideTime)->SetOwner(this);
    }
    if (Quantity) Quantity->text = "+" + std::to_string(roulette.Reward.Count);
    for (engine::GameObject* icon : Props)
        if (icon) icon->SetActive(false);
    // The icon name picks the entry of Props; an unknown name gives -1, which leaves all the icons
    // hidden.
    const int shown = roulette.Icon == ExpIcon ? 0 : roulette.Icon == MagicIcon ? 1 : -1;
    if (shown >= 0 && static_cast<std::size_t>(shown) < Props.size() && Props[shown]) Props[shown]->SetActive(true);
}

void RouletteReward::OnClaim(int factor) {
    AudioManager::Instance()->PlayNewSound("mouse_click");
    if (claimed_) return;
    if (factor == 1) {
        SaveClaim(1);
        CloseRoulette();
        return;
    }
    if (factor != 2) return;
    TarnADManager* ads = TarnADManager::Instance();
    if (!ads->IsRewardReady(AdPosition, AdGameType)) {
        Toast::Show(Toast::NoVideoText);
        return;
    }
    engine::Handle<RouletteReward> self(this);
    ads->ShowReward(
        AdPosition,
        [self](bool rewarded) {
            RouletteReward* panel = self.Get();
            // The flag is tested again because the plain claim may have gone through since the ad
            // was requested. An ad that ends without a reward leaves the panel open for another
            // try.
            if (!rewarded || !panel || panel->claimed_) return;
            panel->SaveClaim(2);
            panel->CloseRoulette();
        },
        AdGameType);
}

void RouletteReward::SaveClaim(int factor) {
    claimed_ = true;
    GamePersister& game = *DataManager::Instance().GamePersister;
    // A reward of 50 with factor 2 gives 100; the record and the event get the same amount.
    const int amount = factor * Roulette.Reward.Count;
    if (Roulette.Icon == ExpIcon) {
        game.CrownCount += amount;
        UBus::Post(UBusEventType::ADD_EXP_AMOUNT, amount);
    } else if (Roulette.Icon == MagicIcon) {
        game.MagicCount += amount;
        UBus::Post(UBusEventType::ADD_MAGICWAND_AMOUNT, amount);
        if (PropAnalytics::PropsObtain) PropAnalytics::PropsObtain(game.Stage, "magic", amount, "roulette");
    }
    // The save must follow the additions above, or the stored record would lack the reward.
    DataManager::Instance().Save(DataManager::GameTag);
}

void RouletteReward::CloseRoulette() {
    // The panel cannot close by itself: it searches its parents for the popup page, and without
    // one it only logs an error and stays open.
    if (auto* page = gameObject()->GetComponentInParent<PopUpPage>())
        page->OnCloseClick();
    else
        engine::Log::Error("roulette reward '" + gameObject()->name + "' lies under no popup page to close");
}
