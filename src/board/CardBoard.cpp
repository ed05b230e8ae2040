/*
 * Starts deals, clears the table and reacts to the bus events that drive collecting and the wand.
 * A generated or given deal goes through Clear and BeginDeal, which parks the cards on the starter
 * pile, and a delayed DistributeCards then moves 28 to the columns. The tutorial's layout is
 * instead placed directly by StartPuzzle. Dealing covers the wait before the cards go down, and
 * inPlay_ is set once they lie in place. The deal starters cancel pending timers before Clear, so
 * nothing scheduled for the old table runs on the new one.
 */
#include "board/CardBoard.h"

#include <string>

#include "board/ActionRecord.h"
#include "board/AutoHint.h"
#include "board/CardDeck.h"
#include "board/FoundationDeck.h"
#include "board/HintHelper.h"
#include "board/MagicWandView.h"
#include "data/CardDatabase.h"
#include "data/CurrentDealStore.h"
#include "data/DataManager.h"
#include "deal/CardSerializer.h"
#include "deal/ChessData.h"
#include "deal/Configs.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Timers.h"
#include "table/AudioManager.h"
#include "table/CardView.h"
#include "table/FlipsTableau.h"
#include "table/StarterTableau.h"

namespace {

// The stock is drawn from the end of its list: places 28-51 are filled from the end of the
// generated list backwards, so that list entry 28 lies on top and is drawn first.
std::size_t DealEntry(int place) {
    // 79 is 28 + 51, so place 28 takes entry 51, place 51 takes entry 28, and places 0-27 keep
    // their own number.
    return static_cast<std::size_t>(place < CardBoard::TableauCards ? place : 79 - place);
}

}  // namespace

void CardBoard::Awake() {
    UBus::Get().Listen(*this, [this](const UBusEvent& e) { OnEvent(e); });
}

void CardBoard::StartGame(GameType gameType, bool isNewGame) {
    engine::CancelInvoke(this);
    // Read before Clear, which resets the banner: BeginDeal hands the old deal's time to the
    // statistics.
    const float left = topBanner ? topBanner->Elapsed() : 0;
    Clear();
    DataManager& data = DataManager::Instance();
    const GamePersister& game = *data.GamePersister;
    // The hand-made layout is used only at stage 0 with the Tutorial flag off; otherwise cards are
    // generated.
    if (game.Tutorial || game.Stage > 0) {
        data.CardData = CardDatabase::Instance().GetQLayerCardData();
        CallHook(hooks.GameStart, game.Stage, std::to_string(data.StagePersister->CardId), gameType, isNewGame);
        BeginDeal(gameType, ChessData::Instance()->GeneratorCards(isNewGame, data.CardData.CardArray, gameType), left);
    } else {
        StartPuzzle();
    }
    if (game.Stage > 1) CallHook(hooks.ShowInter, std::string("start"));
    ScheduleAutoHint(DealHintDelay);
}

void CardBoard::StartGivenDeal(DealIdentity given) {
    // By value: a replay passes the board's own deal, which the new deal overwrites.
    engine::CancelInvoke(this);
    const float left = topBanner ? topBanner->Elapsed() : 0;
    Clear();
    BeginDeal(given.kind, ChessData::Instance()->GeneratorCards(true, given.code, GameType::Winning), left);
    // BeginDeal has just filled deal from the current layer data, so the given identity must be
    // stored after it. With layered off, AutoCollect does not call DecideQLayer for this deal.
    deal = std::move(given);
    deal.layered = false;
    CallHook(hooks.GameStart, DataManager::Instance().GamePersister->Stage, std::to_string(deal.id), deal.kind, true);
    ScheduleAutoHint(DealHintDelay);
}

