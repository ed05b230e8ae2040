/*
 * Keeps the waste's list through the base pile and respreads the whole pile after each add,
 * removal or return home, because a card's slot depends on the count. WasteSlot gives the slot and
 * AdjustRotator glides the cards there.
 */
#include "table/FlipsTableau.h"

#include "engine/core/RectTransform.h"
#include "engine/time/TweenShortcuts.h"
#include "table/CardView.h"

// Five cards give slots -1, -1, -1, 0, 1; two give -1 and 0, and a lone card gives 0.
int WasteSlot(int index, int count) {
    if (count <= 3) return index - count / 2;
    return index < count - 2 ? -1 : index - (count - 2);
}

void FlipsTableau::AddCard(CardView* card, bool animation) {
    Tableau::AddCard(card, true);
    card->SetLayout(true, false);
    engine::DOScale(card->transform(), 1.0f, animation ? 0.2f : 0.0f)
        ->SetOwner(card)
        ->OnComplete([card] { card->SetLayout(false, false); });
    card->TurnOpen(animation);
    AdjustRotator(animation);
}

void FlipsTableau::RemoveCard(CardView* card) {
    Tableau::RemoveCard(card);
    AdjustRotator();
}

void FlipsTableau::Homing(CardView* card) {
    if (!Contains(card)) return;
    // Anchored positions are relative to the parent, so the card goes back under Content before
    // the spread is laid out.
    card->Homing(Content->transform()->position(), [this, card] {
        card->gameObject()->SetParent(Content, true);
        AdjustRotator();
    });
}

std::vector<CardView*> FlipsTableau::RemainingCards(CardView* card) {
    CardView* top = LastCard();
    if (!top) return {};
    top->SetSelectedFlag(true);
    return {top};
}

void FlipsTableau::AdjustRotator(bool animation) {
    // The spread always glides, whatever `animation` says.
    for (int i = 0; i < Count(); ++i)
        engine::DOAnchorPos(cards[static_cast<std::size_t>(i)]->transform(),
                            {SpreadStep * static_cast<float>(WasteSlot(i, Count())), 0}, 0.2f);
}
