#pragma once
// Spoken-style names of what the player can see and reach, for a screen reader and the driver:
// "Queen of hearts, column 3", "Stock, 14 cards", "Undo, 5 left", "Share usage data, on".
// Piles are counted from 1 in their order on the table.
#include <string>

namespace engine {
class Selectable;
}
class CardView;
class Tableau;
struct TableObjects;

// "Queen of hearts"; "Face-down card" for a card turned over.
[[nodiscard]] std::string SpokenCardName(const CardView& card);
// "Column 3", "Foundation 1", "Stock", "Waste"; empty for a pile that is not on the table.
[[nodiscard]] std::string SpokenPileName(const TableObjects& table, const Tableau& pile);
// "Queen of hearts, column 3".
[[nodiscard]] std::string SpokenCardLabel(const TableObjects& table, const CardView& card);
// "Stock, 14 cards", "Column 2, empty", "Foundation 1, Three of hearts" (its top card).
[[nodiscard]] std::string SpokenPileLabel(const TableObjects& table, const Tableau& pile);
// The control's own text, or the text beside a switch, or its object's name; a prop of the menu
// bar adds how many are left, a switch whether it is on.
[[nodiscard]] std::string SpokenControlLabel(const engine::Selectable& control);