void CardBoard::BeginDeal(GameType gameType, const std::vector<CardDataPtr>& list, float leftSeconds) {
    // The table this deal replaces is gone, also for a restart before the cards are down.
    CurrentDealStore::Clear();
    DataManager& data = DataManager::Instance();
    data.Stats->Start(gameType, leftSeconds);
    data.Save(DataManager::StatsTag);
    // The code starts empty because the loop below appends one piece per card.
    deal = {data.CardData.ID, gameType, {}, {}, true};
    used = {};
    WatchUndo();
    std::vector<CardView*> objects;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        // The code keeps the generator's order, while the card at place i shows entry
        // DealEntry(i). The checked at() throws when a stock place maps past the end of the list.
        deal.code += CardSerializer::CardToAlphabet(*list[static_cast<std::size_t>(i)]);
        auto* card = GetCardObj(i)->GetComponent<CardView>();
        card->SetData(*list.at(DealEntry(i)));
        objects.push_back(card);
    }
    starterTableau->AddCards(objects);
    // Until DistributeCards runs, the whole deal lies on the starter pile, so touches must wait.
    Dealing = true;
    engine::Invoke(this, "DistributeCards", DistributeDelay, [this] { DistributeCards(); });
}

void CardBoard::WatchUndo() {
    ActionRecord* record = ActionRecord::Instance();
    if (!record) return;
    // The callback holds a handle instead of this, so an undo after the board is destroyed does
    // nothing.
    const engine::Handle<CardBoard> self(this);
    record->Undone = [self] {
        if (CardBoard* board = self.Get()) board->used.undo = true;
    };
}

// Empties the table but leaves deal, used and the cached card objects alone; callers overwrite the
// first two. Timers are not cancelled here, and the banner loses its count and time, so a caller
// must cancel and read first.
void CardBoard::Clear() {
    if (WandView) WandView->Cancel();
    inPlay_ = false;
    foundationDeck->Clear();
    starterTableau->Clear();
    FlipsTableau->Clear();
    CardRoot->Clear();
    if (topBanner) topBanner->Reset();
    MagicwandShow = IsTouching = BeginTiming = Dealing = dealOver_ = false;
    if (HintHelper* hint = HintHelper::Instance()) hint->Reset();
    if (AutoHint* arrow = AutoHint::Instance()) arrow->Hide();
    if (ActionRecord* record = ActionRecord::Instance()) record->Clear();
    ShowCollect(false);
}

engine::GameObject* CardBoard::GetCardObj(int index) {
    // Adds at most one object per call, so places must be asked for in rising order. With 3
    // cached, index 3 creates the fourth, but index 5 would still be out of range and at() throws.
    if (index >= static_cast<int>(CardCache.size())) CardCache.push_back(engine::Instantiate(CardTemplate, Starter));
    engine::GameObject* object = CardCache.at(static_cast<std::size_t>(index));
    object->SetParent(Starter, true);
    // A reused object still carries the state of its last deal.
    object->GetComponent<CardView>()->Reset();
    return object;
}

std::vector<engine::GameObject*> CardBoard::WinCards() const { return foundationDeck->WinCards(); }

bool CardBoard::IsCollectOffered() const { return AutoCollectButton && AutoCollectButton->activeSelf(); }

void CardBoard::SetTableuTutorial(int tableu, bool floatUp) { CardRoot->SetTutorial(tableu, floatUp); }

void CardBoard::SetFoundationTutorial(int stackId, bool floatUp) { foundationDeck->SetTutorial(stackId, floatUp); }

std::vector<CardView*> CardBoard::GetTableuOpenCards(int tableu) const { return CardRoot->GetOpenCards(tableu); }

void CardBoard::DistributeCards() {
    Dealing = false;
    // Of 52 cards, 28 go to the columns and 24 remain as the stock.
    CardRoot->DistrubuteCard(starterTableau->RemoveTops(TableauCards));
    inPlay_ = true;
}

// Bypasses BeginDeal: no statistics are started and there is no dealing delay, so the table is in
// play as soon as it is laid out.
void CardBoard::StartPuzzle() {
    AudioManager* audio = AudioManager::Instance();
    // The previous setting is kept and put back on both ways out, so a player who had muted the
    // game stays muted.
    const bool mute = audio->IsMute;
    audio->IsMute = true;
    // A broken layout must not leave the game silent.
    try {
        LayOutPuzzle();
    } catch (...) {
        audio->IsMute = mute;
        throw;
    }
    audio->IsMute = mute;
    // The lesson's table is kept like a deal's, so a restart brings it back at its step.
    deal = {};
    // Read from the piles, so it must come after LayOutPuzzle.
    deal.code = CodeOnTable();
    used = {};
    inPlay_ = true;
    CallHook(hooks.tutorial.ShowWelcome);
}

