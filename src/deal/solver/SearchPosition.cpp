#include "deal/solver/SearchPosition.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace search {
namespace {

std::uint64_t Bit(int card) { return std::uint64_t{1} << card; }

// Zobrist tables from a fixed seed: two independent 64-bit halves make a 128-bit key, so that a
// false "seen already" (which could turn a win into a wrong UNSOLVABLE) is out of reach in practice.
// Built by the compiler: a lookup then needs no check that they are ready.
struct KeyTables {
    // Both halves of a slot side by side: one cache line serves a card.
    std::array<std::array<std::array<std::uint64_t, 2>, 104>, MaxColumnCards> column{};
    std::array<std::array<std::uint64_t, 56>, 2> foundation{};

    constexpr KeyTables() {
        std::uint64_t state = 0x5eed0f7ab1e5ULL;
        const auto next = [&state] {
            std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            return z ^ (z >> 31);
        };
        for (auto& place : column)
            for (auto& slot : place)
                for (auto& value : slot) value = next();
        for (auto& half : foundation)
            for (auto& value : half) value = next();
        for (std::size_t h = 0; h < 2; ++h)
            for (std::size_t i = 0; i + 1 < 56; ++i) raise[i][h] = foundation[h][i] ^ foundation[h][i + 1];
        for (std::size_t suit = 0; suit < 4; ++suit)
            for (std::size_t h = 0; h < 2; ++h) emptyFoundations[h] ^= foundation[h][suit * 14];
    }
    // What one more card on a foundation of that height changes in its share of the key.
    std::array<std::array<std::uint64_t, 2>, 56> raise{};
    // The foundations' share of the key while all four are empty.
    std::array<std::uint64_t, 2> emptyFoundations{};
};

constexpr KeyTables Tables{};

// What the card at `place` adds to its column's key, face up or down.
const std::array<std::uint64_t, 2>& SlotKey(int place, int card, bool faceUp) {
    return Tables.column[static_cast<std::size_t>(place)][static_cast<std::size_t>(card) * 2 + (faceUp ? 1 : 0)];
}

void AddKey(Column& column, const std::array<std::uint64_t, 2>& value) {
    column.key[0] += value[0];
    column.key[1] += value[1];
}

void SubtractKey(Column& column, const std::array<std::uint64_t, 2>& value) {
    column.key[0] -= value[0];
    column.key[1] -= value[1];
}

// Keeps the foundations' share of the key with the height it changes: keying a node then looks
// nothing up.
void Raise(Position& position, int suit) {
    const auto& change = Tables.raise[static_cast<std::size_t>(suit * 14 + position.found[static_cast<std::size_t>(suit)]++)];
    position.foundKey[0] ^= change[0];
    position.foundKey[1] ^= change[1];
}

void Lower(Position& position, int suit) {
    const auto& change = Tables.raise[static_cast<std::size_t>(suit * 14 + --position.found[static_cast<std::size_t>(suit)])];
    position.foundKey[0] ^= change[0];
    position.foundKey[1] ^= change[1];
}

void Reveal(Column& column, std::uint64_t& open) {
    if (column.count == 0 || column.hidden < column.count) return;
    const int top = column.count - 1;
    column.hidden = static_cast<std::uint8_t>(top);
    SubtractKey(column, SlotKey(top, column.Top(), false));
    AddKey(column, SlotKey(top, column.Top(), true));
    open |= Bit(column.Top());
    column.faceUp |= Bit(column.Top());
}

// Cards come onto a column face up only.
void Push(Column& column, int card, std::uint64_t& open) {
    AddKey(column, SlotKey(column.count, card, true));
    column.cards[column.count++] = static_cast<std::uint8_t>(card);
    open |= Bit(card);
    column.faceUp |= Bit(card);
}

// Where a face-up card of the column lies in it.
int PlaceOf(const Column& column, int card) {
    int j = column.hidden;
    while (column.cards[static_cast<std::size_t>(j)] != card) ++j;
    return j;
}

// Cards leave a column from the face-up part only; the caller says where they stay face up.
void CutTo(Column& column, int count, std::uint64_t& open) {
    while (column.count > count) {
        --column.count;
        SubtractKey(column, SlotKey(column.count, column.cards[column.count], true));
        column.faceUp &= ~Bit(column.cards[column.count]);
    }
    Reveal(column, open);
}

void Rekey(Column& column) {
    column.key = {};
    for (int i = 0; i < column.count; ++i) AddKey(column, SlotKey(i, column.cards[static_cast<std::size_t>(i)], i >= column.hidden));
}

std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 33)) * 0xff51afd7ed558ccdULL;
    z = (z ^ (z >> 33)) * 0xc4ceb9fe1a85ec53ULL;
    return z ^ (z >> 33);
}

// What a column adds to the key: summing mixed column values makes the key blind to the order
// of the columns.
// The column keeps what it added, so that taking it out again mixes nothing.
void AddMixed(Position& position, Column& column) {
    column.mixed = {Mix(column.key[0]), Mix(column.key[1] ^ 0x6a09e667f3bcc909ULL)};
    position.mixed[0] += column.mixed[0];
    position.mixed[1] += column.mixed[1];
}

void SubtractMixed(Position& position, const Column& column) {
    position.mixed[0] -= column.mixed[0];
    position.mixed[1] -= column.mixed[1];
}

