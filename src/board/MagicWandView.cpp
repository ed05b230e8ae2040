/*
 * Plays the wand's draw from flight to landing. Show sends the wand to one card or two through
 * MangicWand; the clip's "emit" event pulls the card from its pile, and "finish" runs the
 * callback, which is either the second flight or OpenCard. OpenCard dims the background and posts
 * two delayed steps: RevealCards turns the cards, LandCards puts them on their piles and switches
 * the view off. Cancel raises show_, and steps wrapped by Current compare it before they run.
 */
#include "board/MagicWandView.h"

#include <memory>

#include "board/ActionRecord.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Animator.h"
#include "engine/time/MainThread.h"
#include "engine/time/Sequence.h"
#include "engine/time/TweenShortcuts.h"
#include "platform/AnimatorCallback.h"
#include "platform/UBus.h"
#include "table/AudioManager.h"
#include "table/CardView.h"
#include "table/Tableau.h"

namespace {

constexpr const char* WandClip = "MagicWandUse";

void SetGroupAlpha(engine::GameObject* object, float alpha) {
    if (auto* group = object ? object->GetComponent<engine::CanvasGroup>() : nullptr) group->alpha = alpha;
}

void SetAlpha(engine::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

}  // namespace

engine::RectTransform* MagicWandView::Carrier() const {
    engine::GameObject* carrier = MagicWand->parent();
    return carrier ? carrier->transform() : MagicWand->transform();
}

void MagicWandView::Show(engine::Vec3 start, std::vector<MoveAction> actions) {
    if (actions.empty()) return;
    gameObject()->SetActive(true);
    if (engine::GameObject* wand = MagicWand->Find("Wand"))
        if (auto* image = wand->GetComponent<engine::Image>()) SetAlpha(image, 1);
    SetAlpha(Background, 0);
    SetAlpha(Light, 0);

    // Shared because the callbacks run long after Show has returned.
    auto shared = std::make_shared<const std::vector<MoveAction>>(std::move(actions));
    // With two moves the first card goes to -SlotX and the second to SlotX; a single card goes to
    // 0 and its flight leads straight to OpenCard.
    const bool two = shared->size() == 2;
    Callback then = [this, shared] { OpenCard(*shared); };
    if (two) {
        // The second flight sets off where the first one ended.
        then = [this, shared] {
            MangicWand(Carrier()->position(), {SlotX, 0}, (*shared)[1], [this, shared] { OpenCard(*shared); }, true);
        };
    }
    MangicWand(start, {two ? -SlotX : 0, 0}, shared->front(), std::move(then), true);
}

void MagicWandView::MangicWand(engine::Vec3 start, engine::Vec2 cardArchored, const MoveAction& action,
                               Callback callback, bool Scale) {
    AudioManager::Instance()->PlayNewSound("magic");
    gameObject()->SetActive(true);
    MagicWand->SetActive(true);
    engine::RectTransform* carrier = Carrier();
    carrier->SetPosition(start);
    SetGroupAlpha(MagicWand, 1);

    auto flight = engine::Sequence::Create();
    flight->Append(engine::DOMove(carrier, action.Cards().front()->transform()->position(), FlightTime));
    if (Scale) {
        carrier->SetLocalEulerAngles({0, 0, 90});
        carrier->SetLocalScale({StartScale, StartScale, StartScale});
        flight->Join(engine::DOScale(carrier, 1.0f, GrowTime)).Join(engine::DOLocalRotate(carrier, {}, FlightTime));
    }
    flight->SetOwner(this);
    flight_ = flight;
    flight->OnComplete(Current([this, action, callback = std::move(callback), cardArchored] {
        auto* animator = MagicWand->GetComponent<engine::Animator>();
        if (auto* relay = MagicWand->GetComponent<AnimatorCallback>()) {
            // Each flight replaces the handler of the one before, so the second "emit" pulls the
            // second card. The move is captured by value, as the handler outlives the reference
            // passed in.
            relay->OnAnimatorTrigger = [this, action, callback, cardArchored, animator](const std::string& evt) {
                if (evt == "emit") {
                    PullOut(action, cardArchored);
                } else if (evt == "finish") {
                    // Wand and animator are switched off before the callback, which may start the
                    // second flight and switch both on again; the other way round the second
                    // flight would lose its wand.
                    MagicWand->SetActive(false);
                    if (animator) animator->SetEnabled(false);
                    if (callback) callback();
                }
            };
        }
        if (animator) {
            animator->SetEnabled(true);
            animator->Play(WandClip);
        }
    }));
}

// Wraps a step so that it runs only in the showing it was made for. show_ is copied at wrapping
// time: a step wrapped at 3 does nothing once Cancel has raised the counter to 4.
MagicWandView::Callback MagicWandView::Current(Callback step) {
    return [this, show = show_, step = std::move(step)] {
        if (show == show_) step();
    };
}

void MagicWandView::Cancel() {
    ++show_;
    if (flight_) flight_->Kill();
    flight_.reset();
    // The handler for "emit" and "finish" does not compare show_, so the clip itself has to be
    // stopped here.
    if (auto* animator = MagicWand->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    MagicWand->SetActive(false);
    SetGroupAlpha(TutorClick, 0);
    gameObject()->SetActive(false);
}

void MagicWandView::PullOut(const MoveAction& action, engine::Vec2 cardArchored) {
    CardView* card = action.Cards().front();
    // From here until LandCards the source pile no longer holds the card; it hangs under the
    // overlay's slot, if there is one.
    action.From()->RemoveCard(card);
    if (engine::GameObject* slot = TutorClick->Find("Board/Card")) card->gameObject()->SetParent(slot, true);
    if (engine::GameObject* hand = TutorClick->Find("Hand")) hand->SetActive(false);
    if (auto* group = TutorClick->GetComponent<engine::CanvasGroup>()) engine::DOFade(group, 1, OverlayFade);
    card->DrawTo(cardArchored, {});
}

void MagicWandView::OpenCard(const std::vector<MoveAction>& actions) {
    if (Background) engine::DOFade(Background, DimAlpha, DimTime);
    // Both delays count from this moment and not from each other, so LandDelay has to stay larger
    // than RevealDelay for the cards to turn before they land. Each step holds its own copy of the
    // moves.
    engine::MainThread::Get().Post(Current([this, actions] { RevealCards(actions); }), RevealDelay, this);
    engine::MainThread::Get().Post(Current([this, actions] { LandCards(actions); }), LandDelay, this);
}

void MagicWandView::RevealCards(const std::vector<MoveAction>& actions) {
    for (const MoveAction& action : actions) {
        action.Cards().front()->TurnOpen(true);
        UBus::Post(UBusEventType::CARD_OPEN);
    }
    // Light is optional; the return stands after the loop so that the cards turn without it too.
    if (!Light) return;
    Light->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
    auto flash = engine::Sequence::Create();
    flash->Append(engine::DOFade(Light, 1, 0.1f))
        .Join(engine::DOScale(Light->transform(), 1.0f, 0.25f)->SetEase(engine::Ease::OutBounce));
    flash->SetOwner(this);
}

void MagicWandView::LandCards(const std::vector<MoveAction>& actions) {
    for (const MoveAction& action : actions) {
        CardView* card = action.Cards().front();
        Tableau* to = action.To();
        // The target was chosen before the flight, and an earlier card of this draw may have
        // landed since, so the pile is asked again and the waste takes a card it now refuses.
        if (to != Waste && Waste && !to->CanAddCard(card)) to = Waste;
        // The landing is not recorded as a move. Recorded moves that touch this pile are dropped
        // first, since undoing one would meet a pile with a card it does not know of.
        if (ActionRecord* record = ActionRecord::Instance()) record->ForgetMovesTouching(to);
        to->AddCard(card, true);
    }
    SetGroupAlpha(TutorClick, 0);
    SetGroupAlpha(MagicWand, 0);
    gameObject()->SetActive(false);
}
