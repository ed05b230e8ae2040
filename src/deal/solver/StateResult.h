#pragma once
// The summary of one position reached by a search: how deep, and how many cards still hidden.
#include <cstdint>
#include <string>
#include <vector>

#include "deal/solver/Move.h"

class StateResult {
public:
    std::int32_t Depth = 0;
    std::int32_t CloseCount = 0;
    std::vector<std::int32_t> closes;
    Move::Type Type = Move::Type::Pile;

    // Keeps the per-column hidden counts and their sum.
    void SetCloses(std::vector<std::int32_t> values);
    [[nodiscard]] std::string ToString() const;
};
