/*
 * Copies the piles on the table into the solver's plain data, reading card indices and changing
 * nothing on the table.
 */
#include "scenes/TablePiles.h"

#include <vector>

#include "scenes/TableScene.h"
#include "table/CardView.h"

namespace {

// Keeps the pile's own order and drops the face state, which only columns carry.
std::vector<int> Indices(const Tableau& pile) {
    std::vector<int> indices;
    for (const CardView* card : pile.cards) indices.push_back(card->Data().Index());
    return indices;
}

}  // namespace

PlayPiles ReadPiles(const TableObjects& table) {
    PlayPiles piles;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        for (const CardView* card : table.columns[i]->cards) piles.columns[i].push_back({card->Data().Index(), card->FrontVisable()});
        // A column turns its uncovered last card up by itself; it may still be turning.
        if (!piles.columns[i].empty()) piles.columns[i].back().faceUp = true;
    }
    for (std::size_t i = 0; i < table.foundations.size(); ++i) piles.foundations[i] = Indices(*table.foundations[i]);
    piles.stock = Indices(*table.stock);
    piles.waste = Indices(*table.waste);
    return piles;
}
