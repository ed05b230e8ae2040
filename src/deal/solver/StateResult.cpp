/*
 * Sums the hidden counts once, in SetCloses, so changing closes directly leaves CloseCount and the
 * text as they were.
 */
#include "deal/solver/StateResult.h"

#include <numeric>

void StateResult::SetCloses(std::vector<std::int32_t> values) {
    closes = std::move(values);
    CloseCount = std::accumulate(closes.begin(), closes.end(), 0);
}

std::string StateResult::ToString() const {
    return std::string("{\tType:") + MoveTypeName(Type) + ",\tDepth:" + std::to_string(Depth) +
           ",\n\tCloseCount:" + std::to_string(CloseCount) + "\n}";
}
