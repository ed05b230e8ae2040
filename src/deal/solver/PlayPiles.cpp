/*
 * Builds a position from a deal code and checks one for consistency. Validate passes a single
 * tally of the 52 cards through columns, foundations, stock and waste, so a card lying in two
 * different piles is caught at the second. Whatever the tally still lacks at the end is reported
 * as missing.
 */
#include "deal/solver/PlayPiles.h"

#include <algorithm>
#include <stdexcept>

#include "deal/CardSerializer.h"

namespace {

void Count(std::array<int, 52>& seen, int card, const std::string& where) {
    // The range test must come first, as the card is the index into the tally.
    if (card < 0 || card >= 52) throw std::invalid_argument(where + " holds an invalid card " + std::to_string(card));
    if (++seen[static_cast<std::size_t>(card)] > 1)
        throw std::invalid_argument(where + " holds " + CardName(card) + ", which is already elsewhere");
}

void ValidateColumn(const std::vector<PlayCard>& column, int index, std::array<int, 52>& seen) {
    const std::string where = "column" + std::to_string(index);
    // Set by the first face-up card from the bottom; from then on a face-down card is an error.
    bool open = false;
    for (const PlayCard& card : column) {
        Count(seen, card.index, where);
        if (open && !card.faceUp)
            throw std::invalid_argument(where + " has the face-down " + CardName(card.index) + " above a face-up card");
        open = open || card.faceUp;
    }
}

void ValidateFoundation(const std::vector<int>& pile, int index, std::array<int, 52>& seen) {
    const std::string where = "foundation" + std::to_string(index);
    for (std::size_t rank = 0; rank < pile.size(); ++rank) {
        Count(seen, pile[rank], where);
        // Position and rank must agree, so a pile that starts with a Two fails at position 0. The
        // suit is measured against the bottom card.
        if (CardRankOf(pile[rank]) != static_cast<int>(rank) || CardSuitOf(pile[rank]) != CardSuitOf(pile[0]))
            throw std::invalid_argument(where + " holds " + CardName(pile[rank]) + " out of sequence");
    }
}
}  // namespace

PlayPiles PlayPiles::FromDealCode(std::string_view code) {
    const std::string text(code);
    std::array<bool, 52> used{};
    bool valid = code.size() == 52;
    // Stops at the first bad or repeated letter, and never starts when the length is wrong.
    for (std::size_t i = 0; valid && i < code.size(); ++i) {
        const auto found = std::find(CardSerializer::Alphabet.begin(), CardSerializer::Alphabet.end(), code[i]);
        valid = found != CardSerializer::Alphabet.end() && !used[static_cast<std::size_t>(found - CardSerializer::Alphabet.begin())];
        if (valid) used[static_cast<std::size_t>(found - CardSerializer::Alphabet.begin())] = true;
    }
    if (!valid) throw std::invalid_argument("malformed deal code '" + text + "': it must use each of the 52 letters once");
    PlayPiles piles;
    std::size_t next = 0;
    // Column 0 takes one card and column 6 seven, each with only its last card face up. That uses
    // 1 + 2 + ... + 7 = 28 letters, positions 0 to 27, and leaves 24 for the stock.
    for (std::size_t column = 0; column < 7; ++column)
        for (std::size_t k = 0; k <= column; ++k)
            piles.columns[column].push_back({CardSerializer::AlphabetToIndex(code[next++]), k == column});
    // Position 29 is drawn first, so it lies on top of the stock: the end of the list.
    for (std::size_t i = 52; i-- > 28;) piles.stock.push_back(CardSerializer::AlphabetToIndex(code[i]));
    return piles;
}

void PlayPiles::Validate() const {
    std::array<int, 52> seen{};
    for (std::size_t i = 0; i < columns.size(); ++i) ValidateColumn(columns[i], static_cast<int>(i), seen);
    for (std::size_t i = 0; i < foundations.size(); ++i) ValidateFoundation(foundations[i], static_cast<int>(i), seen);
    for (int card : stock) Count(seen, card, "stock");
    for (int card : waste) Count(seen, card, "waste");
    // Count has thrown on any second copy, so entries are 0 or 1 here and the first 0 is the
    // lowest missing card.
    const auto missing = std::find(seen.begin(), seen.end(), 0);
    if (missing != seen.end())
        throw std::invalid_argument("the position lacks " + CardName(static_cast<int>(missing - seen.begin())));
}

bool PlayPiles::IsWon() const {
    // Looks at sizes alone; that the cards are in order is for Validate to establish.
    return std::all_of(foundations.begin(), foundations.end(), [](const auto& f) { return f.size() == 13; });
}
