#pragma once
// One Klondike position of the view-free model, laid out from a deal code exactly as the table
// deals it: four foundations, seven columns and the stock.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "deal/CardData.h"
#include "deal/solver/Table.h"

class GameState {
public:
    GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    std::vector<CardDataPtr> Cards;

    [[nodiscard]] std::array<std::unique_ptr<Foundation>, 4>& Foundations() { return foundations; }
    [[nodiscard]] const std::array<std::unique_ptr<Foundation>, 4>& Foundations() const { return foundations; }
    [[nodiscard]] std::array<std::unique_ptr<PileTable>, 7>& PileTables() { return pileTables; }
    [[nodiscard]] const std::array<std::unique_ptr<PileTable>, 7>& PileTables() const { return pileTables; }
    [[nodiscard]] StockTable& GetStockTable() { return *stockTable; }
    [[nodiscard]] const StockTable& GetStockTable() const { return *stockTable; }

    // A code that is not 52 long gives a shuffle; a letter outside the alphabet throws
    // std::out_of_range naming it.
    void Decode(const std::optional<std::string>& code);
    [[nodiscard]] std::unique_ptr<GameState> Clone() const;
    [[nodiscard]] bool IsSolved() const;
    [[nodiscard]] std::vector<int> PileCloseCardCount() const;
    // Takes the lowest-ranked hidden column card (ties: left-most column first) to the stock.
    void DrawCloseCard();

private:
    void ClearPiles();

    std::array<std::unique_ptr<Foundation>, 4> foundations;
    std::array<std::unique_ptr<PileTable>, 7> pileTables;
    std::unique_ptr<StockTable> stockTable;
};
