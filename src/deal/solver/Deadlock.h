#pragma once
// A proof that a position is lost without searching it: a card that can never leave its column.
#include "deal/solver/SearchPosition.h"

namespace search {

// Some column cards can never move. Each of them heads any group it could move in (it lies on
// a face-down card or is face down itself, so no run takes it along from below), is no King or
// Ace (an empty column could always take a King, and an Ace can always go up), and each place
// it could go is shut: the card before it in its suit and the two cards it could lie on are all
// under it or under another card of the kind. They then never reach their foundations, so the
// position is lost, and so is every position reached from it.
[[nodiscard]] bool HasFrozenCard(const Position& position);

}  // namespace search
