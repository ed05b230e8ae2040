#pragma once
// The group of the four foundations: a card never moves from one foundation to another, the
// deal is complete when every foundation ends in a King, and the cards are handed out top
// layer first for the win celebration.
#include <functional>

#include "board/CardDeck.h"

class FoundationDeck : public CardDeck {
public:
    [[nodiscard]] bool CanAddCard(CardView* card) override;
    // Kings first (foundation order), Aces last.
    [[nodiscard]] std::vector<engine::GameObject*> WinCards() const;
    [[nodiscard]] bool IsFull() const;
    // Onto the first foundation that takes it, after `deplay` seconds; neither recorded nor
    // followed by CHECK_COLLECT. Nothing happens (and `callback` never runs) when none takes it.
    void AutoCollect(CardView* card, float deplay, std::function<void()> callback);
};
