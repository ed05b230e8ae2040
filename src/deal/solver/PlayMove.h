#pragma once
// One action on the table in the game's terms, and its text form: "draw", "recycle", or
// "FROM>TO:CARD" with the pile names stock, waste, foundation0-3, column0-6 and the card that
// heads what moves ("column3>column5:9H").
#include <optional>
#include <string>
#include <string_view>

#include "deal/solver/PlayPiles.h"

enum class PileKind { Stock, Waste, Foundation, Column };

struct PileRef {
    PileKind kind = PileKind::Stock;
    int index = 0;
    bool operator==(const PileRef&) const = default;
};

struct PlayMove {
    enum class Kind { Draw, Recycle, Transfer };
    Kind kind = Kind::Draw;
    PileRef from;
    PileRef to;
    int card = -1;

    [[nodiscard]] static PlayMove Transfer(PileRef from, PileRef to, int card) { return {Kind::Transfer, from, to, card}; }
    [[nodiscard]] std::string ToString() const;
    // Throws std::invalid_argument naming the text when it is no move.
    [[nodiscard]] static PlayMove Parse(std::string_view text);
    bool operator==(const PlayMove&) const = default;
};

[[nodiscard]] std::string PileName(PileRef pile);

// Plays one move on the piles by the table's rules. Throws std::invalid_argument saying why
// when the move is not legal there; the piles are then unchanged.
void ApplyPlayMove(PlayPiles& piles, const PlayMove& move);
// Whether ApplyPlayMove would take the move on these piles.
[[nodiscard]] bool IsLegalPlayMove(PlayPiles piles, const PlayMove& move);
