// The end game of a deal: the automatic foundation moves after a card lands on a foundation,
// the auto-collect offer and its collection chain, and the win.
#include <string>

#include "board/ActionRecord.h"
#include "board/AutoHint.h"
#include "board/CardBoard.h"
#include "board/CardDeck.h"
#include "board/FoundationDeck.h"
#include "data/CardDatabase.h"
#include "data/CurrentDealStore.h"
#include "data/DataManager.h"
#include "engine/time/Timers.h"
#include "table/AudioManager.h"
#include "table/CardView.h"
#include "table/FlipsTableau.h"
#include "table/StarterTableau.h"

namespace {

// The top-most card of the pile that the foundations take, searching down from the top.
CardView* TopMostFitting(const Tableau* pile, FoundationDeck* foundations) {
    const auto& cards = pile->cards;
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
        if (foundations->CanAddCard(*it)) return *it;
    return nullptr;
}

}  // namespace

void CardBoard::ShowCollect(bool collect) {
    if (collect) AudioManager::Instance()->PlayNewSound("buttonTap");
    if (AutoCollectButton) AutoCollectButton->SetActive(collect);
}

void CardBoard::NoteFirstWin() {
    if (dealOver_) return;
    dealOver_ = true;
    DataManager& data = DataManager::Instance();
    data.FirstWinInDay = data.GamePersister->FirstWinInDay();
}

void CardBoard::FinishDeal(int moves) {
    inPlay_ = false;
    CurrentDealStore::Clear();
    DataManager& data = DataManager::Instance();
    data.Stats->Win({topBanner ? topBanner->Elapsed() : 0, moves, used.hint, used.undo, used.wand, deal.date});
    data.Save(DataManager::StatsTag);
}

void CardBoard::Win() {
    // A deal finished by hand books no win time, so the day's first win is still to be read.
    NoteFirstWin();
    if (inPlay_) FinishDeal(topBanner ? topBanner->StepCounter() : 0);
    DataManager& data = DataManager::Instance();
    data.Time = topBanner ? topBanner->Time() : 0;
    data.MoveCount = topBanner ? topBanner->StepCounter() : 0;
    data.CrownCount = WinCrowns;
    CallHook(hooks.PopUpWinPage);
}

void CardBoard::CheckCollect() {
    if (foundationDeck->IsFull()) {
        Win();
        ShowCollect(false);
        return;
    }
    for (CardView* last : CardRoot->LastCards()) {
        if (!foundationDeck->CanAddCard(last)) continue;
        AddStep();
        foundationDeck->AddCard(last, true);
        return;
    }
}

void CardBoard::AutoCollect() {
    if (AutoHint* arrow = AutoHint::Instance()) arrow->Hide();
    ShowCollect(false);
    if (topBanner) topBanner->StopTimer();
    NoteFirstWin();
    // Each card the chain collects counts one move; the win books that count, so the finish
    // report carries it too rather than the last deal's.
    const int finalMoves = (topBanner ? topBanner->StepCounter() : 0) + CardsLeftToCollect();
    // The win is booked below: a restart from here on must not bring the deal back to win twice.
    if (inPlay_) FinishDeal(finalMoves);
    AsyncCollect();

    DataManager& data = DataManager::Instance();
    GamePersister& game = *data.GamePersister;
    game.Stage += 1;
    CallHook(hooks.SetUserProperty, std::string("max_level"), std::to_string(game.Stage));
    if (!TutorialShowing() && deal.layered) CardDatabase::Instance().DecideQLayer(true, true, false);
    game.UpdateWinTime();
    data.Save(DataManager::GameTag);
    data.Save(DataManager::StageTag);
    TutorialNext();
    if (ActionRecord* record = ActionRecord::Instance()) record->Clear();
    CallHook(hooks.GameFinish, game.Stage, std::to_string(data.CardData.ID), finalMoves, game.GameType);
}

void CardBoard::AsyncCollect() {
    if (foundationDeck->IsFull()) {
        Win();
        engine::CancelInvoke(this);
        return;
    }
    CardView* card = NextCollectCard();
    if (!card) return;
    if (card->tableau() == starterTableau) card->TurnOpen(true);
    AddStep();
    foundationDeck->AutoCollect(card, CollectDelay, [this] { AsyncCollect(); });
}

CardView* CardBoard::NextCollectCard() const {
    for (CardView* last : CardRoot->LastCards())
        if (foundationDeck->CanAddCard(last)) return last;
    if (CardView* waste = TopMostFitting(FlipsTableau, foundationDeck)) return waste;
    return TopMostFitting(starterTableau, foundationDeck);
}

int CardBoard::CardsLeftToCollect() const {
    int left = starterTableau->Count() + FlipsTableau->Count();
    for (const Tableau* column : CardRoot->Tableaus) left += column->Count();
    return left;
}
