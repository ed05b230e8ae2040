#pragma once
// The stock tap: each tap on the stock moves its top card to the waste (recorded for undo); a
// tap on the empty stock turns the waste back into it. A player who keeps drawing without
// playing is offered the magic wand, at most once every two minutes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/EventSystem.h"

class StarterTableau;
class FlipsTableau;
class Tableau;

class StockAndWasteDeck : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr float TipInterval = 120;

    StarterTableau* starterTableau = nullptr;
    FlipsTableau* flipsTableau = nullptr;
    // Filled by the parts above the table: the top banner's move counter + 1, the tutorial's
    // next step, and the board's count of draws since the player's last move.
    std::function<void()> StepCounter;
    std::function<void()> TutorialNext;
    // Whether the tutorial lets the stock be drawn now; a refused tap shakes the stock's top card.
    std::function<bool(const Tableau* from, const Tableau* to)> TutorialAllows;
    int* FlipCount = nullptr;
    // The board's flag for a deal not yet dealt to the columns: the stock then holds them.
    const bool* Dealing = nullptr;
    // Real seconds since start-up when the wand tip was last given.
    double lastTipTime = 0;

    void OnPointerClick(engine::PointerEventData& e) override;
    // One tap on the stock, as a click on it does.
    void Tap();
    // Turns the waste back into the stock, the first drawn card on top again.
    void Reset();

private:
    void Draw();
    void CheckMagicWandTip();
};
