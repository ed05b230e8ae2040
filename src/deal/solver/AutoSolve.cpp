/*
 * Runs the search on a table's piles and turns a winning line into moves the game can play.
 * SolvePiles converts the piles, passes the limits on and, when the verdict is SOLVED, has
 * WritePlayMoves replay the line from the same piles. The replay is needed because a search move
 * names a card and columns, but neither the draws that bring a card up nor which foundation it
 * goes to.
 */
#include "deal/solver/AutoSolve.h"

#include <algorithm>

namespace {

// Each move is applied to `piles` as it is recorded, so the next one is written against the table
// as it then stands.
class TableWriter {
public:
    explicit TableWriter(PlayPiles start) : piles(std::move(start)) {
        // The search sees a face-down top card as turned, as the table turns it.
        for (auto& column : piles.columns)
            if (!column.empty()) column.back().faceUp = true;
    }

    void Write(const search::SearchMove& move) {
        using Kind = search::SearchMove::Kind;
        const PileRef column{PileKind::Column, move.to};
        switch (move.kind) {
            case Kind::TalonToColumn: FromTalon(move.card, column); return;
            case Kind::TalonToFoundation: FromTalon(move.card, FoundationFor(move.card)); return;
            case Kind::ColumnToColumn: Play(PlayMove::Transfer({PileKind::Column, move.from}, column, move.card)); return;
            case Kind::ColumnToFoundation:
                Play(PlayMove::Transfer({PileKind::Column, move.from}, FoundationFor(move.card), move.card));
                return;
            case Kind::FoundationToColumn: Play(PlayMove::Transfer(FoundationFor(move.card), column, move.card)); return;
        }
    }

    std::vector<PlayMove> moves;

private:
    void Play(const PlayMove& move) {
        ApplyPlayMove(piles, move);
        moves.push_back(move);
    }

    void Draw() { Play({PlayMove::Kind::Draw, {}, {}, -1}); }

    // The card must be in the stock or the waste, or the last loop has nothing to stop at. If it
    // lies below the waste's top, the rest of the stock is drawn and the waste recycled, and
    // drawing then starts over until the card is on top.
    void FromTalon(int card, PileRef to) {
        const bool onWaste = std::find(piles.waste.begin(), piles.waste.end(), card) != piles.waste.end();
        if (onWaste && piles.waste.back() != card) {
            while (!piles.stock.empty()) Draw();
            Play({PlayMove::Kind::Recycle, {}, {}, -1});
        }
        while (piles.waste.empty() || piles.waste.back() != card) Draw();
        Play(PlayMove::Transfer({PileKind::Waste, 0}, to, card));
    }

    // The foundation that holds the card's suit, or the left-most empty one.
    [[nodiscard]] PileRef FoundationFor(int card) const {
        int empty = -1;
        for (int i = 0; i < 4; ++i) {
            const auto& pile = piles.foundations[static_cast<std::size_t>(i)];
            if (!pile.empty() && CardSuitOf(pile.front()) == CardSuitOf(card)) return {PileKind::Foundation, i};
            // An empty pile is only noted, as the suit may have its pile further right: with pile
            // 0 empty and clubs in pile 2, a club still goes to 2.
            if (pile.empty() && empty < 0) empty = i;
        }
        return {PileKind::Foundation, empty};
    }

    PlayPiles piles;
};

}  // namespace

std::vector<PlayMove> WritePlayMoves(const PlayPiles& start, const std::vector<search::SearchMove>& line) {
    TableWriter writer(start);
    for (const auto& move : line) writer.Write(move);
    // A member is not moved by a plain return, so the move is asked for; the writer ends here
    // anyway.
    return std::move(writer.moves);
}

SolveOutcome SolvePiles(const PlayPiles& piles, const SolveLimits& limits) {
    const search::Position start = search::Position::FromPiles(piles);
    search::Outcome found = search::Run(start, {limits.timeoutMs, limits.maxMemoryBytes, limits.maxNodes, limits.stop, limits.threads, limits.pruning, limits.orderSeed, limits.probes,
                                                  limits.keptMemory});
    SolveOutcome outcome{found.verdict, {}, found.stats, found.ms};
    if (found.verdict == Result::Type::SOLVED) outcome.moves = WritePlayMoves(piles, found.line);
    return outcome;
}
