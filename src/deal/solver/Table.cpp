/*
 * Holds the cards of each pile from bottom to top and applies what is special to its kind when a
 * card is added, removed or tested. The kinds differ through overrides that set the card's side
 * and then fall back on the plain pile, and cloning goes through the same overrides.
 */
#include "deal/solver/Table.h"

#include <algorithm>
#include <stdexcept>

#include "deal/PileRules.h"

void Table::AddCard(const CardPtr& card) {
    card->SetTable(this);
    Cards.push_back(card);
}

// Compares pointers, not card values, so a clone of the card removes nothing.
void Table::RemoveCard(const CardPtr& card) { std::erase(Cards, card); }

bool Table::CanAdd(const Card&) const { return true; }

std::vector<CardPtr>& Table::GetCards() { return Cards; }

std::vector<CardPtr> Table::GetCloseCards() const {
    std::vector<CardPtr> closed;
    std::copy_if(Cards.begin(), Cards.end(), std::back_inserter(closed), [](const CardPtr& c) { return !c->Front; });
    return closed;
}

std::unique_ptr<Table> Table::Clone() const {
    auto copy = std::make_unique<Table>(name);
    CloneCardsInto(*copy);
    return copy;
}

CardPtr Table::GetCard(int index) const {
    if (index < 0 || index >= Count())
        throw std::out_of_range("card " + std::to_string(index) + " is outside pile '" + name + "' of " +
                                std::to_string(Count()) + " cards");
    return Cards[static_cast<std::size_t>(index)];
}

CardPtr Table::FirstCard() const { return Cards.empty() ? nullptr : Cards.front(); }

CardPtr Table::LastCard() const { return Cards.empty() ? nullptr : Cards.back(); }

// Counts the face-down cards below the first face-up one; a pile with no face-up card gives its
// full size. GetCloseCards, by contrast, collects them wherever they lie.
int Table::CloseCount() const {
    const auto firstOpen = std::find_if(Cards.begin(), Cards.end(), [](const CardPtr& c) { return c->Front; });
    return static_cast<int>(firstOpen - Cards.begin());
}

// True for the bottom card or one lying directly on a face-down card. The card is found by
// address, so an equal card from another pile is not recognised.
bool Table::FirstOpenCard(const Card& card) const {
    for (std::size_t i = 0; i < Cards.size(); ++i)
        if (Cards[i].get() == &card) return i == 0 || !Cards[i - 1]->Front;
    return false;
}

// AddCard is virtual, so the target decides the side: copies land face up on a foundation and face
// down in the stock.
void Table::CloneCardsInto(Table& target) const {
    for (const auto& card : Cards) target.AddCard(card->Clone());
}

void PileTable::RemoveCard(const CardPtr& card) {
    // Taking the top card turns up the one beneath it, which must happen while both are still in
    // the pile. Removing a card from further down, or the last one left, turns nothing.
    if (Cards.size() > 1 && Cards.back() == card) Cards[Cards.size() - 2]->Front = true;
    Table::RemoveCard(card);
}

bool PileTable::CanAdd(const Card& card) const {
    if (Cards.empty()) return ColumnTakes(NoCard, false, card.Index());
    return ColumnTakes(Cards.back()->Index(), Cards.back()->Front, card.Index());
}

std::unique_ptr<Table> PileTable::Clone() const {
    auto copy = std::make_unique<PileTable>(name);
    CloneCardsInto(*copy);
    return copy;
}

void Foundation::AddCard(const CardPtr& card) {
    card->Front = true;
    Table::AddCard(card);
}

bool Foundation::CanAdd(const Card& card) const { return FoundationTakes(Cards.empty() ? NoCard : Cards.back()->Index(), card.Index()); }

std::unique_ptr<Table> Foundation::Clone() const {
    auto copy = std::make_unique<Foundation>();
    CloneCardsInto(*copy);
    return copy;
}

void StockTable::AddCard(const CardPtr& card) {
    card->Front = false;
    Table::AddCard(card);
}

std::unique_ptr<Table> StockTable::Clone() const {
    auto copy = std::make_unique<StockTable>();
    CloneCardsInto(*copy);
    return copy;
}
