/*
 * Plays moves on the piles and turns them into text and back. Parse checks only the form of a
 * text; whether the move fits a position is settled by ApplyPlayMove, which handles a draw or
 * recycle itself and leaves the rest to Transfer. There TakeCards and then PutCards work on a copy
 * that replaces the piles at the end. A broken rule goes through Illegal, and its
 * std::invalid_argument is what IsLegalPlayMove turns into false.
 */
#include "deal/solver/PlayMove.h"

#include <algorithm>
#include <stdexcept>

namespace {
std::optional<PileRef> ParsePile(std::string_view text) {
    if (text == "stock") return PileRef{PileKind::Stock, 0};
    if (text == "waste") return PileRef{PileKind::Waste, 0};
    const auto indexed = [&](std::string_view prefix, PileKind kind, int count) -> std::optional<PileRef> {
        // Exactly one character may follow the prefix, so "column12" fails here, and so does a
        // bare "column".
        if (text.size() != prefix.size() + 1 || text.substr(0, prefix.size()) != prefix) return std::nullopt;
        // '3' - '0' gives 3; a character that is no digit falls outside 0 to count - 1 and is
        // refused below.
        const int index = text.back() - '0';
        if (index < 0 || index >= count) return std::nullopt;
        return PileRef{kind, index};
    };
    if (auto pile = indexed("foundation", PileKind::Foundation, 4)) return pile;
    return indexed("column", PileKind::Column, 7);
}

[[noreturn]] void Illegal(const PlayMove& move, const std::string& why) {
    throw std::invalid_argument("illegal move " + move.ToString() + ": " + why);
}

// Takes the moving cards off their pile; the last element of the result is the top card.
std::vector<int> TakeCards(PlayPiles& piles, const PlayMove& move) {
    // Waste and foundations give up just their last card, and only if it is the one the move
    // names.
    const auto takeTop = [&](std::vector<int>& pile) {
        if (pile.empty() || pile.back() != move.card) Illegal(move, "the card is not on top of " + PileName(move.from));
        pile.pop_back();
        return std::vector<int>{move.card};
    };
    switch (move.from.kind) {
        case PileKind::Waste: return takeTop(piles.waste);
        case PileKind::Foundation: return takeTop(piles.foundations[static_cast<std::size_t>(move.from.index)]);
        case PileKind::Column: break;
        case PileKind::Stock: Illegal(move, "cards leave the stock only by a draw");
    }
    // A column may give up several cards: the named one and all that lie on it, in their order, so
    // the named card ends up first in the result.
    auto& column = piles.columns[static_cast<std::size_t>(move.from.index)];
    const auto at = std::find_if(column.begin(), column.end(), [&](const PlayCard& c) { return c.index == move.card; });
    if (at == column.end() || !at->faceUp) Illegal(move, "the card is not face up in " + PileName(move.from));
    std::vector<int> taken;
    // The indices are copied before the erase, which invalidates the iterators.
    for (auto it = at; it != column.end(); ++it) taken.push_back(it->index);
    column.erase(at, column.end());
    return taken;
}

void PutCards(PlayPiles& piles, const PlayMove& move, const std::vector<int>& cards) {
    if (move.to.kind == PileKind::Foundation) {
        auto& pile = piles.foundations[static_cast<std::size_t>(move.to.index)];
        // A run of two is refused even when its first card would fit.
        if (cards.size() != 1 || !FoundationAccepts(pile, cards.front())) Illegal(move, "the foundation does not take it");
        pile.push_back(cards.front());
        return;
    }
    if (move.to.kind != PileKind::Column) Illegal(move, "cards go only to a column or a foundation");
    auto& column = piles.columns[static_cast<std::size_t>(move.to.index)];
    // Only the head of the run meets the column's top card; the others keep their order on top of
    // it.
    if (!ColumnAccepts(column, cards.front())) Illegal(move, "the column does not take it");
    for (int card : cards) column.push_back({card, true});
}

void Transfer(PlayPiles& piles, const PlayMove& move) {
    if (move.from == move.to) Illegal(move, "source and destination are the same pile");
    if (move.from.kind == PileKind::Foundation && move.to.kind == PileKind::Foundation)
        Illegal(move, "a card never goes from one foundation to another");
    // PutCards may refuse after TakeCards has already removed the cards. On a copy that does no
    // harm: the exception leaves the caller's piles as they were.
    PlayPiles after = piles;
    // TakeCards is an argument, so it has finished before the body of PutCards looks at the piles.
    PutCards(after, move, TakeCards(after, move));
    if (move.from.kind == PileKind::Column) {
        auto& column = after.columns[static_cast<std::size_t>(move.from.index)];
        // Turns the card the move laid bare; one already face up stays so. An emptied column has
        // no back() to touch.
        if (!column.empty()) column.back().faceUp = true;
    }
    piles = std::move(after);
}
}  // namespace

std::string PileName(PileRef pile) {
    switch (pile.kind) {
        case PileKind::Stock: return "stock";
        case PileKind::Waste: return "waste";
        case PileKind::Foundation: return "foundation" + std::to_string(pile.index);
        case PileKind::Column: return "column" + std::to_string(pile.index);
    }
    return "stock";
}

std::string PlayMove::ToString() const {
    if (kind == Kind::Draw) return "draw";
    if (kind == Kind::Recycle) return "recycle";
    return PileName(from) + ">" + PileName(to) + ":" + CardName(card);
}

PlayMove PlayMove::Parse(std::string_view text) {
    if (text == "draw") return {Kind::Draw, {}, {}, -1};
    if (text == "recycle") return {Kind::Recycle, {}, {}, -1};
    const auto arrow = text.find('>');
    const auto colon = text.find(':');
    // In "column3>column5:9H" the arrow is at 7 and the colon at 15, so the middle part starts at
    // 8 and is 15 - 7 - 1 = 7 characters long.
    if (arrow != std::string_view::npos && colon != std::string_view::npos && arrow < colon) {
        const auto from = ParsePile(text.substr(0, arrow));
        const auto to = ParsePile(text.substr(arrow + 1, colon - arrow - 1));
        const int card = ParseCardName(text.substr(colon + 1));
        // Inside the class this names the static PlayMove::Transfer, not the function above that
        // moves cards.
        if (from && to && card >= 0) return Transfer(*from, *to, card);
    }
    throw std::invalid_argument("'" + std::string(text) + "' is not a move");
}

void ApplyPlayMove(PlayPiles& piles, const PlayMove& move) {
    switch (move.kind) {
        case PlayMove::Kind::Draw:
            if (piles.stock.empty()) Illegal(move, "the stock is empty");
            piles.waste.push_back(piles.stock.back());
            piles.stock.pop_back();
            return;
        case PlayMove::Kind::Recycle:
            if (!piles.stock.empty()) Illegal(move, "the stock is not empty");
            // Reversing keeps the drawing order: a waste of 5, 8, 2 becomes a stock of 2, 8, 5,
            // and 5 is drawn first again. With both piles empty this succeeds and changes nothing.
            piles.stock.assign(piles.waste.rbegin(), piles.waste.rend());
            piles.waste.clear();
            return;
        case PlayMove::Kind::Transfer: Transfer(piles, move); return;
    }
}

// The piles come by value, so the trial move never reaches the caller's position.
bool IsLegalPlayMove(PlayPiles piles, const PlayMove& move) {
    try {
        ApplyPlayMove(piles, move);
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}
