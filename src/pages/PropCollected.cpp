/*
 * Flies collected crowns and wands from a common start to their place on the screen. An ADD event
 * with an int amount picks one of two flights; Fly launches its items one after another and then
 * posts the matching UPDATE event, on which the counts are redrawn. Items come from a pool per
 * kind and are used again by later flights. The amounts themselves are not added to the record
 * here.
 */
#include "pages/PropCollected.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Log.h"
#include "engine/time/MainThread.h"
#include "engine/time/TweenShortcuts.h"
#include "platform/MonoUtils.h"
#include "table/AudioManager.h"
#include "table/CurveTemplate.h"

namespace {

constexpr engine::Vec2 ItemStart{0, 120};
constexpr float FlightLength = 1;

}  // namespace

void PropCollected::Awake() {
    UBus::Get().Listen(*this, [this](const UBusEvent& evt) { HandleUBusEvent(evt); });
}

void PropCollected::HandleUBusEvent(const UBusEvent& evt) {
    static const Flight crowns{ExpKind, 0, "crownFly", UBusEventType::UPDATE_EXP_AMOUNT};
    static const Flight wands{MagicKind, 1, "magicwand", UBusEventType::UPDATE_MAGICWAND_AMOUNT};
    const bool wand = evt.type == UBusEventType::ADD_MAGICWAND_AMOUNT;
    // The bus delivers other events too; they leave here before their payload is looked at.
    if (!wand && evt.type != UBusEventType::ADD_EXP_AMOUNT) return;
    const int* amount = std::any_cast<int>(&evt.data);
    if (!amount) {
        engine::Log::Error(std::string("collected-item flight: ") + (wand ? "ADD_MAGICWAND_AMOUNT" : "ADD_EXP_AMOUNT") +
                           " carries no int amount");
        return;
    }
    if (wand)
        Fly(wands, *amount, LaunchPause);
    else
        Fly(crowns, *amount / CrownsPerItem, LaunchPause);
}

void PropCollected::Fly(const Flight& flight, int count, float pause) {
    for (int index = 0; index < count; ++index)
        engine::MainThread::Get().Post([this, flight, index] { Launch(flight, index); },
                                       pause * static_cast<float>(index + 1), this);
    const float landed = pause * static_cast<float>(count > 0 ? count : 0) + LandingWait;
    const UBusEventType update = flight.landed;
    engine::MainThread::Get().Post([update] { UBus::Post(update); }, landed, this);
}

void PropCollected::Launch(const Flight& flight, int index) {
    AudioManager::Instance()->PlayNewSound(flight.sound);
    engine::GameObject* item = Take(flight, index);
    if (!item) return;
    const bool crown = flight.templateIndex == 0;
    engine::RectTransform* target = crown ? MonoUtils::Crown.Get() : MonoUtils::MagicWind.Get();
    // The wand's target is set by MainMenuDeck::Start, so it can be null before the bar has
    // started.
    if (!target || !MagicMoveCurve) {
        engine::Log::Error(std::string("collected-item flight: no ") + (target ? "motion curve" : "target") +
                           " for the " + flight.kind + " items");
        // Take has already made the item visible, so it must be hidden again when it cannot fly.
        item->SetActive(false);
        return;
    }
    engine::RectTransform* rect = item->transform();
    if (crown) rect->SetLocalScale({CrownStartScale, CrownStartScale, CrownStartScale});
    // Crowns grow from CrownStartScale to full size, while wands go from 1 to WandEndScale.
    const float end = crown ? 1 : WandEndScale;
    MagicMoveCurve->Tween(rect, target->position(), {end, end, end}, 0, FlightLength);
}

engine::GameObject* PropCollected::Take(const Flight& flight, int index) {
    std::vector<engine::GameObject*>& pool = PropMaps[flight.kind];
    // Grows the pool until the index exists: with 2 items in it, index 4 makes 3 more. A missing
    // template or a failed copy returns null, and Launch then skips the item.
    while (static_cast<int>(pool.size()) <= index) {
        const auto slot = static_cast<std::size_t>(flight.templateIndex);
        if (slot >= PropsTemplates.size() || !PropsTemplates[slot]) {
            engine::Log::Error(std::string("collected-item flight: no template for the ") + flight.kind + " items");
            return nullptr;
        }
        engine::GameObject* made = engine::Instantiate(PropsTemplates[slot], gameObject());
        if (!made) return nullptr;
        pool.push_back(made);
    }
    engine::GameObject* item = pool[static_cast<std::size_t>(index)];
    // Ends tweens left from an earlier flight before the reset, since they could go on changing
    // the position and scale set below.
    engine::KillAll(item->transform());
    item->transform()->SetAnchoredPosition(ItemStart);
    item->SetActive(true);
    item->transform()->SetLocalScale({1, 1, 1});
    return item;
}
