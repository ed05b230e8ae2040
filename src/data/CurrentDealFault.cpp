/*
 * Decides whether a stored table could have come from play. FindFault checks the plain values
 * first, then ReadPiles turns the card names into indices while checking each pile and the full
 * deck of 52. The resulting map goes to UndoFault, which replays the undo list backwards on it.
 * Each helper returns the reason for a refusal or nothing, and the first refusal ends the check.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "data/CurrentDeal.h"
#include "deal/CardName.h"
#include "deal/CardSerializer.h"

namespace {

struct Card {
    int index = -1;
    bool faceUp = false;
};
using Piles = std::map<std::string, std::vector<Card>>;

std::optional<Card> Parse(const std::string& label) {
    const bool faceDown = !label.empty() && label.front() == '#';
    const int index = ParseCardName(std::string_view(label).substr(faceDown ? 1 : 0));
    if (index < 0) return std::nullopt;
    return Card{index, !faceDown};
}

// Cards are numbered 0 to 51 in suits of 13: index 20 has rank 7 (20 % 13) and suit 1 (20 / 13),
// which is red. Rank 0 is the one that opens a foundation.
int Rank(int index) { return index % 13; }
int Suit(int index) { return index / 13; }
bool Red(int index) { return Suit(index) == 1 || Suit(index) == 2; }

// Face-down cards only under the face-up run, and the run descending in alternating colours.
std::optional<std::string> ColumnFault(const std::vector<Card>& cards) {
    // Compares neighbours from the bottom up, so an empty column or a single card passes.
    for (std::size_t i = 1; i < cards.size(); ++i) {
        const Card& under = cards[i - 1];
        const Card& over = cards[i];
        if (!under.faceUp && !over.faceUp) continue;
        if (under.faceUp && !over.faceUp) return "a face-down card lies on a face-up one";
        // Here a face-up card lies on a face-down one: the run starts at this point, and the
        // hidden card below it may be of any rank and colour.
        if (!under.faceUp) continue;
        // On index 20 (rank 7, red), index 6 (rank 6, black) fits, while 19 (rank 6, red) fails on
        // colour.
        if (Rank(over.index) + 1 != Rank(under.index) || Red(over.index) == Red(under.index))
            return CardName(over.index) + " cannot lie on " + CardName(under.index);
    }
    return std::nullopt;
}

std::optional<std::string> FoundationFault(const std::vector<Card>& cards) {
    // The position sets the rank and the bottom card sets the suit: 26, 27, 28 passes as ranks 0,
    // 1, 2 of suit 2. A pile of more than 13 fails, since no card has rank 13.
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (!cards[i].faceUp || Rank(cards[i].index) != static_cast<int>(i) || Suit(cards[i].index) != Suit(cards[0].index))
            return CardName(cards[i].index) + " out of order";
    return std::nullopt;
}

std::optional<std::string> PileFault(const std::string& name, const std::vector<Card>& cards) {
    std::optional<std::string> fault;
    if (name.starts_with("column")) fault = ColumnFault(cards);
    if (name.starts_with("foundation")) fault = FoundationFault(cards);
    // Waste cards must lie face up and stock cards face down.
    const bool wantUp = name == "waste";
    if (name == "stock" || name == "waste")
        for (const Card& card : cards)
            if (card.faceUp != wantUp) fault = CardName(card.index) + (wantUp ? " lies face down" : " lies face up");
    if (fault) return "pile " + name + ": " + *fault;
    return std::nullopt;
}

std::variant<Piles, std::string> ReadPiles(const CurrentDeal& deal) {
    if (deal.piles.size() != CurrentDeal::PileCount) return std::string("the table does not hold 13 piles");
    Piles piles;
    std::array<int, 52> seen{};
    for (std::size_t p = 0; p < deal.piles.size(); ++p) {
        const CurrentDeal::Pile& pile = deal.piles[p];
        if (pile.name != CurrentDeal::PileNames()[p]) return "unknown pile '" + pile.name + "'";
        for (const std::string& label : pile.cards) {
            const auto card = Parse(label);
            if (!card) return "pile " + pile.name + ": '" + label + "' is not a card";
            // The counter is read before it is raised, so the first sight of a card gives 0 and
            // the second is refused.
            if (seen[static_cast<std::size_t>(card->index)]++) return "card " + CardName(card->index) + " twice";
            piles[pile.name].push_back(*card);
        }
        // The lookup also creates the entry of a pile without cards. UndoFault needs it, because
        // it treats a name absent from the map as an unknown pile.
        if (auto fault = PileFault(pile.name, piles[pile.name])) return *fault;
    }
    for (int i = 0; i < 52; ++i)
        if (!seen[static_cast<std::size_t>(i)]) return "card " + CardName(i) + " missing";
    return piles;
}

// Takes the moves back newest first on a copy of the table: each must find its cards on top of
// the pile it went to.
std::optional<std::string> UndoFault(const std::vector<CurrentDeal::Move>& undo, Piles piles) {
    if (undo.size() > CurrentDeal::MaxUndo) return std::string("more than 5 moves to take back");
    // If a card went from column0 to column1 and then on to column2, the later move has to put it
    // back on column1 before the earlier one can find it there.
    for (auto move = undo.rbegin(); move != undo.rend(); ++move) {
        if (!piles.contains(move->from) || !piles.contains(move->to) || move->cards.empty())
            return "a move to take back names no cards or an unknown pile";
        std::vector<Card>& to = piles[move->to];
        // Must come before the subtraction, which would wrap round on unsigned sizes.
        if (to.size() < move->cards.size()) return "a move to take back does not fit the table";
        // With 7 cards in the pile and 2 in the move, first is 5 and the cards at 5 and 6 are
        // compared. The names in a move carry no "#".
        const std::size_t first = to.size() - move->cards.size();
        for (std::size_t i = 0; i < move->cards.size(); ++i)
            if (CardName(to[first + i].index) != move->cards[i]) return "a move to take back does not fit the table";
        std::vector<Card>& from = piles[move->from];
        // Done before the cards return, while the back of the pile is still the card their leaving
        // had uncovered.
        if (move->lastOpen && !from.empty()) from.back().faceUp = false;
        from.insert(from.end(), to.begin() + static_cast<std::ptrdiff_t>(first), to.end());
        to.resize(first);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CurrentDeal::FindFault() const {
    // Stays first, because the other fields keep their defaults when the version is unknown.
    if (version != CurrentVersion) return "unknown version " + std::to_string(version);
    if (static_cast<int>(kind) < 0 || kind > GameType::Journey) return std::string("unknown deal kind");
    if (auto fault = CardSerializer::FindCodeFault(code)) return "deal code: " + *fault;
    // The test for a finite value is needed because NaN is not below 0 and would pass the last
    // comparison.
    if (moves < 0 || !std::isfinite(clock) || clock < 0) return std::string("negative or broken counters");
    if (tutorialStep < -1 || tutorialStep > LastTutorialStep) return "unknown tutorial step " + std::to_string(tutorialStep);
    auto table = ReadPiles(*this);
    if (auto* fault = std::get_if<std::string>(&table)) return *fault;
    // The map is moved out, as nothing after this needs it.
    return UndoFault(undo, std::move(std::get<Piles>(table)));
}
