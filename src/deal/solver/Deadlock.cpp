#include "deal/solver/Deadlock.h"

#include <array>
#include <bit>

namespace search {
namespace {

std::uint64_t Bit(int card) { return std::uint64_t{1} << card; }

// The card before this one on its foundation and the two it may lie on in a column.
std::uint64_t Exits(int card) {
    return Bit(card - 1) | CardBits(ColumnBases(card));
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
            if (i > 0 && i <= column.hidden && rank > 0 && rank < 12) {
                heads.cards |= Bit(card);
                heads.under[static_cast<std::size_t>(card)] = below;
            }
            below |= Bit(card);
        }
    }
    return heads;
}

}  // namespace

// The largest set of heads that hold one another: each one's exits all lie under itself or
// under another head of the set. Whichever of them were to move first could not, as all of
// them and all the cards under them still lie where they are.
bool HasFrozenCard(const Position& position) {
    const Heads heads = FindHeads(position);
    std::uint64_t frozen = heads.cards;
    for (bool shrank = true; shrank && frozen != 0;) {
        shrank = false;
        std::uint64_t buried = 0;
        for (std::uint64_t bits = frozen; bits != 0; bits &= bits - 1) buried |= heads.under[static_cast<std::size_t>(std::countr_zero(bits))];
        for (std::uint64_t bits = frozen; bits != 0; bits &= bits - 1) {
            const int card = std::countr_zero(bits);
            if ((Exits(card) & ~buried) == 0) continue;
            frozen &= ~Bit(card);
            shrank = true;
        }
    }
    return frozen != 0;
}

}  // namespace search
