/*
 * Finds new moves by comparing the end of the move record with what it saw on the last frame, and
 * speaks at most one line for a change.
 */
#include "scenes/MoveAnnouncer.h"

#include "board/ActionRecord.h"
#include "platform/Announcer.h"
#include "scenes/SpokenLabels.h"
#include "scenes/TableScene.h"
#include "table/CardView.h"

void MoveAnnouncer::Update(float) {
    const ActionRecord* record = ActionRecord::Instance();
    const Table* live = table.Get();
    if (!record || !live) return;
    const std::size_t moves = record->Stacks.size();
    const MoveAction* newest = moves ? &record->Stacks.back() : nullptr;
    const CardView* card = newest && !newest->Cards().empty() ? newest->Cards().front() : nullptr;
    const Tableau* from = newest ? newest->From() : nullptr;
    const Tableau* to = newest ? newest->To() : nullptr;
    // All four values count: an undo followed by a new move within one frame leaves the length the
    // same, and only the card or the piles tell them apart.
    if (card == card_ && from == from_ && to == to_ && moves == moves_) return;
    // Worked out before moves_ is overwritten. A record that shrinks from 5 to 4 counts as an
    // undo, whatever move is newest now.
    const bool undone = moves < moves_;
    card_ = card;
    from_ = from;
    to_ = to;
    moves_ = moves;
    const TableObjects& objects = live->objects;
    if (undone) return Announcer::Say("Undone");
    if (!card) return;
    if (from == objects.stock) return Announcer::Say("Drew " + SpokenCardName(*card));
    if (to == objects.stock) return Announcer::Say("Waste turned back into the stock");
    Announcer::Say("Moved " + SpokenCardLabel(objects, *card));
}
