#pragma once
// The search's own compact position: bytes, not objects, so that a node is copied in one go.
// The stock and waste are one set (the talon): with one-card draws and unlimited recycles every
// talon card can be brought to the waste, so where the pointer stands never decides a win; the
// draws are worked out afterwards when the moves are written in the game's terms.
#include <array>
#include <cstdint>
#include <vector>

#include "deal/solver/PlayPiles.h"
#include "deal/solver/Pruning.h"

namespace search {

// Room for any pile the table can build, even from a layout whose face-up cards are no run.
inline constexpr int MaxColumnCards = 52;

struct Column {
    std::uint8_t hidden = 0;  // the bottom `hidden` cards lie face down
    std::uint8_t count = 0;
    std::array<std::uint8_t, MaxColumnCards> cards{};
    // One bit per face-up card, kept up to date by every change: most look for a few cards only.
    std::uint64_t faceUp = 0;
    // The column's share of the key, kept up to date by every change, so that keying a node
    // costs a few additions instead of a pass over all its cards.
    std::array<std::uint64_t, 2> key{};
    // What the column adds to its position's mixed sum, set whenever it is added.
    std::array<std::uint64_t, 2> mixed{};

    [[nodiscard]] int Top() const { return cards[count - 1]; }
};

// What the move after a setup move must do: the setup move is worth making only for it (see
// the notes on setup moves in the .cpp).
struct Due {
    enum class Kind : std::uint8_t {
        None,
        OntoOrUp,      // put a card onto `card`, or send `card` to its foundation
        KingToEmpty,   // put a King into an empty column
        // `card` went up: send up the next card of its suit, or use `under`, the face-up card it
        // left on top of its column (a card onto it, or it sent up too), or make a move after
        // which a card is safe to send up
        AfterUp,
    };
    static constexpr std::uint8_t NoUnder = 0xff;
    Kind kind = Kind::None;
    std::uint8_t card = 0;
    std::uint8_t under = NoUnder;
    bool operator==(const Due&) const = default;
};

struct SearchMove {
    enum class Kind : std::uint8_t { TalonToColumn, TalonToFoundation, ColumnToColumn, ColumnToFoundation, FoundationToColumn };
    Kind kind = Kind::TalonToColumn;
    std::uint8_t from = 0;  // column, or the suit for a foundation source
    std::uint8_t to = 0;    // column; unused for foundation moves
    std::uint8_t card = 0;  // the card that heads what moves
    Due sets{};             // what the next move must do after this one
};

struct Position {
    std::array<Column, 7> columns{};
    std::array<std::uint8_t, 4> found{};  // cards on the foundation of each suit
    std::uint64_t talon = 0;              // one bit per card in the stock or the waste
    std::uint64_t open = 0;               // one bit per face-up column card, kept up to date by Apply
    // The columns' shares of the key mixed and summed, kept up to date by Apply: a move changes
    // one or two columns, and keying the position then mixes none.
    std::array<std::uint64_t, 2> mixed{};
    // How the foundations' share of the key differs from theirs when empty, kept up to date by
    // Apply.
    std::array<std::uint64_t, 2> foundKey{};

    // Throws std::invalid_argument (through PlayPiles::Validate) for an impossible position. A
    // column whose top card lies face down has it turned up, as the table does.
    [[nodiscard]] static Position FromPiles(const PlayPiles& piles);

    [[nodiscard]] int HiddenCount() const;
    [[nodiscard]] bool HasHidden() const;
    [[nodiscard]] bool IsWon() const { return found[0] + found[1] + found[2] + found[3] == 52; }
    [[nodiscard]] bool FitsFoundation(int card) const {
        return found[static_cast<std::size_t>(CardSuitOf(card))] == CardRankOf(card);  // the next rank of its suit
    }
    // A foundation move no winning line ever needs to take back; see IsSafeToCollect in the .cpp.
    [[nodiscard]] bool IsSafeToCollect(int card) const;
    // What makes a card safe there, whether or not it fits now: no card that could lie on it in
    // a column is left off the foundations.
    [[nodiscard]] bool IsNeededByNone(int card) const;
    void Apply(const SearchMove& move);
    // The first half of the canonical key of the position `move` leads to, before any safe card
    // goes up: it picks the child's home in the seen-set, which can then be fetched from memory
    // before the child is played.
    [[nodiscard]] std::uint64_t HomeAfter(const SearchMove& move) const;
};

struct Key {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    bool operator==(const Key&) const = default;
};

// The same key for positions that differ only in the order of their columns.
[[nodiscard]] Key CanonicalKey(const Position& position);

// The key of a position, `key` its canonical one, that owes its next move as `due` says: told
// apart from the same position free of it, which has more moves to try. Its first half is the
// free key's: the seen-set finds both from the same home.
[[nodiscard]] Key SeenKey(Key key, const Due& due);
[[nodiscard]] inline Key SeenKey(const Position& position, const Due& due) { return SeenKey(CanonicalKey(position), due); }

// Plays every safe foundation move, appending each to `played`.
void CollectSafeCards(Position& position, std::vector<SearchMove>& played);

// Plays a move as the search does: appends it and the safe foundation moves after it to
// `played`, and returns what is due next.
Due PlayAndCollect(Position& position, const SearchMove& move, const Pruning& pruning, std::vector<SearchMove>& played);

// Once nothing is hidden: plays any card that fits a foundation until none does. True when
// that wins; the moves are appended to `played` either way.
bool FinishOpenPosition(Position& position, std::vector<SearchMove>& played);

// The moves worth trying, most promising first; when `due` says what the next move must do, only
// the moves that do it. A nonzero `orderSeed` shuffles moves of equal promise.
void GenerateMoves(const Position& position, const Due& due, const Pruning& pruning, std::vector<SearchMove>& out,
                   std::uint64_t orderSeed = 0);

// What is still due once safe foundation moves have been played after a setup move: nothing
// when they took the card it was about, nor when they played anything at all after a card went
// up (`collected`).
[[nodiscard]] Due StillDue(const Position& position, const Due& due, bool collected);

// Whether the search holds the next move to what `due` asks.
[[nodiscard]] bool Honoured(const Pruning& pruning, const Due& due);

// Whether a move owed to a card sent up makes use of it; `collected` says that safe foundation
// moves followed it. Move generation cannot know the last, so it asks nothing of such moves and
// they are held to it once played.
[[nodiscard]] bool UsesUp(const Position& before, const Due& due, const SearchMove& move, bool collected);

}  // namespace search