void CardBoard::LayOutPuzzle() {
    const StageConfigItem& layout = Configs::Instance().GetConfigItem(0);
    // One running index across the three zones gives each token its own cached object.
    int next = 0;
    auto take = [&](const CardToken& token) {
        auto* card = GetCardObj(next++)->GetComponent<CardView>();
        card->TurnClose(false);
        card->SetData(*token.ToCardData());
        return card;
    };
    for (std::size_t t = 0; t < layout.PlayZone.size(); ++t)
        for (const CardToken& token : layout.PlayZone[t]) {
            CardView* card = take(token);
            if (token.Flip) card->TurnOpen(false);
            CardRoot->AddCardToTableau(static_cast<int>(t), card);
        }
    for (std::size_t t = 0; t < layout.ResultZone.size(); ++t)
        for (const CardToken& token : layout.ResultZone[t]) {
            CardView* card = take(token);
            card->TurnOpen(false);
            foundationDeck->AddCardToTableau(static_cast<int>(t), card);
        }
    // Here Flip also picks the pile: a face-up token goes to the waste, a face-down one to the
    // stock.
    for (const auto& zone : layout.HideZone)
        for (const CardToken& token : zone) {
            CardView* card = take(token);
            if (token.Flip) {
                card->TurnOpen(false);
                FlipsTableau->AddCard(card, false);
            } else {
                starterTableau->AddCard(card, false);
            }
        }
}

void CardBoard::OnEvent(const UBusEvent& e) {
    switch (e.type) {
        case UBusEventType::CARD_OPEN: OfferCollectWhenAllOpen(); return;
        case UBusEventType::CARD_CLOSE:
            // With no closed card left in the columns, the collect offer stands.
            if (CardRoot->GetCloseCards().empty()) return;
            ShowCollect(false);
            UBus::Post(UBusEventType::PROPDECK_ENABLE);
            return;
        case UBusEventType::CHECK_COLLECT:
            // Counts events, whether or not a card moved: five are handled, the sixth is dropped,
            // and CountPlayerMove starts the count again.
            if (autoCollectCount >= AutoMoveLimit) return;
            ++autoCollectCount;
            CheckCollect();
            return;
        case UBusEventType::MAGICWAND_SHOW:
            CardRoot->ShowArraw();
            MagicwandShow = true;
            return;
        case UBusEventType::MAGICWAND_HIDE:
            MagicwandShow = false;
            CardRoot->HideArraw();
            return;
        case UBusEventType::MAGICWAND_NOTICE:
            CallHook(hooks.PopUpMagicWandNotice);
            return;
        default:
            return;
    }
}

// Only the columns are checked, so the offer can appear while stock and waste still hold cards.
// Resume calls this too, for a table saved with its columns open.
void CardBoard::OfferCollectWhenAllOpen() {
    if (!CardRoot->GetCloseCards().empty()) return;
    ShowCollect(true);
    if (topBanner) topBanner->StopTimer();
    UBus::Post(UBusEventType::PROPDECK_DISABLE);
}

void CardBoard::CountPlayerMove() {
    AddStep();
    autoCollectCount = 0;
    FlipCount = 0;
}

// Also used for automatic foundation moves, which raise the banner's count without resetting
// autoCollectCount or FlipCount.
void CardBoard::AddStep() {
    if (topBanner) topBanner->SetStepCounter(topBanner->StepCounter() + 1);
}

void CardBoard::ScheduleAutoHint(float delay) {
    engine::Invoke(this, "CheckAutoHint", delay, [this] { CheckAutoHint(); });
}

bool CardBoard::TutorialShowing() const { return hooks.tutorial.IsShowing && hooks.tutorial.IsShowing(); }

void CardBoard::TutorialNext() const { CallHook(hooks.tutorial.Next); }

bool CardBoard::TutorialAllows(const Tableau* from, const Tableau* to) const {
    // An unfilled slot allows the move, so a board without a tutorial is not restricted.
    return !hooks.tutorial.Allows || hooks.tutorial.Allows(from, to);
}
