#pragma once
// The stock: a squared, face-down pile. Cards come back to it face down from the waste (the
// recycle) and from undo; the stock tap takes them off its top.
#include "table/Tableau.h"

class StarterTableau : public Tableau {
public:
    using Tableau::AddCard;
    // `animation` is not used: the card always turns face down and slides into place.
    void AddCard(CardView* card, bool animation) override;
    // The top card, or the stock's own place when it is empty.
    [[nodiscard]] std::optional<CardArea> SwapArea(Tableau* tableau) override;
    [[nodiscard]] CardArea SlotOffset(int quantity) override;
};
