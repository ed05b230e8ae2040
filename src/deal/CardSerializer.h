#pragma once
// The 52-letter deal code: letter i of the alphabet stands for the card of index i. Positions
// 1-28 are the seven columns one after another (column k takes k letters, the last face up),
// positions 29-52 the stock in the order it is drawn.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deal/CardData.h"

class CardSerializer {
public:
    static constexpr std::array<char, 52> Alphabet = {
        'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r',
        's', 't', 'u', 'v', 'w', 'x', 'y', 'z', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J',
        'K', 'L', 'M', 'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z'};

    [[nodiscard]] static std::string CardToAlphabet(const CardData& card);
    // Letter arithmetic only ("a"-"z" -> 0-25, "A"-"Z" -> 26-51); it does not check membership.
    [[nodiscard]] static int AlphabetToIndex(char c);
    // Whether code is a valid deal code: 52 letters of the alphabet, each exactly once. Otherwise
    // names the first fault (length, foreign letter or repeated letter, with its position).
    [[nodiscard]] static std::optional<std::string> FindCodeFault(std::string_view code);
    // The line a player reads for a refused code, the same wherever the code was given.
    [[nodiscard]] static std::optional<std::string> CodeRefusal(std::string_view code);

    // Decodes content against paramIn (52 cards in canonical order); paramOut holds the same
    // records, not copies. No content, or content not 52 long, gives a shuffle instead. Any
    // character outside the alphabet (a digit, a sign, a byte of a wider character) throws
    // std::out_of_range naming the letter and its position.
    static void DecodeCardData(const std::vector<CardDataPtr>& paramIn, std::vector<CardDataPtr>& paramOut,
                               const std::optional<std::string>& content);
    // paramOut receives paramIn sorted by one uniform key in [0, 1] per card (a stable sort).
    static void RandomCardData(const std::vector<CardDataPtr>& paramIn, std::vector<CardDataPtr>& paramOut);

    // The 52 canonical cards, index order.
    [[nodiscard]] static std::vector<CardDataPtr> CanonicalCards();
};
