#pragma once
// A proof that a position is lost without searching it: a card that can never leave its column.
#include "deal/solver/SearchPosition.h"

namespace search {

// Some column cards can never move. Each of them heads any group it could move in (it lies on
// a face-down card or is face down itself, so no run takes it along from below), is no Ace (an
// Ace can always go up), and each place it could go is shut: one of the cards of its suit that
// must go up before it, and the two cards it could lie on (for a King: the bottom card of every
// column, or a card that must go up before that bottom King) are all under it or under another
// card of the kind. They then never reach their foundations, so the position is lost, and so is
// every position reached from it.
[[nodiscard]] bool HasFrozenCard(const Position& position);

}  // namespace search
