/*
 * Copies the model's piles into plain data, lets SolvePiles search that copy, and keeps the
 * verdict, the counters and the moves found. The moves are then replayed on the plain piles, one
 * after another, to express each as a move between the model's own piles with the cards it
 * carries. The search and the replay leave the cards of gameState where they are; DrawCloseCard is
 * the part that changes the position.
 */
#include "deal/solver/Solver.h"

#include <algorithm>
#include <limits>

#include "deal/solver/StatePrinter.h"
#include "engine/io/Log.h"

namespace {

std::vector<int> Indices(const Table& pile) {
    std::vector<int> cards;
    for (const auto& card : pile.Cards) cards.push_back(card->Index());
    return cards;
}

// Stock and waste both give the stock table, because the model keeps no waste pile. The pointer
// refers into state and is good only as long as that pile lives.
Table* ModelPile(GameState& state, PileRef pile) {
    switch (pile.kind) {
        case PileKind::Column: return state.PileTables()[static_cast<std::size_t>(pile.index)].get();
        case PileKind::Foundation: return state.Foundations()[static_cast<std::size_t>(pile.index)].get();
        case PileKind::Stock:
        case PileKind::Waste: break;
    }
    return &state.GetStockTable();
}

// The cards a move carries, read from the piles just before it is played.
std::vector<int> MovingCards(const PlayPiles& piles, const PlayMove& move) {
    // A draw needs a stock that is not empty, since back() has no card to give otherwise; the last
    // card is the one drawn.
    if (move.kind == PlayMove::Kind::Draw) return {piles.stock.back()};
    if (move.kind == PlayMove::Kind::Recycle) return piles.waste;
    if (move.from.kind != PileKind::Column) return {move.card};
    const auto& column = piles.columns[static_cast<std::size_t>(move.from.index)];
    // A column move takes the named card and everything lying on it: from 5, 9, 2 with card 9 it
    // carries 9 and 2. A card not found in the column gives an empty list.
    const auto at = std::find_if(column.begin(), column.end(), [&](const PlayCard& c) { return c.index == move.card; });
    std::vector<int> cards;
    for (auto it = at; it != column.end(); ++it) cards.push_back(it->index);
    return cards;
}

Move::Type ModelType(const PlayMove& move) {
    // Leaving the waste counts as Stock even when the card goes to a foundation, so Collect is
    // left for transfers to a foundation from elsewhere.
    if (move.kind != PlayMove::Kind::Transfer || move.from.kind == PileKind::Waste) return Move::Type::Stock;
    return move.to.kind == PileKind::Foundation ? Move::Type::Collect : Move::Type::Pile;
}

}  // namespace

Solver::Solver(std::shared_ptr<GameState> state) : gameState(std::move(state)) {}

PlayPiles Solver::PilesOf(const GameState& state) {
    PlayPiles piles;
    for (std::size_t i = 0; i < 7; ++i)
        for (const auto& card : state.PileTables()[i]->Cards) piles.columns[i].push_back({card->Index(), card->Front});
    for (std::size_t i = 0; i < 4; ++i) piles.foundations[i] = Indices(*state.Foundations()[i]);
    piles.stock = Indices(state.GetStockTable());
    return piles;
}

const ::Result& Solver::Run() {
    // Everything from an earlier run is dropped first, because RecordMoves appends to
    // Root.ChildMoves and would otherwise mix two solutions.
    Result = ::Result();
    Root = Node();
    moves.clear();
    const PlayPiles start = PilesOf(*gameState);
    Record(SolvePiles(start, limits));
    RecordMoves(start);
    return Result;
}

void Solver::Record(const SolveOutcome& outcome) {
    const search::Stats& s = outcome.stats;
    moves = outcome.moves;
    nodes = s.nodes;
    Result.sol_type = outcome.verdict;
    Result.max_depth = s.maxDepth;
    Result.depth = static_cast<std::int32_t>(moves.size());
    // The 64-bit node count is capped at the largest 32-bit value rather than wrapping to a
    // negative number; Nodes() still returns it in full.
    Result.search_state = static_cast<std::int32_t>(std::min<std::uint64_t>(s.nodes, std::numeric_limits<std::int32_t>::max()));
    Result.time = outcome.ms;
    if (outcome.verdict == ::Result::Type::SOLVED) {
        Result.sovled = 1;
        // There is one solution at most, so shortest, longest and average are all its length: 120
        // moves give 120, 120 and 120.0.
        Result.sovled_min_depth = Result.sovled_max_depth = Result.depth;
        Result.sovled_avg_depth = static_cast<float>(Result.depth);
    }
    // Leaves the dead-end fields as the fresh Result has them and keeps the averages below from
    // dividing by zero.
    if (s.deadEnds == 0) return;
    // Dead ends: positions the search left without finding anything new beyond them.
    const double count = static_cast<double>(s.deadEnds);
    Result.unsovled = static_cast<std::int32_t>(std::min<std::uint64_t>(s.deadEnds, std::numeric_limits<std::int32_t>::max()));
    Result.unsovled_min_depth = s.deadEndMinDepth;
    Result.unsovled_max_depth = s.deadEndMaxDepth;
    Result.unsovled_avg_depth = static_cast<float>(s.deadEndDepthSum / count);
    Result.close_card_min = s.hiddenMin;
    Result.close_card_max = s.hiddenMax;
    Result.close_card_avg = static_cast<float>(s.hiddenSum / count);
}

void Solver::RecordMoves(const PlayPiles& start) {
    PlayPiles piles = start;
    for (const PlayMove& play : moves) {
        Move move;
        move.type = ModelType(play);
        move.from = ModelPile(*gameState, play.kind == PlayMove::Kind::Transfer ? play.from : PileRef{});
        move.to = ModelPile(*gameState, play.kind == PlayMove::Kind::Transfer ? play.to : PileRef{});
        // The cards must be read before ApplyPlayMove changes the piles. They are new face-up
        // cards made from the index, not the objects lying in the model.
        for (int card : MovingCards(piles, play))
            move.cards.push_back(std::make_shared<Card>(static_cast<CardSuit>(CardSuitOf(card)), static_cast<CardRange>(CardRankOf(card)), true));
        Root.ChildMoves.push_back(std::move(move));
        ApplyPlayMove(piles, play);
    }
}

// Only the position and the limits go along; the copy starts without a result, moves or node
// count.
std::unique_ptr<Solver> Solver::Clone() const {
    auto copy = std::make_unique<Solver>(std::shared_ptr<GameState>(gameState->Clone()));
    copy->limits = limits;
    return copy;
}

// Ends only once PileCloseCardCount() is empty, so each gameState->DrawCloseCard() has to bring
// that nearer. The final position is printed twice: by the last pass before the break and again
// after the closing line.
void Solver::DrawCloseCard() {
    for (int n = 0;;) {
        (void)StatePrinter::Print(*gameState);
        if (gameState->PileCloseCardCount().empty()) break;
        engine::Log::Info("drawCount:" + std::to_string(++n));
        gameState->DrawCloseCard();
    }
    engine::Log::Info("DrawCloseCard");
    (void)StatePrinter::Print(*gameState);
}
