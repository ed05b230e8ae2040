#pragma once
// One move of cards from one pile to another, as the undo record keeps it: which cards, from
// where, to where, and whether leaving uncovered a face-down card (so that undo turns it back).
#include <utility>
#include <vector>

class CardView;
class Tableau;

class MoveAction {
public:
    // Reads whether the move uncovers a card, so it must be made before the move is carried out.
    MoveAction(Tableau* from, Tableau* to, std::vector<CardView*> cards);
    // A move made earlier and read back from a save, whose cards have long since moved.
    MoveAction(Tableau* from, Tableau* to, std::vector<CardView*> cards, bool lastOpen)
        : from_(from), to_(to), cards_(std::move(cards)), lastOpen_(lastOpen) {}

    [[nodiscard]] Tableau* From() const { return from_; }
    [[nodiscard]] Tableau* To() const { return to_; }
    [[nodiscard]] const std::vector<CardView*>& Cards() const { return cards_; }
    [[nodiscard]] bool LastOpen() const { return lastOpen_; }

private:
    Tableau* from_;
    Tableau* to_;
    std::vector<CardView*> cards_;
    bool lastOpen_ = false;
};
