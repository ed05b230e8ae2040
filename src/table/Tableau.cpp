/*
 * Holds a pile's ordered card list and the default answers that pile kinds override. AddCard keeps
 * the list, the parent object and the card's pile reference in step; AddCards leaves the parent
 * alone, and the takers change the list only. Layout is worked out from the list: HeadOffset sums
 * the steps of the cards before an index, and CardOffset turns the sum into the y that MoveTarget
 * sends a card to.
 */
#include "table/Tableau.h"

#include <algorithm>
#include <utility>

#include "engine/core/Canvas.h"
#include "engine/core/RectTransform.h"
#include "platform/MonoUtils.h"
#include "table/CardConstant.h"
#include "table/CardView.h"

void Tableau::AddCard(CardView* card, bool animation) {
    // A card already in this pile is taken out first, so adding it again moves it to the end
    // instead of listing it twice.
    if (const int index = IndexOf(card); index >= 0) cards.erase(cards.begin() + index);
    card->gameObject()->SetParent(Content, true);
    card->SetCardTableau(this);
    cards.push_back(card);
}

// The base drops both the delay and the callback, which is not run. The call is virtual, so a
// pile's own two-argument AddCard does the work.
void Tableau::AddCard(CardView* card, float deplay, std::function<void()> callback) { AddCard(card, true); }

void Tableau::SetTutorial(bool floatUp, bool openOnly) {
    IsTutorial = floatUp;
    auto* emptyOrder = EmptyCard ? EmptyCard->gameObject()->GetComponent<engine::Canvas>() : nullptr;
    if (cards.empty()) {
        // The order counter is shared beyond this pile, so raising an empty pile takes one step
        // and lowering it gives one back.
        MonoUtils::CanvasSortingLayerId += floatUp ? 1 : -1;
        if (emptyOrder) {
            emptyOrder->overrideSorting = floatUp;
            emptyOrder->sortingOrder = MonoUtils::CanvasSortingLayerId;
        }
        return;
    }
    for (CardView* card : cards)
        if (!openOnly || card->FrontVisable()) card->SetLayout(floatUp, floatUp);
    // The empty place can still be raised here if the pile was empty when floated up and got a
    // card since. Raised from 5 to 6, for example, the counter goes back to 5.
    if (!floatUp && emptyOrder && emptyOrder->overrideSorting) {
        emptyOrder->sortingOrder = --MonoUtils::CanvasSortingLayerId;
        emptyOrder->overrideSorting = false;
    }
}

void Tableau::RemoveCard(CardView* card) {
    card->StopAnimation();
    if (const int index = IndexOf(card); index >= 0) cards.erase(cards.begin() + index);
}

std::vector<CardView*> Tableau::DrawCard() { return {}; }

std::vector<CardView*> Tableau::RemainingCards(CardView* card) { return {}; }

bool Tableau::CanAddCard(CardView* card) { return false; }

std::vector<MoveAction> Tableau::CanSwap(Tableau* tableau) { return {}; }

bool Tableau::IsLastOpen(CardView* card) { return false; }

// The base returns a default area, not an empty optional, so a caller testing for a value finds
// one.
std::optional<CardArea> Tableau::SwapArea(Tableau* tableau) { return CardArea{}; }

engine::Vec3 Tableau::GetHintTarget(const std::vector<CardView*>& moving) { return transform()->position(); }

void Tableau::Homing(CardView* card) {
    if (!Contains(card)) return;
    card->Homing(Content->transform()->position(), ReparentToContent(card));
}

void Tableau::CloseLastCard() {}

CardArea Tableau::SlotOffset(int quantity) {
    CardView* last = LastCard();
    return last ? last->cardArea() : CardArea{};
}

void Tableau::FlyTo(CardView* card, float deplay, bool visable, bool rotator) {}
void Tableau::ShowSelected() {}
void Tableau::HideSelected() {}
bool Tableau::CanShowArrow() { return false; }
void Tableau::ShowArraw() {}
void Tableau::HideArraw() {}

