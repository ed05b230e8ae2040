#pragma once
// One step of a search tree over the position model: the move that led here and the moves on.
#include <vector>

#include "deal/solver/Move.h"

class Node {
public:
    Move Current;
    int Depth = 0;
    int Sequence = 0;
    bool TurnOpenPile = false;
    std::vector<Move> ChildMoves;
};
