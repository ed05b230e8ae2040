#pragma once
// The search's shortcuts, each of which can be switched off: every one is proven not to lose a
// win, so a search with any of them off must reach the same verdicts, only more slowly. The
// tests hold the search to that.
namespace search {

struct Pruning {
    // Foundation moves no winning line takes back are played at once, and such cards are
    // never taken down again.
    bool safeFoundationMoves = true;
    // A move that only sets something up (a card out of the talon or down from a foundation, a
    // run off a face-up card, a column emptied) is tried only when what it sets up is possible.
    bool setupNeedsUse = true;
    // ...and then the very next move must be the one it set up.
    bool setupServedAtOnce = true;
    // Positions with cards that can never move are given up before the search.
    bool frozenCards = true;
    // ... and so is every position of the search that has them, not only the start.
    bool frozenInSearch = true;
    // A card of the talon or a foundation is a place for another only if it can come into a
    // column itself (see Deadlock.h).
    bool frozenPlaces = true;
    // Face-up cards on face-up ones and bottom cards can be held too (see Deadlock.h).
    bool frozenRuns = true;
    // A face-up card on a card it may lie on can be stuck there, shutting that card to the other
    // card that could lie on it (see Deadlock.h).
    bool stuckCards = true;
    // Of several empty columns a King tries only the first: the others give the same position.
    bool oneEmptyColumn = true;
    // A position that owes its next move to a setup move is not searched when the same position
    // free of it has been: that search tries all of its moves and more.
    bool freeCoversDue = true;
    // A card sent up from the talon is worth it only when the very next move makes use of it (see
    // the notes on foundation moves in SearchPosition.cpp).
    bool upNeedsUse = true;
    // ... and so is one sent up from a column where it leaves a face-up card on top.
    bool columnUpNeedsUse = true;
    // A card is put out of the talon only when a card could then go onto it by the rules for its
    // own moves: without one the move after it, which must put a card there, has nothing to do.
    // So this leaves out only positions that would have no move at all.
    bool talonNeedsFollower = true;
    // ... and a run is moved off a face-up card that cannot go up only when a card could then go
    // onto that card by the rules for its own moves, and out of a column it empties only when a
    // King could then go into it.
    bool runNeedsFollower = true;
};

}  // namespace search