struct Scored {
    int score;
    SearchMove move;
};

// The two cards that may lie on `card` in a column, looked up: move generation asks for them
// many times a node.
constexpr std::array<std::uint64_t, 52> HolderTable = [] {
    std::array<std::uint64_t, 52> table{};
    for (int card = 0; card < 52; ++card) table[static_cast<std::size_t>(card)] = CardBits(ColumnCovers(card));
    return table;
}();

std::uint64_t Holders(int card) { return HolderTable[static_cast<std::size_t>(card)]; }

// ... and the two it may lie on.
constexpr std::array<std::uint64_t, 52> BaseTable = [] {
    std::array<std::uint64_t, 52> table{};
    for (int card = 0; card < 52; ++card) table[static_cast<std::size_t>(card)] = CardBits(ColumnBases(card));
    return table;
}();

std::uint64_t Bases(int card) { return BaseTable[static_cast<std::size_t>(card)]; }

std::uint64_t Kings() { return Bit(12) | Bit(25) | Bit(38) | Bit(51); }

constexpr std::uint64_t AllCards = (std::uint64_t{1} << 52) - 1;

// Whether `move` does what `due` asks of the move after a setup move.
bool Serves(const Position& position, const Due& due, const SearchMove& move) {
    using Kind = SearchMove::Kind;
    const bool toColumn = move.kind != Kind::TalonToFoundation && move.kind != Kind::ColumnToFoundation;
    switch (due.kind) {
        case Due::Kind::None: return true;
        case Due::Kind::KingToEmpty: return toColumn && position.columns[move.to].count == 0;  // only Kings go there
        case Due::Kind::OntoOrUp:
            if (move.kind == Kind::ColumnToFoundation && move.card == due.card) return true;
            break;
        case Due::Kind::AfterUp:
            // Held to it once played (see UsesUp). A card out of the talon or down from a
            // foundation lets no card go up, so it can use the card only by going onto `under`.
            if (move.kind != Kind::TalonToColumn && move.kind != Kind::FoundationToColumn) return true;
            return due.under != Due::NoUnder && position.columns[move.to].count > 0 && position.columns[move.to].Top() == due.under;
    }
    const Column& target = position.columns[move.to];
    return toColumn && target.count > 0 && target.Top() == due.card;
}

class MoveList {
public:
    MoveList(const Position& p, const Pruning& rules, std::uint64_t seed) : position(p), pruning(rules), orderSeed(seed), moves(Buffer()) {
        moves.clear();
        std::uint64_t up = 0;
        for (int suit = 0; suit < 4; ++suit) up |= ((Bit(position.found[static_cast<std::size_t>(suit)]) - 1) << (13 * suit));
        hidden = AllCards & ~(open | up | position.talon);
        for (std::size_t c = 0; c < 7; ++c) {
            const Column& column = position.columns[c];
            if (column.count > 0) {
                topOwner[static_cast<std::size_t>(column.Top())] = static_cast<std::int8_t>(c);
                tops |= Bit(column.Top());
            } else {
                placeable = Kings();
            }
            if (column.hidden > 0 && column.count > column.hidden) uncoverers |= Bit(column.cards[column.hidden]);
            // A King at the bottom of a column gains nothing from an empty one.
            if (column.count > 0 && column.hidden == 0) kingsForEmpty &= ~Bit(column.cards[0]);
        }
        for (int suit = 0; suit < 4; ++suit) {
            const int height = position.found[static_cast<std::size_t>(suit)];
            if (height > 0) foundationTops |= Bit(suit * 13 + height - 1);
            if (height < 13) nextUp |= Bit(suit * 13 + height);
        }
        FindUsefulBases();
        placeable |= HoldersOf(tops);
    }

