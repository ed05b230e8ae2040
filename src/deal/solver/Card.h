#pragma once
// One card of the view-free position model: identity, face, and the pile it lies in.
#include <memory>
#include <string>

#include "deal/CardTypes.h"

class Table;

class Card : public std::enable_shared_from_this<Card> {
public:
    Card() = default;
    Card(CardSuit suit, CardRange range, bool front = false) : Suit(suit), Range(range), Front(front) {}

    CardSuit Suit = CardSuit::Club;
    CardRange Range = CardRange::Range_A;
    bool Front = false;

    [[nodiscard]] Table* GetTable() const { return table; }
    // Leaves the current pile (through its RemoveCard, so a column turns its new top card up) and
    // remembers the new one. Only a pile's AddCard calls this.
    void SetTable(Table* pile);

    [[nodiscard]] bool IsRed() const { return ::IsRed(Suit); }
    [[nodiscard]] int Index() const { return static_cast<int>(Suit) * 13 + static_cast<int>(Range); }
    [[nodiscard]] std::shared_ptr<Card> Clone() const;
    // "QSB", "#10HR": rank, suit code, and a leading '#' when face down.
    [[nodiscard]] std::string ToString() const;

private:
    Table* table = nullptr;
};

using CardPtr = std::shared_ptr<Card>;
