#pragma once
// A group of piles the board asks as one: the seven columns, or (as FoundationDeck) the four
// foundations. It finds the first pile that takes a card, adds cards to it, and deals the
// opening layout into the columns.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "table/Tableau.h"

class CardView;

class CardDeck : public engine::Component {
public:
    // Columns 0-6 from left to right, foundations 0-3; "the first pile" is the lowest index.
    std::vector<Tableau*> Tableaus;

    // Onto the first pile that takes it; recorded for undo when logAction is set.
    virtual void AddCard(CardView* card, bool logAction);
    virtual void SetTutorial(int tableu, bool floatUp);
    virtual void AddCardToTableau(int tableau, CardView* card);
    [[nodiscard]] virtual bool CanAddCard(CardView* card);
    [[nodiscard]] virtual Tableau* GetAddCardTableu(CardView* card);

    [[nodiscard]] std::vector<CardView*> GetCloseCards() const;
    [[nodiscard]] std::vector<CardView*> GetOpenCards(int tableu) const;
    void ShowArraw();
    void HideArraw();
    [[nodiscard]] std::vector<CardView*> LastCards() const;
    void Clear();
    // Deals the 28 cards column by column, each flying into place.
    void DistrubuteCard(const std::vector<CardView*>& cards);

    // When the deal's last card starts flying, plus the time the menu bar waits.
    [[nodiscard]] static float DealDelay(int column, int index);
    [[nodiscard]] static float PropDeckDelay(int cardCount);

    // Hint queries (CardDeckHint.cpp): every column-to-column move, destination outer, source
    // inner; and the arrow on the first of them, false when there is none.
    [[nodiscard]] std::vector<MoveAction> Hint() const;
    bool CheckAutoHint() const;
};