    void Add(int score, SearchMove::Kind kind, int from, int to, int card, Due sets) {
        if (orderSeed != 0) score = score * 16 + static_cast<int>(Mix(orderSeed ^ MoveCode(kind, to, card)) & 15);
        moves.push_back({score, {kind, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to), static_cast<std::uint8_t>(card), sets}});
    }

    // Destinations for a card in the tableau: every column that takes it, of those `keep` keeps.
    template <typename Score, typename Keep = bool (*)(int)>
    void AddToColumns(SearchMove::Kind kind, int from, int card, int skip, Due sets, Score score, Keep keep = [](int) { return true; }) {
        const Targets targets = TargetsOf(card, skip);
        for (int i = 0; i < targets.count; ++i) {
            const int b = targets.columns[static_cast<std::size_t>(i)];
            if (keep(b)) Add(score(position.columns[static_cast<std::size_t>(b)].count == 0), kind, from, b, card, sets);
        }
    }

    // As TargetsOf(card, skip).count > 0, without listing them: most cards have nowhere to go.
    [[nodiscard]] bool SomeColumnTakes(int card, int skip) const {
        if (CardRankOf(card) == 12) return TargetsOf(card, skip).count > 0;
        std::uint64_t bases = Bases(card) & tops;
        const Column* own = skip >= 0 ? &position.columns[static_cast<std::size_t>(skip)] : nullptr;
        if (own != nullptr && own->count > 0) bases &= ~Bit(own->Top());
        return bases != 0;
    }

    struct Targets {
        std::array<int, 7> columns{};
        int count = 0;
    };

    // The columns other than `skip` that take the card, in column order: a King goes to an empty
    // column (only the first one unless that rule is off), any other card onto a column whose top
    // is one rank up in the other colour.
    [[nodiscard]] Targets TargetsOf(int card, int skip) const {
        Targets targets;
        if (ColumnTakes(NoCard, false, card)) {
            for (int c = 0; c < 7; ++c) {
                if (c == skip || position.columns[static_cast<std::size_t>(c)].count != 0) continue;
                targets.columns[static_cast<std::size_t>(targets.count++)] = c;
                if (pruning.oneEmptyColumn) break;
            }
            return targets;
        }
        for (std::uint64_t bases = Bases(card) & tops; bases != 0; bases &= bases - 1) {
            const int b = topOwner[static_cast<std::size_t>(std::countr_zero(bases))];
            if (b != skip) targets.columns[static_cast<std::size_t>(targets.count++)] = b;
        }
        if (targets.count == 2 && targets.columns[0] > targets.columns[1]) std::swap(targets.columns[0], targets.columns[1]);
        return targets;
    }

    // Some card other than `except` could be put on `card` right away and be worth it there.
    [[nodiscard]] bool CanHold(int card, int except = -1) const {
        std::uint64_t holders = Holders(card) & WorthPlacing();
        if (except >= 0) holders &= ~Bit(except);
        return holders != 0;
    }

    [[nodiscard]] bool IsUsefulBase(int card) const { return (usefulBases & Bit(card)) != 0; }
    [[nodiscard]] bool FitsFoundation(int card) const { return (nextUp & Bit(card)) != 0; }

    // A card down from a foundation can be of use only through a card that could lie on it, or
    // through the cards under it on its foundation coming down after it, each onto a card and
    // the last one holding a card. Those cards need only be out of hiding: what is face down
    // cannot take part until it is turned, but anything else may come into play by the time of
    // the use, such as a card that another card down from a foundation frees.
    [[nodiscard]] bool MayServeDown(int card, int height) const {
        const std::uint64_t seen = ~hidden;
        if ((Holders(card) & seen) != 0) return true;
        for (int below = card - 1; below > card - height; --below) {
            if ((CardBits(ColumnBases(below)) & seen) == 0) return false;
            if ((Holders(below) & seen) != 0) return true;
        }
        return false;
    }

    // A card that could then take a run whose leaving turns a hidden card.
    [[nodiscard]] bool LetsUncover(int card) const { return (Holders(card) & uncoverers) != 0; }

    // A King could move into an empty column: from a column (not from its bottom), from a
    // foundation, or from the talon when it would be of use there.
    [[nodiscard]] bool KingWaits() const { return (kingsForEmpty & WorthPlacing()) != 0; }
    // ... once `card` is out of the talon, no longer waiting itself.
    [[nodiscard]] bool KingWaitsBesides(int card) const { return (kingsForEmpty & ~Bit(card) & WorthPlacing()) != 0; }

    // The cards whose placing onto another could serve a purpose: column cards, foundation
    // cards (which may also come down to let the cards under them follow), and talon cards that
    // are useful bases themselves.
    [[nodiscard]] std::uint64_t WorthPlacing() const { return open | foundationTops | (position.talon & usefulBases); }

    // The lists are short: an insertion sort, stable, beats the library's.
    void Write(const Due& due, std::vector<SearchMove>& out) {
        for (std::size_t i = 1; i < moves.size(); ++i) {
            const Scored item = moves[i];
            std::size_t j = i;
            for (; j > 0 && moves[j - 1].score < item.score; --j) moves[j] = moves[j - 1];
            moves[j] = item;
        }
        for (const Scored& s : moves)
            if (Serves(position, due, s.move)) out.push_back(s.move);
    }

    // The cards whose moves are worth generating: when a move is due, only those that may do it.
    [[nodiscard]] bool Considers(int card) const { return (considered & Bit(card)) != 0; }
    std::uint64_t considered = ~std::uint64_t{0};
    // ... and of those, the cards worth putting out of the talon or down from a foundation
    std::uint64_t placed = ~std::uint64_t{0};
    // After a card went up, the move after must use it (see UsesUp): a run moved between
    // columns does only by going onto `usedUnder`, or by uncovering a card safe to send up.
    bool owesUse = false;
    int usedUnder = Due::NoUnder;

    const Position& position;
    const Pruning& pruning;
    const std::uint64_t orderSeed;
    const std::uint64_t open = position.open;  // face-up column cards
    std::uint64_t hidden = 0;                  // face-down column cards
    std::uint64_t foundationTops = 0;
    std::uint64_t tops = 0;  // the top card of each column
    std::uint64_t nextUp = 0;  // the card each foundation takes next
    std::uint64_t placeable = 0;  // the cards some column might take: SomeColumnTakes is false for the others
    std::uint64_t usefulBases = 0;
    std::uint64_t uncoverers = 0;  // the lowest face-up card of each column with hidden cards
    std::uint64_t kingsForEmpty = Kings();
    // The column a card tops, set for the cards in `tops` only: no other is ever looked up.
    std::array<std::int8_t, 52> topOwner;
    std::vector<Scored>& moves;

