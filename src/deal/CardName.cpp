/*
 * Turns a card index into its short name and back, with index % 13 as the rank and index / 13 as
 * the suit.
 */
#include "deal/CardName.h"

#include <algorithm>

#include "deal/CardTypes.h"

namespace {
constexpr std::string_view SuitLetters = "CHDS";
}  // namespace

std::string CardName(int index) {
    // Index 22 has rank 9 and suit 1, hence "10H"; 52 and above throw std::out_of_range.
    return std::string(CardRangeNames.at(static_cast<std::size_t>(index % 13))) +
           SuitLetters.at(static_cast<std::size_t>(index / 13));
}

int ParseCardName(std::string_view text) {
    if (text.size() < 2) return -1;
    const auto suit = SuitLetters.find(text.back());
    // Only the last character is the suit, which leaves room for the two-character rank "10".
    const auto rank = std::find(CardRangeNames.begin(), CardRangeNames.end(), text.substr(0, text.size() - 1));
    if (suit == std::string_view::npos || rank == CardRangeNames.end()) return -1;
    return static_cast<int>(suit) * 13 + static_cast<int>(rank - CardRangeNames.begin());
}
