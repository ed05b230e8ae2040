/*
 * Builds a move record, asking the source pile about the first moved card.
 */
#include "table/MoveAction.h"

#include <utility>

#include "table/Tableau.h"

MoveAction::MoveAction(Tableau* from, Tableau* to, std::vector<CardView*> cards)
    : from_(from), to_(to), cards_(std::move(cards)) {
    // An empty list or a null source leaves the flag false.
    if (!cards_.empty() && from_) lastOpen_ = from_->IsLastOpen(cards_.front());
}