private:
    // A move told apart from the others of its position, as far as its order goes.
    static std::uint64_t MoveCode(SearchMove::Kind kind, int to, int card) {
        return (static_cast<std::uint64_t>(kind) << 16 | static_cast<std::uint64_t>(to) << 8 | static_cast<std::uint64_t>(card)) * 0x9e3779b97f4a7c15ULL;
    }

    // A card brought out of the talon or down from a foundation helps only as a base for a
    // card worth placing, and a talon card is worth placing when it is such a base: each round
    // takes the chains one rank further up, until they add nothing.
    void FindUsefulBases() {
        for (std::uint64_t found = BasesOf(WorthPlacing()); found != usefulBases; found = BasesOf(WorthPlacing())) usefulBases = found;
    }

    // Every card that may lie on a card among `cards`, each suit's cards at once.
    static std::uint64_t HoldersOf(std::uint64_t cards) {
        const std::uint64_t black = ((cards | cards >> 39) & 0x1fff) >> 1;
        const std::uint64_t red = ((cards >> 13 | cards >> 26) & 0x1fff) >> 1;
        return black << 13 | black << 26 | red | red << 39;
    }

    // Every card with a card that may lie on it among `cards`, each suit's cards at once.
    static std::uint64_t BasesOf(std::uint64_t cards) {
        const std::uint64_t black = (((cards | cards >> 39) & 0x1fff) << 1) & 0x1fff;
        const std::uint64_t red = ((((cards >> 13) | (cards >> 26)) & 0x1fff) << 1) & 0x1fff;
        return red | red << 39 | black << 13 | black << 26;
    }

    // One buffer per thread keeps move generation free of allocations.
    static std::vector<Scored>& Buffer() {
        thread_local std::vector<Scored> buffer;
        return buffer;
    }
};

// Setup moves: a card out of the talon or down from a foundation, a run off a face-up card, a
// column emptied. Each only makes something possible, and in any winning line it can be put
// off until just before the first later move that makes use of it: the place it uncovers is
// touched by nothing in between, what is done meanwhile to the cards it moves can be done to
// them where they lay, and the cards it needs lie in the talon or face up all the while. So a
// setup move is tried only when what it sets up is possible.
//
// Most of them must then be followed at once by the move they set up (the Due they set):
// - a card out of the talon: a card put onto it (were it to move on itself, it could have gone
//   there from the talon). It may go on up as well, which gains nothing but makes the due that
//   of a card a run was moved off: the many positions reached both ways are then searched once;
// - a run moved off a face-up card: that card going up, or a card put onto it (were it to move
//   on with the cards under it, it could as well have taken the run along and left it later);
// - a column emptied: a King moved into it.
// Not a card down from a foundation: left up there until its use, it can make other cards safe
// to send up, which would then be sent up at once and may shut the way it was needed for.

// A card sent up from the talon is of use only through the next card of its suit going up, or
// through the cards it makes safe to send up; one sent up from a column where it leaves a
// face-up card on top also through that card (a card put onto it, or it sent up too). Until
// then it can wait where it lies: nothing else touches it there that could not as well touch it
// there (the run under it moves with it on top), and taken down again before any use it could
// as well have gone straight to where it comes down. So it goes up only when the very next move
// makes use of it, the safe foundation moves after that move counting as a use. Sending cards up
// early finds many wins sooner, though: the search's probes in other orders leave that to the
// move order (see DealSearch.cpp).

// A run moved from card `j` of column `a` on: its score and what it sets, or nothing when the
// rules leave it out. `kingWaits` says whether a King could use the column it would empty.
struct RunMove {
    int score = 10;
    Due sets{};
};

bool SomeCardWouldFollow(const MoveList& list, int card, int b, int except, bool kingWaits);
bool SomeKingWouldFollow(const MoveList& list, int a, bool kingWaits);

// With `followed`, a run off a face-up card that cannot go up is left out when no card could
// then go onto that card by the rules for its own moves (see SomeCardWouldFollow), as the move
// after it must, and a run that empties its column when no King could then go into it; without,
// when no card worth placing could lie on the card at all, or no King is worth placing. The rules
// asked for a follower's own move are the latter, which lets through more: a follower that might
// move counts, and no chain of such questions runs on.
std::optional<RunMove> RunMoveFrom(const MoveList& list, int a, int j, bool kingWaits, bool followed = false) {
    const Column& column = list.position.columns[static_cast<std::size_t>(a)];
    const bool needUse = list.pruning.setupNeedsUse;
    const int hidden = column.hidden;
    if (needUse && j == 0 && CardRankOf(column.cards[0]) == 12) return std::nullopt;  // a King at the bottom gains nothing by moving
    if (j == hidden) {
        if (hidden > 0) return RunMove{90 + hidden, {}};
        // An empty column serves only a King.
        if (needUse && !(followed ? SomeKingWouldFollow(list, a, kingWaits) : kingWaits)) return std::nullopt;
        return RunMove{40, {Due::Kind::KingToEmpty, 0}};
    }
    const int card = column.cards[static_cast<std::size_t>(j)];
    const int under = column.cards[static_cast<std::size_t>(j - 1)];
    const bool up = list.FitsFoundation(under);
    if (needUse && !up && !(followed ? SomeCardWouldFollow(list, under, a, card, kingWaits) : list.CanHold(under, card))) return std::nullopt;
    return RunMove{up ? 45 : 10, {Due::Kind::OntoOrUp, static_cast<std::uint8_t>(under)}};
}

