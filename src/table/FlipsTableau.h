#pragma once
// The waste: the cards drawn from the stock, face up, the top three spread side by side with
// the top card rightmost. Only the top card can be played.
#include "table/Tableau.h"

class FlipsTableau : public Tableau {
public:
    // The horizontal distance between two spread cards.
    static constexpr float SpreadStep = 55;

    using Tableau::AddCard;
    void AddCard(CardView* card, bool animation) override;
    void RemoveCard(CardView* card) override;
    void Homing(CardView* card) override;
    // Only the top card, whichever card was picked, and it is marked selected.
    [[nodiscard]] std::vector<CardView*> RemainingCards(CardView* card) override;

protected:
    void AdjustRotator(bool animation = true);
};

// The spread slot (-1, 0 or +1) of the card at `index` in a waste of `count` cards.
[[nodiscard]] int WasteSlot(int index, int count);
