/*
 * Runs one foundation pile: asks the pile rules whether a card fits, takes it in, and shows the
 * score popup, suit burst and chime. The plain add changes the list at once, while the delayed add
 * posts its work and decides only when the delay is over. Animated arrivals go through Play, which
 * takes popup and burst from the pool and hands them back when the popup's animation triggers.
 * Removal reuses the one shown popup instead. Both write their text to Tips before a popup plays.
 */
#include "table/FoundationStack.h"

#include "deal/PileRules.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Animator.h"
#include "engine/time/MainThread.h"
#include "engine/time/Particles.h"
#include "platform/AnimatorCallback.h"
#include "platform/UBus.h"
#include "table/AudioManager.h"
#include "table/CardView.h"

namespace {

engine::Animator* ScoreAnimator(engine::GameObject* popup) {
    return popup ? popup->GetComponentInChildren<engine::Animator>(true) : nullptr;
}

AnimatorCallback* ScoreRelay(engine::GameObject* popup) {
    return popup ? popup->GetComponentInChildren<AnimatorCallback>(true) : nullptr;
}

void PlaceAt(engine::GameObject* object, engine::Vec3 world) {
    object->transform()->SetPosition(world);
    object->transform()->SetLocalScale({1, 1, 1});
}

void StartEffect(engine::GameObject* effect) {
    if (auto* particles = effect->GetComponentInChildren<engine::ParticleEmitter>(true)) particles->Play();
}

}  // namespace

void FoundationStack::Start() {
    // The shown popup hides itself once its "-2" has played.
    if (AnimatorCallback* relay = ScoreRelay(CollectHintShown))
        relay->OnAnimatorTrigger = [this](const std::string&) { CollectHintShown->SetActive(false); };
}

// An empty pile passes NoCard as its top, leaving the rule for a first card to FoundationTakes.
bool FoundationStack::CanAddCard(CardView* card) {
    if (!card) return false;
    const CardView* top = LastCard();
    return FoundationTakes(top ? top->Data().Index() : NoCard, card->Data().Index());
}

void FoundationStack::AddCard(CardView* card, bool animation) {
    Tableau::AddCard(card, true);
    card->MoveTo(engine::Vec2{0, 0}, ArrivalTime, [] {}, animation);
    // Without animation the card arrives with no score, chime or collect check.
    if (!animation) return;
    engine::MainThread::Get().Post([] { UBus::Post(UBusEventType::CHECK_COLLECT); }, CheckCollectDelay, this);
    Play(card);
}

// The callback runs whether or not the card is taken, so it tells the caller that the attempt is
// over, not that it succeeded. The card is held as a plain pointer and must outlive the delay.
void FoundationStack::AddCard(CardView* card, float deplay, std::function<void()> callback) {
    engine::MainThread::Get().Post(
        [this, card, callback = std::move(callback)] {
            // Checked again on landing: a move made during the delay may have taken this place.
            if (!CanAddCard(card)) {
                if (callback) callback();
                return;
            }
            Tableau::AddCard(card, true);
            card->MoveTo(engine::Vec2{0, 0}, CollectArrivalTime, {}, true);
            Play(card);
            if (callback) callback();
        },
        deplay, this);
}

std::vector<CardView*> FoundationStack::RemainingCards(CardView* card) {
    CardView* top = LastCard();
    if (!top) return {};
    top->SetSelectedFlag(true);
    return {top};
}

void FoundationStack::RemoveCard(CardView* card) {
    Tableau::RemoveCard(card);
    SetTips("-2");
    if (!CollectHintShown) return;
    CollectHintShown->SetActive(true);
    PlayScoreClip(CollectHintShown);
}

void FoundationStack::ShowSelected() {
    if (Selected) Selected->SetActive(true);
}

void FoundationStack::HideSelected() {
    if (Selected) Selected->SetActive(false);
}

CardArea FoundationStack::SlotOffset(int quantity) {
    if (CardView* top = LastCard()) return top->cardArea();
    // An empty pile is measured by its placeholder, so Content must have a child of this name.
    engine::RectTransform* empty = Content->Find("Empty Card")->transform();
    const engine::Vec2 size = empty->size();
    return {empty->position(), size.x, size.y};
}

void FoundationStack::SetTips(const char* text) {
    if (Tips) Tips->text = text;
}

void FoundationStack::PlayScoreClip(engine::GameObject* popup) {
    if (engine::Animator* animator = ScoreAnimator(popup)) {
        animator->SetEnabled(true);
        animator->Play("CloseCardScore");
    }
}

void FoundationStack::Play(CardView* card) {
    SetTips("+2");
    if (Pool && CardCollectHint && CollectHintShown) {
        engine::GameObject* popup = Pool->Get(CardCollectHint, CollectHintShown->parent());
        popup->SetActive(true);
        PlaceAt(popup, CollectHintShown->transform()->position());
        // Tips already holds the new score here, so the copy shows the same text.
        if (auto* text = popup->GetComponentInChildren<engine::Text>(true); text && Tips) text->text = Tips->text;
        PlayScoreClip(popup);
        engine::GameObject* effect = nullptr;
        const auto suit = static_cast<std::size_t>(card->cardSuit());
        // A suit with no template gets no burst; effect stays null and only the popup is released
        // later.
        if (suit < AutoCollects.size() && AutoCollects[suit]) {
            effect = Pool->Get(AutoCollects[suit], popup->parent());
            PlaceAt(effect, transform()->position());
            effect->SetActive(true);
            StartEffect(effect);
        }
        const engine::Handle<engine::GameObject> popupHandle(popup), effectHandle(effect);
        // Set again for each use, since the handler must hold this popup and this burst. Handles
        // are kept instead of pointers, so an object gone by then is skipped.
        if (AnimatorCallback* relay = ScoreRelay(popup))
            relay->OnAnimatorTrigger = [this, popupHandle, effectHandle](const std::string&) {
                if (engine::GameObject* shown = popupHandle.Get()) Pool->Release(shown);
                if (engine::GameObject* burst = effectHandle.Get()) Pool->Release(burst);
            };
    }
    PlayCollect();
}

// Steps by two through twelve numbers: from index 0 the chimes are fon1, fon3 and so on to fon11,
// then fon1 again; from index 1 they are fon2 to fon12.
void FoundationStack::PlayCollect() {
    AudioManager::Instance()->PlayNewSound("fon" + std::to_string(_soundIndex + 1));
    _soundIndex = (_soundIndex + 2) % ChimeCount;
}