// Turning a hidden card comes first, the more hidden cards behind it the better; then
// foundation moves and moves that empty a column; shuffles of face-up cards come last.
void AddColumnMoves(MoveList& list, int a) {
    const Column& column = list.position.columns[static_cast<std::size_t>(a)];
    if (column.count == 0) return;
    const int hidden = column.hidden;
    const int top = column.Top();
    if (list.FitsFoundation(top) && list.Considers(top)) {
        const bool leavesFaceUp = column.count - 1 > hidden;
        const Due sets = leavesFaceUp && list.pruning.columnUpNeedsUse
                             ? Due{Due::Kind::AfterUp, static_cast<std::uint8_t>(top), column.cards[static_cast<std::size_t>(column.count - 2)]}
                             : Due{};
        list.Add(column.count - 1 == hidden && hidden > 0 ? 100 + hidden : column.count == 1 ? 60 : 50,
                 SearchMove::Kind::ColumnToFoundation, a, 0, top, sets);
    }
    // Held in locals: adding a move writes memory the compiler cannot tell from the list's.
    const bool followed = list.pruning.runNeedsFollower && list.pruning.setupServedAtOnce;
    // The column's cards worth moving, each struck off once met: the walk up the column ends
    // with the last of them.
    std::uint64_t worthMoving = list.considered & list.placeable & column.faceUp;
    for (int j = hidden; worthMoving != 0; ++j) {
        const int card = column.cards[static_cast<std::size_t>(j)];
        if ((worthMoving & Bit(card)) == 0) continue;
        worthMoving &= ~Bit(card);
        if (!list.SomeColumnTakes(card, a)) continue;
        const std::optional<RunMove> run = RunMoveFrom(list, a, j, list.KingWaits(), followed);
        if (!run) continue;
        const int score = run->score;
        const bool usesAnywhere = !list.owesUse || (j > 0 && list.position.IsSafeToCollect(column.cards[static_cast<std::size_t>(j - 1)]));
        list.AddToColumns(SearchMove::Kind::ColumnToColumn, a, card, a, run->sets, [score](bool toEmpty) { return toEmpty ? score - 2 : score; },
                          [&list, usesAnywhere](int b) {
                              const Column& target = list.position.columns[static_cast<std::size_t>(b)];
                              return usesAnywhere || (target.count > 0 && target.Top() == list.usedUnder);
                          });
    }
}

// Whether the card on top of a foundation may come down: a card the safe rule would send
// straight back is never worth taking down.
bool MayComeDown(const MoveList& list, int card, int height) {
    if (list.pruning.safeFoundationMoves && list.position.IsNeededByNone(card)) return false;
    return !list.pruning.setupNeedsUse || list.MayServeDown(card, height);
}

// Whether the face-up `card` of a column other than `b` could move, by the rules for a run's
// moves, once a column takes it.
bool FaceUpCardCouldMove(const MoveList& list, int card, int b, bool kingWaits) {
    for (int a = 0; a < 7; ++a) {
        const Column& column = list.position.columns[static_cast<std::size_t>(a)];
        if ((column.faceUp & Bit(card)) == 0) continue;
        if (a == b) return false;
        return RunMoveFrom(list, a, PlaceOf(column, card), kingWaits).has_value();
    }
    return false;
}

// Whether, once `card` lies on top of column `b` (put out of the talon, or left there by a run
// moved off it), some move would put a card onto it, as the move after it must: most cards that
// could lie on it cannot move there by the rules for their own moves, and the position would be
// a dead end. The cards that may then go onto it are what they are now, but for the column it
// lies in, `except` (the head of the run that left it), and, with `kingWaits` false, a King no
// longer waiting for an empty column. A card of the talon that could go onto it counts without
// asking the same of it.
bool SomeCardWouldFollow(const MoveList& list, int card, int b, int except, bool kingWaits) {
    for (std::uint64_t bits = Holders(card) & ~(except >= 0 ? Bit(except) : 0); bits != 0; bits &= bits - 1) {
        const int holder = std::countr_zero(bits);
        if ((list.position.talon & Bit(holder)) != 0 && (!list.pruning.setupNeedsUse || list.IsUsefulBase(holder))) return true;
        if ((list.foundationTops & Bit(holder)) != 0 && MayComeDown(list, holder, CardRankOf(holder) + 1)) return true;
        if ((list.open & Bit(holder)) != 0 && FaceUpCardCouldMove(list, holder, b, kingWaits)) return true;
    }
    return false;
}

// Whether, once column `a` is emptied, some King could move into it, as the move after it must,
// by the rules for its own moves; as they are now, but for the column. A King out of the talon
// needs a Queen to follow it in turn, where a Queen of the run that left counts unasked.
bool SomeKingWouldFollow(const MoveList& list, int a, bool kingWaits) {
    const bool talonFollowed = list.pruning.talonNeedsFollower;
    for (std::uint64_t bits = list.kingsForEmpty & list.WorthPlacing(); bits != 0; bits &= bits - 1) {
        const int king = std::countr_zero(bits);
        if ((list.position.talon & Bit(king)) != 0) {
            const bool queenLeft = (Holders(king) & list.position.columns[static_cast<std::size_t>(a)].faceUp) != 0;
            if (!talonFollowed || queenLeft || SomeCardWouldFollow(list, king, a, -1, list.KingWaitsBesides(king)))
                return true;
            continue;
        }
        if ((list.foundationTops & Bit(king)) != 0 && MayComeDown(list, king, 13)) return true;
        if ((list.open & Bit(king)) != 0 && FaceUpCardCouldMove(list, king, a, kingWaits)) return true;
    }
    return false;
}

