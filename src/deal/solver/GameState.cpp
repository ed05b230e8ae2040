/*
 * Holds one deal as foundations, columns and a stock, and fills it from a deal code. Construction
 * and Decode both start from freshly made piles, so decoding again replaces the earlier deal. The
 * queries at the end look only at the face-down cards of the columns.
 */
#include "deal/solver/GameState.h"

#include <algorithm>

#include "deal/CardSerializer.h"

GameState::GameState() : Cards(CardSerializer::CanonicalCards()) { ClearPiles(); }

void GameState::ClearPiles() {
    for (std::size_t i = 0; i < foundations.size(); ++i)
        foundations[i] = std::make_unique<Foundation>("Foundation#" + std::to_string(i));
    for (std::size_t i = 0; i < pileTables.size(); ++i)
        pileTables[i] = std::make_unique<PileTable>("PileTable:" + std::to_string(i));
    stockTable = std::make_unique<StockTable>("StockTable");
}

void GameState::Decode(const std::optional<std::string>& code) {
    std::vector<CardDataPtr> decoded;
    CardSerializer::DecodeCardData(Cards, decoded, code);
    ClearPiles();
    std::vector<CardPtr> order;
    for (std::size_t i = 0; i < 28; ++i) order.push_back(std::make_shared<Card>(decoded[i]->Suit, decoded[i]->Range));
    // The test comes before the decrement, so with 52 cards i runs from 51 down to 28: the code's
    // last card enters the stock first.
    for (std::size_t i = decoded.size(); i-- > 28;)
        order.push_back(std::make_shared<Card>(decoded[i]->Suit, decoded[i]->Range));
    std::size_t next = 0;
    // Column c takes c + 1 cards, so column 2 gets order[3] to order[5] and only order[5] is face
    // up.
    for (std::size_t column = 0; column < pileTables.size(); ++column)
        for (std::size_t k = 0; k <= column; ++k) {
            if (k == column) order[next]->Front = true;
            pileTables[column]->AddCard(order[next++]);
        }
    while (next < order.size()) stockTable->AddCard(order[next++]);
}

std::unique_ptr<GameState> GameState::Clone() const {
    auto copy = std::make_unique<GameState>();
    // release() hands the clone's ownership to the typed pointer, and reset() frees the pile the
    // constructor made.
    for (std::size_t i = 0; i < foundations.size(); ++i)
        copy->foundations[i].reset(static_cast<Foundation*>(foundations[i]->Clone().release()));
    for (std::size_t i = 0; i < pileTables.size(); ++i)
        copy->pileTables[i].reset(static_cast<PileTable*>(pileTables[i]->Clone().release()));
    copy->stockTable.reset(static_cast<StockTable*>(stockTable->Clone().release()));
    return copy;
}

// Foundations and stock don't count: no face-down card left in a column is enough.
bool GameState::IsSolved() const {
    return std::all_of(pileTables.begin(), pileTables.end(), [](const auto& pile) { return pile->CloseCount() == 0; });
}

std::vector<int> GameState::PileCloseCardCount() const {
    std::vector<int> counts;
    // Columns without face-down cards are skipped, so an index here is not a column number.
    for (const auto& pile : pileTables)
        if (pile->CloseCount() > 0) counts.push_back(pile->CloseCount());
    return counts;
}

void GameState::DrawCloseCard() {
    std::vector<CardPtr> hidden;
    for (const auto& pile : pileTables)
        for (const auto& card : pile->GetCloseCards()) hidden.push_back(card);
    if (hidden.empty()) return;
    // Stable, so among equal ranks the leftmost column's card comes first.
    std::stable_sort(hidden.begin(), hidden.end(), [](const CardPtr& a, const CardPtr& b) { return a->Range < b->Range; });
    stockTable->AddCard(hidden.front());
}
