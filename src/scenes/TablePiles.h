#pragma once
// The table as it stands, as the solver's plain piles: every column with its face-down cards,
// the foundations, and the stock and waste in their true order.
#include "deal/solver/PlayPiles.h"

struct TableObjects;

[[nodiscard]] PlayPiles ReadPiles(const TableObjects& table);