void AddTalonMoves(MoveList& list) {
    const bool followed = list.pruning.talonNeedsFollower && list.pruning.setupServedAtOnce;
    std::uint64_t cards = list.position.talon & list.considered;
    if (list.pruning.setupNeedsUse) cards &= list.nextUp | list.usefulBases;  // no other one has a move
    for (std::uint64_t bits = cards; bits != 0; bits &= bits - 1) {
        const int card = std::countr_zero(bits);
        if (list.FitsFoundation(card))
            list.Add(55, SearchMove::Kind::TalonToFoundation, 0, 0, card,
                     list.pruning.upNeedsUse ? Due{Due::Kind::AfterUp, static_cast<std::uint8_t>(card)} : Due{});
        if ((list.placed & Bit(card)) == 0 || (list.pruning.setupNeedsUse && !list.IsUsefulBase(card))) continue;
        const int score = 30;
        list.AddToColumns(
            SearchMove::Kind::TalonToColumn, 0, card, -1, {Due::Kind::OntoOrUp, static_cast<std::uint8_t>(card)},
            [score](bool toEmpty) { return toEmpty ? score - 5 : score; }, [&list, card, followed](int b) {
                return !followed || SomeCardWouldFollow(list, card, b, -1, list.KingWaitsBesides(card));
            });
    }
}

void AddFoundationMoves(MoveList& list) {
    for (int suit = 0; suit < 4; ++suit) {
        const int height = list.position.found[static_cast<std::size_t>(suit)];
        if (height == 0) continue;
        const int card = suit * 13 + height - 1;
        if (!list.Considers(card) || (list.placed & Bit(card)) == 0 || !MayComeDown(list, card, height)) continue;
        const int score = list.LetsUncover(card) ? 75 : 5;
        list.AddToColumns(SearchMove::Kind::FoundationToColumn, suit, card, -1, {}, [score](bool) { return score; });
    }
}

}  // namespace

Position Position::FromPiles(const PlayPiles& piles) {
    piles.Validate();
    Position position;
    for (std::size_t c = 0; c < 7; ++c) {
        Column& column = position.columns[c];
        for (const PlayCard& card : piles.columns[c]) {
            column.cards[column.count++] = static_cast<std::uint8_t>(card.index);
            if (!card.faceUp) ++column.hidden;
        }
        Rekey(column);
        for (int i = column.hidden; i < column.count; ++i) column.faceUp |= Bit(column.cards[static_cast<std::size_t>(i)]);
        position.open |= column.faceUp;
        Reveal(column, position.open);
        AddMixed(position, column);
    }
    for (const auto& pile : piles.foundations)
        for (std::size_t i = 0; i < pile.size(); ++i) Raise(position, CardSuitOf(pile.front()));
    for (int card : piles.stock) position.talon |= Bit(card);
    for (int card : piles.waste) position.talon |= Bit(card);
    return position;
}

bool Position::HasHidden() const {
    return std::any_of(columns.begin(), columns.end(), [](const Column& column) { return column.hidden > 0; });
}

int Position::HiddenCount() const {
    int total = 0;
    for (const Column& column : columns) total += column.hidden;
    return total;
}

// Safe: every card that could ever lie on this one in a column (the other colour one rank
// below, that colour's cards below in turn) is on a foundation already, and so is every card of
// this colour two ranks below. All that could then sit on this card are foundation cards, and a
// column of foundation cards holds only foundation cards, so no winning line needs it in play.
bool Position::IsSafeToCollect(int card) const { return FitsFoundation(card) && IsNeededByNone(card); }

bool Position::IsNeededByNone(int card) const {
    const int rank = CardRankOf(card);
    if (rank == 0) return true;
    const int suit = CardSuitOf(card);
    const bool red = CardIsRed(card);
    const int otherColourA = red ? 0 : 1;
    const int otherColourB = red ? 3 : 2;
    const int sameColour = 3 - suit;  // hearts <-> diamonds, clubs <-> spades
    return found[static_cast<std::size_t>(otherColourA)] >= rank && found[static_cast<std::size_t>(otherColourB)] >= rank &&
           found[static_cast<std::size_t>(sameColour)] >= rank - 1;
}

void Position::Apply(const SearchMove& move) {
    const int card = move.card;
    switch (move.kind) {
        case SearchMove::Kind::TalonToColumn:
            talon &= ~Bit(card);
            SubtractMixed(*this, columns[move.to]);
            Push(columns[move.to], card, open);
            AddMixed(*this, columns[move.to]);
            return;
        case SearchMove::Kind::TalonToFoundation:
            talon &= ~Bit(card);
            Raise(*this, CardSuitOf(card));
            return;
        case SearchMove::Kind::ColumnToFoundation: {
            Column& column = columns[move.from];
            SubtractMixed(*this, column);
            CutTo(column, column.count - 1, open);
            AddMixed(*this, column);
            open &= ~Bit(card);
            Raise(*this, CardSuitOf(card));
            return;
        }
        case SearchMove::Kind::FoundationToColumn:
            Lower(*this, move.from);
            SubtractMixed(*this, columns[move.to]);
            Push(columns[move.to], card, open);
            AddMixed(*this, columns[move.to]);
            return;
        case SearchMove::Kind::ColumnToColumn: {
            Column& source = columns[move.from];
            Column& target = columns[move.to];
            const int j = PlaceOf(source, card);
            SubtractMixed(*this, source);
            SubtractMixed(*this, target);
            for (int k = j; k < source.count; ++k) Push(target, source.cards[static_cast<std::size_t>(k)], open);
            CutTo(source, j, open);
            AddMixed(*this, source);
            AddMixed(*this, target);
            return;
        }
    }
}

