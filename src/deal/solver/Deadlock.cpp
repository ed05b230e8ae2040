#include "deal/solver/Deadlock.h"

#include <array>
#include <bit>

namespace search {
namespace {

std::uint64_t Bit(int card) { return std::uint64_t{1} << card; }

// The cards of this one's suit that must go up before it: those between its foundation's top
// and itself.
std::uint64_t Before(const Position& position, int card) {
    const int suit = CardSuitOf(card);
    const int first = suit * 13 + position.found[static_cast<std::size_t>(suit)];
    return (Bit(card) - 1) & ~(Bit(first) - 1);
}

struct Heads {
    std::array<std::uint64_t, 52> under{};  // the cards below each head in its column
    std::uint64_t cards = 0;
};

Heads FindHeads(const Position& position) {
    Heads heads;
    for (const Column& column : position.columns) {
        std::uint64_t below = 0;
        for (int i = 0; i < column.count; ++i) {
            const int card = column.cards[static_cast<std::size_t>(i)];
            const int rank = CardRankOf(card);
            if (i > 0 && i <= column.hidden && rank > 0) {
                heads.cards |= Bit(card);
                heads.under[static_cast<std::size_t>(card)] = below;
            }
            below |= Bit(card);
        }
    }
    return heads;
}

// Some column is empty, or could be emptied while the cards in `buried` stay where they are:
// its bottom card is none of them, nor a King that must wait for a buried card of its suit to
// go up (before the first column is emptied, such a King has nowhere to go).
bool ColumnCanEmpty(const Position& position, std::uint64_t buried) {
    for (const Column& column : position.columns) {
        if (column.count == 0) return true;
        const int bottom = column.cards[0];
        if ((Bit(bottom) & buried) != 0) continue;
        if (CardRankOf(bottom) == 12 && (Before(position, bottom) & buried) != 0) continue;
        return true;
    }
    return false;
}

// Every place a head could go is shut while the cards in `buried` stay: a card of its suit that
// must go up before it is buried, and so are the two cards it could lie on or, for a King, every
// column it could be given.
bool IsShut(const Position& position, int card, std::uint64_t buried) {
    if ((Before(position, card) & buried) == 0) return false;
    if (CardRankOf(card) == 12) return !ColumnCanEmpty(position, buried);
    return (CardBits(ColumnBases(card)) & ~buried) == 0;
}

}  // namespace

// The largest set of heads that hold one another: every place each one could go is shut by
// the cards under itself or under another head of the set. Whichever of them were to move first could not, as all of them and all the
// cards under them still lie where they are.
bool HasFrozenCard(const Position& position) {
    const Heads heads = FindHeads(position);
    std::uint64_t frozen = heads.cards;
    for (bool shrank = true; shrank && frozen != 0;) {
        shrank = false;
        std::uint64_t buried = 0;
        for (std::uint64_t bits = frozen; bits != 0; bits &= bits - 1) buried |= heads.under[static_cast<std::size_t>(std::countr_zero(bits))];
        for (std::uint64_t bits = frozen; bits != 0; bits &= bits - 1) {
            const int card = std::countr_zero(bits);
            if (IsShut(position, card, buried)) continue;
            frozen &= ~Bit(card);
            shrank = true;
        }
    }
    return frozen != 0;
}

}  // namespace search
