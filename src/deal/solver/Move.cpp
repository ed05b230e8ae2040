/*
 * Writes a move as text, such as "(a,b) x to y", and names its type; a null pile leaves its name
 * empty.
 */
#include "deal/solver/Move.h"

#include "deal/solver/Table.h"

namespace {
std::string PileName(const Table* pile) { return pile != nullptr ? pile->Name() : std::string(); }
}  // namespace

std::string Move::ToString(bool reverseNames) const {
    std::string text = "(";
    for (std::size_t i = 0; i < cards.size(); ++i) text += (i > 0 ? "," : "") + cards[i]->ToString();
    text += ") ";
    const Table* first = reverseNames ? to : from;
    const Table* second = reverseNames ? from : to;
    return text + PileName(first) + " to " + PileName(second);
}

const char* MoveTypeName(Move::Type type) {
    switch (type) {
        case Move::Type::Pile: return "Pile";
        case Move::Type::Stock: return "Stock";
        case Move::Type::Collect: return "Collect";
    }
    // Reached only by a value outside the enum, which then reads as a pile move.
    return "Pile";
}