namespace {

// The first half of a column's key once the cards from `place` up have left it, turning its new
// top if that lies face down, as CutTo does.
std::uint64_t KeyCutTo(const Column& column, int place) {
    std::uint64_t key = column.key[0];
    for (int k = place; k < column.count; ++k) key -= SlotKey(k, column.cards[static_cast<std::size_t>(k)], true)[0];
    if (place > 0 && place == column.hidden) {
        const int card = column.cards[static_cast<std::size_t>(place - 1)];
        key += SlotKey(place - 1, card, true)[0] - SlotKey(place - 1, card, false)[0];
    }
    return key;
}

// ... and once the cards `from[first..]` of another column have come onto it.
std::uint64_t KeyGiven(const Column& column, const Column& from, int first) {
    std::uint64_t key = column.key[0];
    for (int k = first; k < from.count; ++k) key += SlotKey(column.count + k - first, from.cards[static_cast<std::size_t>(k)], true)[0];
    return key;
}

std::uint64_t RaisedKey(const Position& position, int suit, int height) {
    return position.foundKey[0] ^ Tables.raise[static_cast<std::size_t>(suit * 14 + height)][0];
}

}  // namespace

std::uint64_t Position::HomeAfter(const SearchMove& move) const {
    const int suit = CardSuitOf(move.card);
    const int height = found[static_cast<std::size_t>(suit)];
    std::uint64_t mixedKey = mixed[0];
    std::uint64_t foundationKey = foundKey[0];
    const auto change = [&mixedKey](const Column& column, std::uint64_t key) { mixedKey += Mix(key) - column.mixed[0]; };
    switch (move.kind) {
        case SearchMove::Kind::TalonToColumn:
        case SearchMove::Kind::FoundationToColumn: {
            const Column& target = columns[move.to];
            change(target, target.key[0] + SlotKey(target.count, move.card, true)[0]);
            if (move.kind == SearchMove::Kind::FoundationToColumn) foundationKey = RaisedKey(*this, suit, height - 1);
            break;
        }
        case SearchMove::Kind::TalonToFoundation: foundationKey = RaisedKey(*this, suit, height); break;
        case SearchMove::Kind::ColumnToFoundation: {
            const Column& source = columns[move.from];
            change(source, KeyCutTo(source, source.count - 1));
            foundationKey = RaisedKey(*this, suit, height);
            break;
        }
        case SearchMove::Kind::ColumnToColumn: {
            const Column& source = columns[move.from];
            const int j = PlaceOf(source, move.card);
            change(source, KeyCutTo(source, j));
            change(columns[move.to], KeyGiven(columns[move.to], source, j));
            break;
        }
    }
    return mixedKey ^ Tables.emptyFoundations[0] ^ foundationKey;
}

Key CanonicalKey(const Position& position) {
    Key key{position.mixed[0] ^ Tables.emptyFoundations[0] ^ position.foundKey[0], position.mixed[1] ^ Tables.emptyFoundations[1] ^ position.foundKey[1]};
    if (key.b == 0) key.b = 1;  // zero marks an empty slot of the seen-set
    return key;
}

Key SeenKey(Key key, const Due& due) {
    if (due.kind == Due::Kind::None) return key;
    // Only the second half changes: the home slot in the seen-set stays that of the free
    // position, whose key the search looks up with this one, so both come in one fetch.
    const std::uint64_t tag = (static_cast<std::uint64_t>(due.kind) << 16 | static_cast<std::uint64_t>(due.under) << 8 | due.card) * 0x9e3779b97f4a7c15ULL;
    key.b ^= tag ^ tag >> 29;
    if (key.b == 0) key.b = 1;  // zero marks a free slot of the seen-set
    return key;
}

Due PlayAndCollect(Position& position, const SearchMove& move, const Pruning& pruning, std::vector<SearchMove>& played) {
    played.push_back(move);
    const std::size_t mark = played.size();
    position.Apply(move);
    if (pruning.safeFoundationMoves) CollectSafeCards(position, played);
    return Honoured(pruning, move.sets) ? StillDue(position, move.sets, played.size() > mark) : Due{};
}

namespace {

// Whether the next card of a suit at `height` is safe: `other` is the lower foundation of the
// other colour, `partner` the other suit of its own colour. An empty foundation's Ace passes
// both, as no height is below zero.
std::uint64_t NextIfSafe(int suit, int height, int other, int partner) {
    const bool safe = height < 13 && other >= height && partner >= height - 1;
    return std::uint64_t{safe} << (suit * 13 + height);
}

// The next card of each suit, where it is safe to send up (IsNeededByNone), all four at once:
// a card of one colour needs both suits of the other colour at its rank, and the other suit of
// its own colour a rank below. Written out suit by suit, without branches: it is asked after
// every move.
std::uint64_t SafeNextCards(const Position& position) {
    const int clubs = position.found[0];
    const int hearts = position.found[1];
    const int diamonds = position.found[2];
    const int spades = position.found[3];
    const int lowestBlack = std::min(clubs, spades);
    const int lowestRed = std::min(hearts, diamonds);
    return NextIfSafe(0, clubs, lowestRed, spades) | NextIfSafe(1, hearts, lowestBlack, diamonds) | NextIfSafe(2, diamonds, lowestBlack, hearts) |
           NextIfSafe(3, spades, lowestRed, clubs);
}

}  // namespace

