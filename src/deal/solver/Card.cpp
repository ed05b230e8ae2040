/*
 * Moves a card from pile to pile, copies it and writes it as text.
 */
#include "deal/solver/Card.h"

#include <array>
#include <string_view>

#include "deal/solver/Table.h"

void Card::SetTable(Table* pile) {
    // Throws std::bad_weak_ptr unless a shared_ptr already owns the card.
    if (table != nullptr) table->RemoveCard(shared_from_this());
    table = pile;
}

// The copy lies in no pile.
CardPtr Card::Clone() const { return std::make_shared<Card>(Suit, Range, Front); }

std::string Card::ToString() const {
    static constexpr std::array<std::string_view, 4> suitCodes = {"CB", "HR", "DR", "SB"};
    std::string text = Front ? "" : "#";
    text += CardRangeNames[static_cast<std::size_t>(Range)];
    text += suitCodes[static_cast<std::size_t>(Suit)];
    return text;
}
