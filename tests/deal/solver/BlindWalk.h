#pragma once
// A blind walk over every table position reachable by the game's own moves (draws and recycles
// included): the reference the search's verdicts are checked against on small end games.
#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "deal/solver/PlayMove.h"
#include "deal/solver/PlayPiles.h"

// Positions that differ only in the order of their columns are one: which column holds a pile
// never decides a win, and without this a walk with a few empty columns drowns in copies.
inline std::string KeyOf(const PlayPiles& piles) {
    std::array<std::string, 7> columns;
    for (std::size_t c = 0; c < 7; ++c)
        for (const PlayCard& card : piles.columns[c]) columns[c] += static_cast<char>(card.index * 2 + (card.faceUp ? 1 : 0));
    std::sort(columns.begin(), columns.end());
    std::string key;
    for (const std::string& column : columns) key += column + '|';
    for (const auto& pile : piles.foundations) key += static_cast<char>(pile.size()), key += '|';
    for (int card : piles.stock) key += static_cast<char>(card);
    key += '|';
    for (int card : piles.waste) key += static_cast<char>(card);
    return key;
}

inline std::vector<PlayMove> AllCandidateMoves(const PlayPiles& piles) {
    std::vector<PlayMove> moves = {{PlayMove::Kind::Draw, {}, {}, -1}};
    if (piles.stock.empty() && !piles.waste.empty()) moves.push_back({PlayMove::Kind::Recycle, {}, {}, -1});
    std::vector<std::pair<PileRef, int>> sources;
    if (!piles.waste.empty()) sources.push_back({{PileKind::Waste, 0}, piles.waste.back()});
    for (int f = 0; f < 4; ++f)
        if (!piles.foundations[static_cast<std::size_t>(f)].empty())
            sources.push_back({{PileKind::Foundation, f}, piles.foundations[static_cast<std::size_t>(f)].back()});
    for (int c = 0; c < 7; ++c)
        for (const PlayCard& card : piles.columns[static_cast<std::size_t>(c)])
            if (card.faceUp) sources.push_back({{PileKind::Column, c}, card.index});
    for (const auto& [from, card] : sources) {
        for (int c = 0; c < 7; ++c) moves.push_back(PlayMove::Transfer(from, {PileKind::Column, c}, card));
        for (int f = 0; f < 4; ++f) moves.push_back(PlayMove::Transfer(from, {PileKind::Foundation, f}, card));
    }
    return moves;
}

// Whether some sequence of legal table moves wins; nothing when the walk outgrows `cap`
// positions (foundation cards coming back open up large spaces).
inline std::optional<bool> BlindWalkWins(const PlayPiles& start, std::size_t cap) {
    std::set<std::string> seen{KeyOf(start)};
    std::vector<PlayPiles> open{start};
    while (!open.empty()) {
        const PlayPiles piles = open.back();
        open.pop_back();
        if (piles.IsWon()) return true;
        for (const PlayMove& move : AllCandidateMoves(piles)) {
            PlayPiles next = piles;
            try {
                ApplyPlayMove(next, move);
            } catch (const std::invalid_argument&) {
                continue;
            }
            if (seen.insert(KeyOf(next)).second) open.push_back(std::move(next));
        }
        if (seen.size() > cap) return std::nullopt;
    }
    return false;
}
