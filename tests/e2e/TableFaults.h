#pragma once
// What must hold of the table after every step of a game, read from the dump's `piles`: each of
// the 52 cards exactly once across the 13 piles, face-up column cards descending in alternating
// colours with no face-down card lying on them, foundations one suit built up from the Ace.
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "deal/CardName.h"
#include "deal/PileRules.h"

inline std::vector<std::string> TableFaults(const nlohmann::json& piles) {
    std::vector<std::string> faults;
    std::array<int, 52> seen{};
    int piled = 0;
    const auto card = [&](const nlohmann::json& name, const std::string& pile) {
        const std::string text = name.get<std::string>();
        const bool faceUp = text.empty() || text.front() != '#';
        const int index = ParseCardName(faceUp ? text : text.substr(1));
        if (index < 0) faults.push_back(pile + " holds '" + text + "'");
        else if (++seen[static_cast<std::size_t>(index)] == 2) faults.push_back(text + " lies twice");
        return std::pair{index, faceUp};
    };
    for (const auto& [name, cards] : piles.items()) {
        ++piled;
        int below = NoCard;
        bool belowUp = false;
        for (const auto& entry : cards) {
            const auto [index, faceUp] = card(entry, name);
            if (index < 0) continue;
            const bool column = name.rfind("column", 0) == 0;
            if (column && belowUp && !faceUp) faults.push_back(name + ": face-down " + CardName(index) + " on a face-up card");
            if (column && belowUp && faceUp && !StacksOn(below, index))
                faults.push_back(name + ": " + CardName(index) + " on " + CardName(below));
            if (name.rfind("foundation", 0) == 0 && !FoundationTakes(below, index))
                faults.push_back(name + ": " + CardName(index) + " on " + (below == NoCard ? "nothing" : CardName(below)));
            below = index;
            belowUp = faceUp;
        }
    }
    if (piled != 13) faults.push_back(std::to_string(piled) + " piles");
    for (int index = 0; index < 52; ++index)
        if (seen[static_cast<std::size_t>(index)] == 0) faults.push_back(CardName(index) + " is missing");
    return faults;
}
