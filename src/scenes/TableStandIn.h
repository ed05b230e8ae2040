#pragma once
// Plays the table until the board controller exists: starts a deal the way the board will (52
// cards onto the stock, 28 of them dealt 0.1 s later), turns touches into moves by the piles'
// rules (pick, drag, drop, tap to the first accepting pile, shake when none), and counts moves
// and stock draws. No hints, tutorial, magic wand or automatic foundation moves.
#include <vector>

#include "deal/CardData.h"
#include "engine/core/Component.h"
#include "engine/core/EventSystem.h"
#include "scenes/TableScene.h"

class TableStandIn : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    static constexpr float DealDelay = 0.1f;

    TableObjects* table = nullptr;
    std::vector<CardView*> CardCache;
    std::vector<CardView*> Cards;
    Tableau* cardTableau = nullptr;
    int MoveCount = 0;
    int FlipCount = 0;

    // Wires the stock tap's counters to this stand-in.
    void Attach(TableObjects& objects);
    // `list` holds 52 cards: the first 28 make the columns, entry 28 is drawn first.
    void StartGame(const std::vector<CardData>& list);
    void Clear();
    CardView* GetCardObj(int index);

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    void Pick(const std::vector<engine::RaycastResult>& hits);
    void UpdateSelect(const std::vector<engine::RaycastResult>& hits);
    void Drop();
    void Tap();
    void CountMove();
    void DistributeCards();

    bool IsTouching = false;
    bool IsBeginDraging = false;
};
