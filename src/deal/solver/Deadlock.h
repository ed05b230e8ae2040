#pragma once
// A proof that a position is lost without searching it: a card that can never leave its column.
#include "deal/solver/Pruning.h"
#include "deal/solver/SearchPosition.h"

namespace search {

// Some column cards can never move. Each of them is no Ace (an Ace can always go up), it moves
// only with the cards on it (it lies on a face-down card or is face down itself, so no run
// takes it along from below), and each place it could go is shut: one of the cards of its suit
// that must go up before it, and the two cards it could lie on (for a King: the bottom card of
// every column, or a card that must go up before that bottom King) are all under it or under
// another card of the kind. They then never reach their foundations, so the position is lost,
// and so is every position reached from it.
//
// `pruning` widens the proof:
// - frozenPlaces: a card of the talon or a foundation is a place for another only when it can
//   itself come into a column, onto a place of its own or, for a King, into a column that can be
//   emptied;
// - frozenRuns: a face-up card on a face-up one may be held as well when the card it lies on
//   is, burying the cards under it; so may a column's bottom card, and that column is then
//   never emptied;
// - stuckCards: a face-up card on a card it may lie on is stuck there when its foundation is
//   shut and so is the other card it could lie on (the one of that card's rank and colour): it
//   may move with the card it lies on, but never off it, so that card is never a place for the
//   other card that could lie on it. Cards that will be held make cards stuck and the other way
//   round: whichever of them were to move first, or leave the card it lies on first, could not.
[[nodiscard]] bool HasFrozenCard(const Position& position, const Pruning& pruning);

}  // namespace search
