/*
 * Turns a tap on the stock into a draw or, once the stock is empty, a recycle of the waste. Tap
 * first lets a deal under way or the tutorial stop it, then acts and reports the move. Draws also
 * raise the shared FlipCount, which decides when the wand notice is posted.
 */
#include "board/StockAndWasteDeck.h"

#include "board/ActionRecord.h"
#include "data/DataManager.h"
#include "engine/io/Clock.h"
#include "platform/UBus.h"
#include "table/CardView.h"
#include "table/FlipsTableau.h"
#include "table/StarterTableau.h"

void StockAndWasteDeck::OnPointerClick(engine::PointerEventData& e) {
    for (const engine::RaycastResult& hit : e.raycastResults)
        if (hit.gameObject && hit.gameObject->name == "StarterTableau") Tap();
}

void StockAndWasteDeck::Tap() {
    if (Dealing && *Dealing) return;
    if (TutorialAllows && !TutorialAllows(starterTableau, flipsTableau)) {
        if (CardView* top = starterTableau->LastCard()) top->DoShake();
        return;
    }
    if (starterTableau->Count() > 0)
        Draw();
    else
        Reset();
    // A draw and a recycle each count as a move.
    if (StepCounter) StepCounter();
}

void StockAndWasteDeck::Draw() {
    CardView* card = starterTableau->Pop();
    if (TutorialNext) TutorialNext();
    ActionRecord::Instance()->Push(MoveAction(card->tableau(), flipsTableau, {card}));
    if (FlipCount) ++*FlipCount;
    CheckMagicWandTip();
}

void StockAndWasteDeck::CheckMagicWandTip() {
    if (!FlipCount) return;
    const double now = engine::Clock::Get().RealtimeSinceStartup();
    const int held = starterTableau->Count() + flipsTableau->Count();
    // With 10 cards held, a count of 13 is the first to pass (13 > 12); with 3 or fewer held it is
    // 6. As lastTipTime starts at 0, no notice comes in the first 120 seconds after start-up.
    if (now - lastTipTime > TipInterval && *FlipCount > 5 && *FlipCount > held + 2 &&
        DataManager::Instance().GamePersister->Stage > 1) {
        lastTipTime = now;
        UBus::Post(UBusEventType::MAGICWAND_NOTICE);
    }
}

void StockAndWasteDeck::Reset() {
    const auto list = flipsTableau->Pops(flipsTableau->Count());
    // A list of A, B, C is added as C, B, A, so A ends on top.
    for (auto it = list.rbegin(); it != list.rend(); ++it) starterTableau->AddCard(*it, true);
}
