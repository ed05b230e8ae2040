#pragma once
// The solver over one position of the model: runs the search and keeps its records, and offers
// the inspection that draws every hidden column card off to the stock, printing each step.
#include <cstdint>
#include <map>
#include <memory>
#include <stack>
#include <vector>

#include "deal/solver/AutoSolve.h"
#include "deal/solver/GameState.h"
#include "deal/solver/Node.h"
#include "deal/solver/Result.h"

class Solver {
public:
    explicit Solver(std::shared_ptr<GameState> state);

    std::shared_ptr<GameState> gameState;
    ::Result Result;
    Node Root;
    Node* CurrentNode = nullptr;
    std::stack<Node*> ActiveNodes;
    std::map<const Node*, bool> NodeState;

    // Searches from the position; a win leaves its moves in Root.ChildMoves (as moves of the
    // model) and in Moves() (in the game's terms). `time` is in milliseconds.
    const ::Result& Run();
    [[nodiscard]] std::unique_ptr<Solver> Clone() const;
    [[nodiscard]] std::int32_t DrawCount() const { return drawCount; }
    void DrawCloseCard();

    void SetLimits(const SolveLimits& value) { limits = value; }
    [[nodiscard]] const std::vector<PlayMove>& Moves() const { return moves; }
    [[nodiscard]] std::uint64_t Nodes() const { return nodes; }

    // The model's piles as the solver's plain data; the model has no waste, so it is empty.
    [[nodiscard]] static PlayPiles PilesOf(const GameState& state);

private:
    void Record(const SolveOutcome& outcome);
    void RecordMoves(const PlayPiles& start);

    std::int32_t drawCount = 0;
    SolveLimits limits;
    std::vector<PlayMove> moves;
    std::uint64_t nodes = 0;
};
