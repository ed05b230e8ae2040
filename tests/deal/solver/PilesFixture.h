#pragma once
// Small positions written as text for the solver tests: "#3D 4D" is a column with the three of
// diamonds face down under the four face up.
#include <algorithm>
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

// Every column top is black and no Ace or King: nothing but the two red cards of the stock can
// ever move, and they lead nowhere.
inline PlayPiles DeadEnd() {
    PlayPiles piles;
    const std::vector<std::string> tops = {"3S", "5C", "7S", "9C", "JS", "4C", "6S"};
    std::vector<int> rest;
    for (int card = 0; card < 52; ++card) rest.push_back(card);
    std::erase_if(rest, [&](int card) {
        return card == ParseCardName("AH") || card == ParseCardName("2D") ||
               std::any_of(tops.begin(), tops.end(), [&](const auto& t) { return ParseCardName(t) == card; });
    });
    for (std::size_t c = 0; c < 7; ++c) {
        for (std::size_t k = c; k < rest.size(); k += 7) piles.columns[c].push_back({rest[k], false});
        piles.columns[c].push_back({ParseCardName(tops[c]), true});
    }
    piles.stock = Cards("2D AH");
    return piles;
}

// A hand-made position: the given foundation piles and columns, every other card in the stock.
inline PlayPiles Laid(const std::array<std::vector<int>, 4>& foundations, const std::vector<const char*>& columns) {
    PlayPiles piles;
    piles.foundations = foundations;
    for (std::size_t c = 0; c < columns.size(); ++c) piles.columns[c] = Column(columns[c]);
    StockTheRest(piles);
    return piles;
}

// A hand-made end game of high cards: each suit is home up to the lowest of its cards in the
// given columns, what that leaves out lies in the stock.
inline PlayPiles EndGameAround(const std::vector<const char*>& columns) {
    PlayPiles piles;
    std::array<int, 4> lowest = {13, 13, 13, 13};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        piles.columns[c] = Column(columns[c]);
        for (const PlayCard& card : piles.columns[c]) {
            int& low = lowest[static_cast<std::size_t>(CardSuitOf(card.index))];
            low = std::min(low, CardRankOf(card.index));
        }
    }
    for (int suit = 0; suit < 4; ++suit) piles.foundations[static_cast<std::size_t>(suit)] = SuitRun(suit, lowest[static_cast<std::size_t>(suit)]);
    StockTheRest(piles);
    return piles;
}

}  // namespace fixture
