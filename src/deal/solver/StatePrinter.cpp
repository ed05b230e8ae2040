/*
 * Lays a position out as three titled blocks, foundations, columns and stock, with piles side by
 * side and one text row per card depth. Print joins the blocks, logs the text and returns it; the
 * helpers only build strings.
 */
#include "deal/solver/StatePrinter.h"

#include <algorithm>

#include "deal/solver/GameState.h"
#include "engine/io/Log.h"

namespace {
// The views do not own the tables, so they must not outlive the piles they came from.
template <typename Piles>
std::vector<const Table*> Views(const Piles& piles) {
    std::vector<const Table*> views;
    for (const auto& pile : piles) views.push_back(pile.get());
    return views;
}

void TrimRight(std::string& row) {
    const auto end = row.find_last_not_of(" \t\r\n");
    row.erase(end == std::string::npos ? 0 : end + 1);
}
}  // namespace

std::string StatePrinter::Print(const GameState& gs) {
    std::string text = PrintHeader("Foundations") + PrintPiles(Views(gs.Foundations()));
    text += PrintHeader("Tableau Piles") + PrintPiles(Views(gs.PileTables()));
    text += PrintHeader("Stock") + PrintPiles({&gs.GetStockTable()});
    engine::Log::Info(text);
    return text;
}

std::string StatePrinter::PrintHeader(const std::string& header) {
    // "Stock" leaves 23, so 11 dashes on each side. A header of 27 characters or more gets none,
    // and the check keeps a negative room from becoming a huge unsigned length.
    const int room = 28 - static_cast<int>(header.size());
    const std::string dashes(room >= 2 ? static_cast<std::size_t>(room / 2) : 0, '-');
    return dashes + " " + header + " " + dashes + "\n";
}

std::string StatePrinter::PrintPiles(const std::vector<const Table*>& tables) {
    std::string text;
    for (int row = 0;; ++row) {
        const bool anyCard = std::any_of(tables.begin(), tables.end(), [&](const Table* t) { return t->Count() > row; });
        // Row 0 is written even when no pile has a card, so that empty piles still show their
        // brackets.
        if (row > 0 && !anyCard) break;
        std::string line;
        for (std::size_t i = 0; i < tables.size(); ++i) {
            // A pile that has run out still gets its tab, which keeps later piles in their own
            // text column; TrimRight then drops the tabs at the end.
            if (i > 0) line += '\t';
            if (tables[i]->Count() > row) line += tables[i]->GetCard(row)->ToString();
            else if (row == 0) line += "[]";
        }
        TrimRight(line);
        text += line + "\n";
        if (!anyCard) break;
    }
    return text;
}
