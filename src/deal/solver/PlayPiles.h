#pragma once
// A table position as plain data, in the game's own terms: what the game hands the solver and
// what the solver's moves are replayed on. Cards are card indices (suit * 13 + rank).
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "deal/CardName.h"
#include "deal/PileRules.h"

struct PlayCard {
    int index = 0;
    bool faceUp = false;
    bool operator==(const PlayCard&) const = default;
};

struct PlayPiles {
    std::array<std::vector<PlayCard>, 7> columns;  // bottom card first
    std::array<std::vector<int>, 4> foundations;   // Ace first
    std::vector<int> stock;                        // bottom first; the last card is drawn next
    std::vector<int> waste;                        // bottom first; the last card is playable

    // The table's layout of a deal code. Throws std::invalid_argument naming the code when it is
    // not a permutation of the 52 letters.
    [[nodiscard]] static PlayPiles FromDealCode(std::string_view code);
    // Throws std::invalid_argument naming the first card or pile that is out of place: every card
    // exactly once, foundations built up from their Ace in one suit, face-down column cards only
    // below the face-up ones.
    void Validate() const;
    [[nodiscard]] bool IsWon() const;
    bool operator==(const PlayPiles&) const = default;
};

// The pile rules over this plain layout.
[[nodiscard]] inline bool ColumnAccepts(const std::vector<PlayCard>& column, int card) {
    return column.empty() ? ColumnTakes(NoCard, false, card) : ColumnTakes(column.back().index, column.back().faceUp, card);
}
[[nodiscard]] inline bool FoundationAccepts(const std::vector<int>& pile, int card) {
    return FoundationTakes(pile.empty() ? NoCard : pile.back(), card);
}
