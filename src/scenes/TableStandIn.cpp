/*
 * Turns pointer events into card moves. A press picks cards, the first drag event lifts them onto
 * the exchange object, later ones move it and highlight the pile beneath, and the release either
 * drops them or, without a drag, plays them as a tap. Moves go through the undo record, or through
 * the foundation group when a tap sends a card there, and are counted. Attach must come before
 * anything else, as the other methods work through the table pointer it stores.
 */
#include "scenes/TableStandIn.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/core/Template.h"
#include "engine/time/Timers.h"
#include "scenes/CardTemplate.h"
#include "table/CardView.h"

namespace {
int Rank(const CardView* card) { return static_cast<int>(card->cardRange()); }
}  // namespace

void TableStandIn::Attach(TableObjects& objects) {
    table = &objects;
    objects.stockAndWaste->StepCounter = [this] { ++MoveCount; };
    objects.stockAndWaste->FlipCount = &FlipCount;
}

void TableStandIn::Clear() {
    table->cardRoot->Clear();
    table->foundationDeck->Clear();
    table->stock->Clear();
    table->waste->Clear();
    table->record->Clear();
    MoveCount = 0;
    IsTouching = false;
    Cards.clear();
}

CardView* TableStandIn::GetCardObj(int index) {
    // The cache grows by one card at a time, so indices must be asked for in order from 0, and
    // later deals reuse the same objects.
    if (index >= static_cast<int>(CardCache.size()))
        CardCache.push_back(engine::Instantiate(CardTemplate(), table->starter)->GetComponent<CardView>());
    CardView* card = CardCache[static_cast<std::size_t>(index)];
    card->gameObject()->SetParent(table->starter, true);
    card->Reset();
    return card;
}

void TableStandIn::StartGame(const std::vector<CardData>& list) {
    // Drops a deal still waiting from an earlier call, which would otherwise deal this stock a
    // second time.
    engine::CancelInvoke(this);
    Clear();
    std::vector<CardView*> objects;
    // The list must hold 52 cards: from place 28 on the index 79 - i runs from 51 down to 28.
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        CardView* card = GetCardObj(i);
        // The stock's bottom 28 are dealt; the rest lie reversed so that entry 28 is on top.
        card->SetData(list[static_cast<std::size_t>(i < 28 ? i : 79 - i)]);
        objects.push_back(card);
    }
    table->stock->AddCards(objects);
    engine::Invoke(this, "DistributeCards", DealDelay, [this] { DistributeCards(); });
}

void TableStandIn::DistributeCards() { table->cardRoot->DistrubuteCard(table->stock->RemoveTops(28)); }

void TableStandIn::OnPointerDown(engine::PointerEventData& e) {
    if (IsTouching) return;
    IsTouching = true;
    IsBeginDraging = false;
    cardTableau = nullptr;
    Pick(e.raycastResults);
}

void TableStandIn::Pick(const std::vector<engine::RaycastResult>& hits) {
    Cards.clear();
    for (const engine::RaycastResult& hit : hits) {
        if (hit.gameObject->layer != "Card") continue;
        auto* card = hit.gameObject->GetComponent<CardView>();
        if (!card || !card->IsCanSelected(hit.worldPosition)) continue;
        const bool fromWaste = card->tableau()->gameObject()->name == "FlipsTableau";
        // A touch on any waste card stands for the pile's last one.
        Cards.push_back(fromWaste ? card->tableau()->LastCard() : card);
    }
    // Among overlapping cards of a column the deepest one under the finger is taken.
    std::stable_sort(Cards.begin(), Cards.end(), [](const CardView* a, const CardView* b) { return Rank(a) > Rank(b); });
    if (!Cards.empty()) Cards = Cards.front()->RemainingCards();
}

void TableStandIn::OnDrag(engine::PointerEventData& e) {
    // Comes first, so that the exchange is already under the finger when the cards are handed to
    // it.
    UpdateSelect(e.raycastResults);
    if (IsBeginDraging) return;
    IsBeginDraging = true;
    for (CardView* card : Cards) card->SetSelected(table->exchange);
}

void TableStandIn::UpdateSelect(const std::vector<engine::RaycastResult>& hits) {
    for (const engine::RaycastResult& hit : hits) {
        // The old target stays when no pile is hit, so a release between piles still goes to the
        // last one highlighted.
        if (hit.gameObject->layer == "Tableau") {
            if (cardTableau) cardTableau->HideSelected();
            cardTableau = hit.gameObject->GetComponent<Tableau>();
            if (cardTableau) cardTableau->ShowSelected();
        } else if (hit.gameObject == table->gameBoard) {
            engine::RectTransform* space = table->gameBoard->parent()->transform();
            table->exchange->transform()->SetLocalPosition(space->InverseTransformPoint(hit.worldPosition));
        }
    }
}

void TableStandIn::OnPointerUp(engine::PointerEventData& e) {
    IsTouching = false;
    if (IsBeginDraging)
        Drop();
    else
        Tap();
    Cards.clear();
}

void TableStandIn::CountMove() {
    ++MoveCount;
    FlipCount = 0;
}

void TableStandIn::Drop() {
    if (!Cards.empty()) {
        const bool toFoundation = dynamic_cast<FoundationStack*>(cardTableau) != nullptr;
        // A foundation takes one card at a time: a run of two is refused even if its first card
        // would fit.
        if (cardTableau && cardTableau->CanAddCard(Cards.front()) && (!toFoundation || Cards.size() == 1)) {
            table->record->Push(MoveAction(Cards.front()->tableau(), cardTableau, Cards));
            CountMove();
        } else {
            for (CardView* card : Cards) card->UnSelected();
        }
    }
    if (cardTableau) cardTableau->HideSelected();
}

void TableStandIn::Tap() {
    if (Cards.empty()) return;
    // Foundations are tried before columns, and a run goes straight to the columns.
    if (Cards.size() == 1 && table->foundationDeck->CanAddCard(Cards.front())) {
        CountMove();
        table->foundationDeck->AddCard(Cards.front(), true);
    } else if (Tableau* target = table->cardRoot->GetAddCardTableu(Cards.front())) {
        CountMove();
        table->record->Push(MoveAction(Cards.front()->tableau(), target, Cards));
    } else {
        for (CardView* card : Cards) card->DoShake();
    }
}
