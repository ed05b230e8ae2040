/*
 * Takes cards into the stock by adding them through the base, turning them face down and sliding
 * them to one common point, so the pile stays squared.
 */
#include "table/StarterTableau.h"

#include "engine/core/RectTransform.h"
#include "engine/time/TweenShortcuts.h"
#include "table/CardView.h"

void StarterTableau::AddCard(CardView* card, bool animation) {
    Tableau::AddCard(card, false);
    card->gameObject()->SetAsLastSibling();
    card->TurnClose(true);
    // Two tweens of their own, not the card's animation slot.
    engine::DOAnchorPos(card->transform(), {0, 0}, 0.3f);
    engine::DOLocalRotate(card->transform(), {}, 0.2f);
}

std::optional<CardArea> StarterTableau::SwapArea(Tableau* tableau) {
    if (CardView* last = LastCard()) return last->cardArea();
    // An empty stock answers with its placeholder, so a child named Stock must exist.
    engine::RectTransform* place = gameObject()->Find("Stock")->transform();
    const engine::Vec2 size = place->size();
    return CardArea{place->position(), size.x, size.y};
}

// Unlike SwapArea, an empty pile gives a default area here.
CardArea StarterTableau::SlotOffset(int quantity) {
    CardView* last = LastCard();
    return last ? last->cardArea() : CardArea{};
}
