#pragma once
// What a column and a foundation accept, said once for the table's piles and the solver alike.
// Cards are card indices: suit * 13 + rank, suits clubs, hearts, diamonds, spades, rank 0 the Ace.
#include <array>
#include <cstdint>

inline constexpr int NoCard = -1;

[[nodiscard]] constexpr int CardSuitOf(int index) { return index / 13; }
[[nodiscard]] constexpr int CardRankOf(int index) { return index % 13; }
[[nodiscard]] constexpr bool CardIsRed(int index) { return CardSuitOf(index) == 1 || CardSuitOf(index) == 2; }

// In a column a card lies on the face-up card one rank up in the other colour.
[[nodiscard]] constexpr bool StacksOn(int lower, int card) {
    return CardIsRed(lower) != CardIsRed(card) && CardRankOf(lower) == CardRankOf(card) + 1;
}

// An empty column (`top` is NoCard) takes a King; a face-down top card takes nothing.
[[nodiscard]] constexpr bool ColumnTakes(int top, bool topFaceUp, int card) {
    if (top == NoCard) return CardRankOf(card) == 12;
    return topFaceUp && StacksOn(top, card);
}

// The two cards `card` may lie on in a column, lower suit first; a King lies on none.
[[nodiscard]] constexpr std::array<int, 2> ColumnBases(int card) {
    const int rank = CardRankOf(card);
    if (rank == 12) return {NoCard, NoCard};
    return CardIsRed(card) ? std::array<int, 2>{rank + 1, 39 + rank + 1} : std::array<int, 2>{13 + rank + 1, 26 + rank + 1};
}

// The two cards that may lie on `card` in a column, lower suit first; nothing lies on an Ace.
[[nodiscard]] constexpr std::array<int, 2> ColumnCovers(int card) {
    const int rank = CardRankOf(card);
    if (rank == 0) return {NoCard, NoCard};
    return CardIsRed(card) ? std::array<int, 2>{rank - 1, 39 + rank - 1} : std::array<int, 2>{13 + rank - 1, 26 + rank - 1};
}

// An empty foundation (`top` is NoCard) takes an Ace; otherwise the next rank of its suit.
[[nodiscard]] constexpr bool FoundationTakes(int top, int card) {
    if (top == NoCard) return CardRankOf(card) == 0;
    return CardSuitOf(top) == CardSuitOf(card) && CardRankOf(top) + 1 == CardRankOf(card);
}

// The top card of the foundation of `suit` that holds `height` cards, NoCard when empty.
[[nodiscard]] constexpr int FoundationTop(int suit, int height) { return height == 0 ? NoCard : suit * 13 + height - 1; }

// A few cards as one bit per card index, NoCard left out: the solver's card sets.
[[nodiscard]] constexpr std::uint64_t CardBits(const std::array<int, 2>& cards) {
    std::uint64_t bits = 0;
    for (const int card : cards)
        if (card != NoCard) bits |= std::uint64_t{1} << card;
    return bits;
}