// Only the next card of each suit can go up, so the four of them are checked first: after most
// moves none of them is safe, or none lies where it could go from, and nothing else needs
// looking at.
void CollectSafeCards(Position& position, std::vector<SearchMove>& played) {
    if ((SafeNextCards(position) & (position.talon | position.open)) == 0) return;
    for (bool changed = true; changed;) {
        changed = false;
        for (int suit = 0; suit < 4; ++suit) {
            const int height = position.found[static_cast<std::size_t>(suit)];
            const int card = suit * 13 + height;
            // Only a card in the talon or on top of a column can go, which rules most out cheaply.
            if (height == 13 || ((position.talon | position.open) & Bit(card)) == 0 || !position.IsSafeToCollect(card)) continue;
            if ((position.talon & Bit(card)) != 0) {
                played.push_back({SearchMove::Kind::TalonToFoundation, 0, 0, static_cast<std::uint8_t>(card)});
            } else {
                const auto column = std::find_if(position.columns.begin(), position.columns.end(),
                                                 [card](const Column& c) { return c.count > 0 && c.Top() == card; });
                if (column == position.columns.end()) continue;
                const auto from = static_cast<std::uint8_t>(column - position.columns.begin());
                played.push_back({SearchMove::Kind::ColumnToFoundation, from, 0, static_cast<std::uint8_t>(card)});
            }
            position.Apply(played.back());
            changed = true;
        }
    }
}

bool FinishOpenPosition(Position& position, std::vector<SearchMove>& played) {
    for (bool changed = true; changed;) {
        changed = false;
        for (std::uint8_t c = 0; c < 7; ++c) {
            const Column& column = position.columns[c];
            if (column.count == 0 || !position.FitsFoundation(column.Top())) continue;
            played.push_back({SearchMove::Kind::ColumnToFoundation, c, 0, static_cast<std::uint8_t>(column.Top())});
            position.Apply(played.back());
            changed = true;
        }
        for (int suit = 0; suit < 4; ++suit) {
            const int card = suit * 13 + position.found[static_cast<std::size_t>(suit)];
            if (position.found[static_cast<std::size_t>(suit)] == 13 || (position.talon & Bit(card)) == 0) continue;
            played.push_back({SearchMove::Kind::TalonToFoundation, 0, 0, static_cast<std::uint8_t>(card)});
            position.Apply(played.back());
            changed = true;
        }
    }
    return position.IsWon();
}

namespace {

// The cards that may make a move that does what is due.
std::uint64_t CardsThatServe(const Due& due) {
    switch (due.kind) {
        case Due::Kind::None: return ~std::uint64_t{0};
        case Due::Kind::KingToEmpty: return Kings();
        case Due::Kind::OntoOrUp: return Holders(due.card) | Bit(due.card);
        case Due::Kind::AfterUp: return ~std::uint64_t{0};
    }
    return ~std::uint64_t{0};
}

}  // namespace

bool Honoured(const Pruning& pruning, const Due& due) { return due.kind == Due::Kind::AfterUp || pruning.setupServedAtOnce; }

void GenerateMoves(const Position& position, const Due& due, const Pruning& pruning, std::vector<SearchMove>& out, std::uint64_t orderSeed) {
    MoveList list(position, pruning, orderSeed);
    const Due asked = Honoured(pruning, due) ? due : Due{};
    list.considered = CardsThatServe(asked);
    if (asked.kind == Due::Kind::AfterUp) {
        list.placed = asked.under == Due::NoUnder ? 0 : Holders(asked.under);
        list.owesUse = true;
        list.usedUnder = asked.under;
    }
    for (int a = 0; a < 7; ++a) AddColumnMoves(list, a);
    AddTalonMoves(list);
    AddFoundationMoves(list);
    list.Write(asked, out);
}

Due StillDue(const Position& position, const Due& due, bool collected) {
    if (due.kind == Due::Kind::None || due.kind == Due::Kind::KingToEmpty) return due;
    if (due.kind == Due::Kind::AfterUp) return collected ? Due{} : due;
    const int card = due.card;
    return position.found[static_cast<std::size_t>(CardSuitOf(card))] > CardRankOf(card) ? Due{} : due;
}

bool UsesUp(const Position& before, const Due& due, const SearchMove& move, bool collected) {
    if (due.kind != Due::Kind::AfterUp || collected) return true;
    const bool up = move.kind == SearchMove::Kind::TalonToFoundation || move.kind == SearchMove::Kind::ColumnToFoundation;
    if (up && CardRankOf(due.card) < 12 && move.card == due.card + 1) return true;
    if (due.under == Due::NoUnder) return false;
    if (up) return move.card == due.under;
    const Column& target = before.columns[move.to];
    return target.count > 0 && target.Top() == due.under;
}

}  // namespace search
