#pragma once
// One move of the position model, as the solver reports it: which cards went from which pile to
// which, and of what kind the move was.
#include <string>
#include <vector>

#include "deal/solver/Card.h"

class Table;

class Move {
public:
    enum class Type { Pile = 0, Stock = 1, Collect = 2 };

    bool reverse = false;
    Type type = Type::Pile;
    Table* from = nullptr;
    Table* to = nullptr;
    std::vector<CardPtr> cards;

    // "(cards) from to to", or "to to from" when reverse is set.
    [[nodiscard]] std::string ToString(bool reverseNames) const;
    [[nodiscard]] std::string Name() const { return ToString(false); }
};

[[nodiscard]] const char* MoveTypeName(Move::Type type);
