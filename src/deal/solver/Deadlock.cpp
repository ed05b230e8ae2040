#include "deal/solver/Deadlock.h"

#include <array>
#include <bit>
#include <optional>

namespace search {
namespace {

std::uint64_t Bit(int card) { return std::uint64_t{1} << card; }

constexpr std::uint64_t Suit(int suit) { return std::uint64_t{0x1fff} << (13 * suit); }
constexpr std::uint64_t AllCards = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t Kings = std::uint64_t{0x1000} * (1 | std::uint64_t{1} << 13 | std::uint64_t{1} << 26 | std::uint64_t{1} << 39);
constexpr std::uint64_t Aces = Kings >> 12;

// Looked up, not worked out: the proof asks them many times a round.
struct CardTables {
    std::array<std::uint64_t, 52> lower{};  // the cards of its suit below it
    constexpr CardTables() {
        for (int card = 0; card < 52; ++card) lower[static_cast<std::size_t>(card)] = ((std::uint64_t{1} << card) - 1) & Suit(CardSuitOf(card));
    }
};

constexpr CardTables Tables{};

// Every card with a card it may lie on among `cards`: a red one on a black one a rank up, a black
// one on a red one, each suit's cards at once.
std::uint64_t OnAnyOf(std::uint64_t cards) {
    const std::uint64_t black = ((cards | cards >> 39) & 0x1fff) >> 1;
    const std::uint64_t red = ((cards >> 13 | cards >> 26) & 0x1fff) >> 1;
    return (black << 13 | black << 26 | red | red << 39) & ~Kings;
}

// The column cards that might never move.
// `under` and `restsOn` are filled in for candidates only, and only theirs are read: left unset
// for the others, they cost nothing to clear.
struct Candidates {
    std::array<std::uint64_t, 52> under;  // the cards below each one in its column
    // The face-up card a face-up candidate lies on: it moves whenever that one does.
    std::array<int, 52> restsOn;
    std::uint64_t cards = 0;
    std::uint64_t onRuns = 0;     // the face-up candidates on face-up cards
    std::uint64_t inColumns = 0;  // every column card, candidate or not
    std::uint64_t notUp = 0;      // every card off the foundations
    // The face-up cards lying on a face-up card they may lie on, and that card for each.
    std::uint64_t resting = 0;
    std::array<int, 52> base;

