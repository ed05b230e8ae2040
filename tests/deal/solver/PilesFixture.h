#pragma once
// Small positions written as text for the solver tests: "#3D 4D" is a column with the three of
// diamonds face down under the four face up.
#include <sstream>
#include <string>
#include <vector>

#include "deal/solver/PlayMove.h"
#include "deal/solver/PlayPiles.h"

namespace fixture {

inline std::vector<int> Cards(const std::string& text) {
    std::vector<int> cards;
    std::istringstream in(text);
    for (std::string name; in >> name;) cards.push_back(ParseCardName(name));
    return cards;
}

inline std::vector<PlayCard> Column(const std::string& text) {
    std::vector<PlayCard> column;
    std::istringstream in(text);
    for (std::string name; in >> name;) {
        const bool down = name.front() == '#';
        column.push_back({ParseCardName(down ? name.substr(1) : name), !down});
    }
    return column;
}

// Ace up to `count` cards of one suit (0 clubs, 1 hearts, 2 diamonds, 3 spades).
inline std::vector<int> SuitRun(int suit, int count) {
    std::vector<int> cards;
    for (int rank = 0; rank < count; ++rank) cards.push_back(suit * 13 + rank);
    return cards;
}

// Every card not placed yet goes to the stock, in index order.
inline void StockTheRest(PlayPiles& piles) {
    std::vector<bool> placed(52, false);
    for (const auto& column : piles.columns)
        for (const PlayCard& card : column) placed[static_cast<std::size_t>(card.index)] = true;
    for (const auto& pile : piles.foundations)
        for (int card : pile) placed[static_cast<std::size_t>(card)] = true;
    for (int card : piles.waste) placed[static_cast<std::size_t>(card)] = true;
    for (int card : piles.stock) placed[static_cast<std::size_t>(card)] = true;
    for (int card = 0; card < 52; ++card)
        if (!placed[static_cast<std::size_t>(card)]) piles.stock.push_back(card);
}

// Plays the move texts one by one from start, each checked by the table's rules.
inline PlayPiles Replay(PlayPiles piles, const std::vector<std::string>& moves) {
    for (const auto& text : moves) ApplyPlayMove(piles, PlayMove::Parse(text));
    return piles;
}

inline std::vector<std::string> Texts(const std::vector<PlayMove>& moves) {
    std::vector<std::string> texts;
    for (const auto& move : moves) texts.push_back(move.ToString());
    return texts;
}

}  // namespace fixture
