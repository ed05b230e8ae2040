/*
 * Runs the prop offer from its set-up to its reward. SetValue stores the prop and its count and
 * dresses the page to match; Try later acts on those two stored values, either posting the use of
 * a wand or starting a rewarded ad. Only a rewarded ad reaches Reward, which raises the stored
 * count and announces it on the bus.
 */
#include "pages/MagicWandNotice.h"

#include <utility>

#include "data/DataManager.h"
#include "engine/core/Scene.h"
#include "flow/PopUpPage.h"
#include "pages/Toast.h"
#include "platform/TarnADManager.h"
#include "platform/UBus.h"

PropAnalytics::Consume PropAnalytics::PropsConsume;
PropAnalytics::Obtain PropAnalytics::PropsObtain;

void PropAnalytics::Install(Consume consume, Obtain obtain) {
    // A static initialiser runs once, so repeated installs replace the slots without adding a
    // further reset hook.
    static const bool registered = [] {
        engine::Scene::AddResetHook([] {
            PropsConsume = nullptr;
            PropsObtain = nullptr;
        });
        return true;
    }();
    (void)registered;
    PropsConsume = std::move(consume);
    PropsObtain = std::move(obtain);
}

namespace {

// Pairs the record's counter, as a pointer to member, with the event that announces its change, so
// Reward needs no branch per prop.
struct PropRecord {
    std::int32_t GamePersister::*count;
    UBusEventType update;
};

PropRecord RecordOf(PropType type) {
    switch (type) {
        case PropType::MagicWand: return {&GamePersister::MagicCount, UBusEventType::UPDATE_MAGICWAND_AMOUNT};
        case PropType::Hint: return {&GamePersister::HintCount, UBusEventType::UPDATE_HINT_AMOUNT};
        case PropType::Undo: break;
    }
    return {&GamePersister::UndoCount, UBusEventType::UPDATE_UNDO_AMOUNT};
}

// Replaces the first {0} only: "Watch Ad and get {0} hints" with 2 becomes "Watch Ad and get 2
// hints". A text without the mark comes back unchanged.
std::string FormatOffer(std::string format, int amount) {
    if (const auto at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, std::to_string(amount));
    return format;
}

}  // namespace

void MagicWandNotice::OnEnable() { SetValue(PropType::MagicWand, DataManager::Instance().GamePersister->MagicCount); }

void MagicWandNotice::SetValue(PropType type, int value) {
    propType = type;
    quantity = value;
    for (engine::GameObject* icon : PropIcons)
        if (icon) icon->SetActive(false);
    if (const auto index = static_cast<std::size_t>(type); index < PropIcons.size() && PropIcons[index])
        PropIcons[index]->SetActive(true);
    const bool offer = value <= 0;
    ShowButton(!offer);
    if (offer) {
        if (ContentText) ContentText->text = FormatOffer(PropsAds.at(type), PropsAdsReward.at(type));
        SetBadgeText(Amount, std::to_string(PropsAdsReward.at(type)));
    } else {
        if (ContentText) ContentText->text = UseWandText;
        SetBadgeText(Amount, std::to_string(DataManager::Instance().GamePersister->MagicCount));
    }
    if (Amount) Amount->SetActive(!offer);
}

void MagicWandNotice::ShowButton(bool tryNow) {
    if (!TryNow) return;
    if (engine::GameObject* use = TryNow->Find("TryNow")) use->SetActive(tryNow);
    if (engine::GameObject* claim = TryNow->Find("AdClaim")) claim->SetActive(!tryNow);
}

void MagicWandNotice::Try() {
    if (propType == PropType::MagicWand && quantity > 0) {
        UBus::Post(UBusEventType::MAGIC_WAND_USE);
        Close();
        return;
    }
    const std::string placement(PropTypeName(propType));
    TarnADManager* ads = TarnADManager::Instance();
    if (!ads->IsRewardReady(placement, AdGameType)) {
        Toast::Show(Toast::NoVideoText);
        return;
    }
    // The ad may outlast this page, so the callback holds a handle and does nothing once the
    // notice is gone.
    engine::Handle<MagicWandNotice> self(this);
    ads->ShowReward(
        placement,
        [self](bool rewarded) {
            if (MagicWandNotice* notice = self.Get(); notice && rewarded) notice->Reward();
        },
        AdGameType);
}

void MagicWandNotice::Reward() {
    GamePersister& game = *DataManager::Instance().GamePersister;
    const int reward = PropsAdsReward.at(propType);
    if (PropAnalytics::PropsObtain)
        PropAnalytics::PropsObtain(game.Stage, std::string(PropTypeName(propType)), reward, "notice");
    const PropRecord record = RecordOf(propType);
    // Raised before the event is posted, because the menu bar redraws and saves the count while
    // handling it. With 0 wands, the reward of 3 is stored first; the use posted next then starts
    // the wand.
    game.*record.count += reward;
    UBus::Post(record.update);
    if (propType == PropType::MagicWand) UBus::Post(UBusEventType::MAGIC_WAND_USE);
    Close();
}

void MagicWandNotice::Close() {
    if (auto* page = gameObject()->GetComponentInParent<PopUpPage>()) page->OnCloseClick();
}