void Tableau::Clear() { cards.clear(); }

void Tableau::AddCards(const std::vector<CardView*>& addList) {
    for (CardView* card : addList) {
        cards.push_back(card);
        card->SetCardTableau(this);
    }
}

// The taken cards keep their pile order: of five cards, Pops(3) returns indices 2, 3 and 4. Asking
// for nine returns all five, and a negative quantity returns none.
std::vector<CardView*> Tableau::Pops(int quantity) {
    const int taken = std::clamp(quantity, 0, Count());
    std::vector<CardView*> popped(cards.end() - taken, cards.end());
    cards.erase(cards.end() - taken, cards.end());
    return popped;
}

// Takes from index 0, the opposite end to Pops: of five cards, RemoveTops(2) returns indices 0 and
// 1, and the old index 2 becomes 0.
std::vector<CardView*> Tableau::RemoveTops(int quantity) {
    const int taken = std::clamp(quantity, 0, Count());
    std::vector<CardView*> removed(cards.begin(), cards.begin() + taken);
    cards.erase(cards.begin(), cards.begin() + taken);
    return removed;
}

CardView* Tableau::Pop() {
    if (cards.empty()) return nullptr;
    CardView* last = cards.back();
    cards.pop_back();
    return last;
}

// With no face-up card the search stops at the end, so the result is the full count.
int Tableau::CloseCount() const {
    const auto firstOpen = std::find_if(cards.begin(), cards.end(), [](const CardView* c) { return c->FrontVisable(); });
    return static_cast<int>(firstOpen - cards.begin());
}

CardView* Tableau::FirstCard() const { return cards.empty() ? nullptr : cards.front(); }

CardView* Tableau::LastCard() const { return cards.empty() ? nullptr : cards.back(); }

bool Tableau::FirstOpenCard(const CardView* card) const {
    const int index = IndexOf(card);
    if (index < 0) return false;
    // Index 0 is settled first, because it has no card before it to look at.
    return index == 0 || !cards[static_cast<std::size_t>(index) - 1]->FrontVisable();
}

std::vector<CardView*> Tableau::GetCloseCards() const {
    return {cards.begin(), cards.begin() + CloseCount()};
}

// Picks face-up cards wherever they lie, while GetCloseCards stops at the first face-up one.
std::vector<CardView*> Tableau::GetOpenCards() const {
    std::vector<CardView*> open;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(open), [](const CardView* c) { return c->FrontVisable(); });
    return open;
}

// A negative index turns into a huge unsigned one, for which at throws std::out_of_range.
CardView* Tableau::GetCard(int index) const { return index < Count() ? cards.at(static_cast<std::size_t>(index)) : nullptr; }

int Tableau::IndexOf(const CardView* card) const {
    const auto found = std::find(cards.begin(), cards.end(), card);
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

// The card must already be in the list, since its index sets the target; an absent card would get
// the place of index 0.
void Tableau::MoveTarget(CardView* cardView, bool animation) {
    cardView->MoveTo(CardOffset(0, IndexOf(cardView)), 0.4f, {}, animation, IsTutorial);
}

// With a height of 800 and two face-down cards and one face-up card before it, the card at index 3
// gets 400 - (30 + 30 + 70) = 270.
float Tableau::CardOffset(int start, int end) const { return Height() / 2 - static_cast<float>(HeadOffset(start, end)); }

int Tableau::HeadOffset(int start, int end) const {
    int sum = 0;
    for (int i = std::max(start, 0); i < std::min(end, Count()); ++i)
        sum += cards[static_cast<std::size_t>(i)]->FrontVisable() ? CardConstant::Card_Open_Indentation
                                                                   : CardConstant::Card_Close_Indentation;
    return sum;
}

float Tableau::Height() const { return transform()->size().y; }

// The callback holds plain pointers, so the pile and the card must both live until it runs.
std::function<void()> Tableau::ReparentToContent(CardView* card) {
    return [this, card] { card->gameObject()->SetParent(Content, true); };
}