    // The cards of this one's suit that must go up before it: those between its foundation's
    // top and itself.
    [[nodiscard]] std::uint64_t Before(int card) const { return Tables.lower[static_cast<std::size_t>(card)] & notUp; }
};

// A card heading any group it moves in: it lies on a face-down card or is face down itself.
// With `runs`, also every face-up card on a face-up one and every bottom card.
Candidates FindCandidates(const Position& position, bool runs, bool stuck) {
    Candidates found;
    for (const Column& column : position.columns) {
        std::uint64_t below = 0;
        for (int i = 0; i < column.count; ++i) {
            const int card = column.cards[static_cast<std::size_t>(i)];
            const bool onRun = i > column.hidden;  // and so not the bottom card
            // With runs every card is one (the Aces are left out below), and only then may a
            // face-up card on a face-up one be.
            if (runs || (i > 0 && !onRun)) {
                found.under[static_cast<std::size_t>(card)] = below;
                found.restsOn[static_cast<std::size_t>(card)] = onRun ? column.cards[static_cast<std::size_t>(i - 1)] : -1;
                found.cards |= Bit(card);
                if (onRun) found.onRuns |= Bit(card);
            }
            if (stuck && i > column.hidden) {
                const int lying = column.cards[static_cast<std::size_t>(i - 1)];
                if ((OnAnyOf(Bit(lying)) & Bit(card)) != 0) {
                    found.resting |= Bit(card);
                    found.base[static_cast<std::size_t>(card)] = lying;
                }
            }
            below |= Bit(card);
        }
        found.inColumns |= below;
    }
    found.cards &= ~Aces;
    found.onRuns &= ~Aces;
    for (int suit = 0; suit < 4; ++suit)
        found.notUp |= Suit(suit) & ~((Bit(suit * 13 + position.found[static_cast<std::size_t>(suit)]) - 1));
    return found;
}

// What a set of held cards and stuck ones shuts, as long as none of them moves (or, stuck,
// leaves the card it lies on).
struct Shut {
    std::uint64_t buried = 0;   // the cards under a held one
    std::uint64_t taken = 0;    // the cards a stuck one lies on
    std::uint64_t foundationShut = 0;  // the cards above a buried one of their suit
    std::uint64_t staying = 0;  // buried ones, and held ones when runs count
    std::uint64_t places = 0;   // cards another might be put on
    bool columnCanEmpty = false;
};

// Some column is empty, or could be emptied while the cards in `staying` stay where they are:
// its bottom card is none of them, nor a King that must wait for a buried card of its suit to
// go up (before the first column is emptied, such a King has nowhere to go).
bool ColumnCanEmpty(const Position& position, const Candidates& candidates, std::uint64_t buried, std::uint64_t staying) {
    for (const Column& column : position.columns) {
        if (column.count == 0) return true;
        const int bottom = column.cards[0];
        if ((Bit(bottom) & staying) != 0) continue;
        if ((Bit(bottom) & Kings) != 0 && (candidates.Before(bottom) & buried) != 0) continue;
        return true;
    }
    return false;
}

// Every column card not buried, and each card of the talon or a foundation that could come into
// a column: a King when a column can be emptied, another card when a card it could lie on is a
// place itself. Each round adds the cards one rank further down the chains.
std::uint64_t ReachablePlaces(const Candidates& candidates, const Shut& shut) {
    const std::uint64_t off = AllCards & ~candidates.inColumns & ~Aces;
    std::uint64_t places = (candidates.inColumns & ~shut.buried & ~shut.taken) | (shut.columnCanEmpty ? off & Kings : 0);
    for (std::uint64_t added = places; added != 0; places |= added) added = off & ~places & OnAnyOf(places);
    return places;
}

// The cards that can never go up: the buried card of a suit lowest down shuts the foundation
// for it and every card of the suit above it.
std::uint64_t FoundationShut(std::uint64_t buried) {
    std::uint64_t shut = 0;
    for (int suit = 0; suit < 4; ++suit)
        if (const std::uint64_t lying = buried & Suit(suit); lying != 0) shut |= Suit(suit) & ~((lying & -lying) - 1);
    return shut;
}

// Nothing when no held card could have its foundation shut: then none of them is held.
std::optional<Shut> ShutBy(const Position& position, const Candidates& candidates, std::uint64_t held, std::uint64_t stuck,
                           const Pruning& pruning) {
    Shut shut;
    for (std::uint64_t bits = held; bits != 0; bits &= bits - 1)
        shut.buried |= candidates.under[static_cast<std::size_t>(std::countr_zero(bits))];
    for (std::uint64_t bits = stuck; bits != 0; bits &= bits - 1)
        shut.taken |= Bit(candidates.base[static_cast<std::size_t>(std::countr_zero(bits))]);
    shut.foundationShut = FoundationShut(shut.buried);
    if ((held & shut.foundationShut) == 0) return std::nullopt;
    shut.staying = pruning.frozenRuns ? shut.buried | held : shut.buried;
    shut.columnCanEmpty = ColumnCanEmpty(position, candidates, shut.buried, shut.staying);
    shut.places = pruning.frozenPlaces ? ReachablePlaces(candidates, shut) : ~shut.buried & ~shut.taken;
    return shut;
}

// The cards every place of which is shut: the foundation, as the card lies under a held card or
// a card of its suit that must go up before it is buried, and the two cards it could lie on or,
// for a King, every column it could be given. Worked out for all cards at once.
std::uint64_t ShutCards(const Shut& shut) {
    const std::uint64_t kingsShut = shut.columnCanEmpty ? 0 : Kings;
    return shut.foundationShut & (kingsShut | (~Kings & ~OnAnyOf(shut.places)));
}

// The resting cards that can never leave the card they lie on: their foundation is shut, and so
// is the other card they could lie on (the one of the same rank and colour as it).
std::uint64_t StuckCards(const Candidates& candidates, const Shut& shut, std::uint64_t stuck) {
    std::uint64_t kept = stuck & shut.foundationShut;
    for (std::uint64_t bits = kept; bits != 0; bits &= bits - 1) {
        const int card = std::countr_zero(bits);
        const int lying = candidates.base[static_cast<std::size_t>(card)];
        const int other = (3 - CardSuitOf(lying)) * 13 + CardRankOf(lying);
        if ((shut.places & Bit(other)) != 0) kept &= ~Bit(card);
    }
    return kept;
}

}  // namespace

// The largest set of candidates that hold one another, with the largest set of resting cards
// stuck alongside: every place each one could go is shut by the others, and the card each
// face-up one lies on is among them. Whichever of them were to move first (or, stuck, leave the
// card it lies on first) could not, as all of them and all the cards under them still lie where
// they are. A card is stuck only when a held one shuts its foundation, so without held cards
// there are none.
bool HasFrozenCard(const Position& position, const Pruning& pruning) {
    const Candidates candidates = FindCandidates(position, pruning.frozenRuns, pruning.stuckCards);
    // A card let go never shuts a place, so the cards can be let go in any order, each tested
    // against those still held: the set that is left is the same.
    std::uint64_t stuck = candidates.resting;
    for (std::uint64_t held = candidates.cards; held != 0;) {
        const std::optional<Shut> found = ShutBy(position, candidates, held, stuck, pruning);
        if (!found) return false;
        const Shut& shut = *found;
        std::uint64_t kept = held & ShutCards(shut);
        for (std::uint64_t bits = kept & candidates.onRuns; bits != 0; bits &= bits - 1) {
            const int card = std::countr_zero(bits);
            if ((Bit(candidates.restsOn[static_cast<std::size_t>(card)]) & kept) == 0) kept &= ~Bit(card);
        }
        const std::uint64_t keptStuck = StuckCards(candidates, shut, stuck);
        if (kept == held && keptStuck == stuck) return true;
        held = kept;
        stuck = keptStuck;
    }
    return false;
}

}  // namespace search
