/*
 * Narrows the pile group to the rules of the foundations, where a card already on one is refused
 * and a finished deal is read from the top cards.
 */
#include "board/FoundationDeck.h"

#include <utility>

#include "table/CardView.h"
#include "table/FoundationStack.h"

bool FoundationDeck::CanAddCard(CardView* card) {
    if (dynamic_cast<FoundationStack*>(card->tableau())) return false;
    return CardDeck::CanAddCard(card);
}

std::vector<engine::GameObject*> FoundationDeck::WinCards() const {
    std::vector<engine::GameObject*> ordered;
    // r counts from the top: in a pile of 13, r = 1 reads index 12 and r = 13 index 0. A shorter
    // pile drops out once r passes its count.
    for (int r = 1; r <= 13; ++r)
        for (const Tableau* pile : Tableaus)
            if (pile->Count() >= r) ordered.push_back(pile->GetCard(pile->Count() - r)->gameObject());
    return ordered;
}

bool FoundationDeck::IsFull() const {
    for (const Tableau* pile : Tableaus) {
        const CardView* top = pile->LastCard();
        if (!top || top->cardRange() != CardRange::Range_K) return false;
    }
    return true;
}

void FoundationDeck::AutoCollect(CardView* card, float deplay, std::function<void()> callback) {
    if (Tableau* target = GetAddCardTableu(card)) target->AddCard(card, deplay, std::move(callback));
}
