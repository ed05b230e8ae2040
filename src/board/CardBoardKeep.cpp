// The deal in play as a saved table, and back: what a restart needs to find the table as the
// player left it after their last completed move.
#include <algorithm>
#include <map>

#include "board/ActionRecord.h"
#include "board/CardBoard.h"
#include "board/CardDeck.h"
#include "board/FoundationDeck.h"
#include "data/DataManager.h"
#include "deal/CardName.h"
#include "deal/CardSerializer.h"
#include "deal/ChessData.h"
#include "deal/Configs.h"
#include "engine/time/Timers.h"
#include "engine/time/Tween.h"
#include "table/CardView.h"
#include "table/FlipsTableau.h"
#include "table/StarterTableau.h"

namespace {

// A leading "#" marks a card lying face down; Resume strips it before parsing the name.
std::string Label(const CardView& card) { return (card.FrontVisable() ? "" : "#") + CardName(card.Data().Index()); }

// Bare names without the face mark, because Resume looks the cards of an undo move up by name
// alone.
std::vector<std::string> Names(const std::vector<CardView*>& cards) {
    std::vector<std::string> names;
    for (const CardView* card : cards) names.push_back(CardName(card->Data().Index()));
    return names;
}

// Every tween of the card jumps to its end: the table is laid out, not dealt.
void Settle(CardView& card) {
    card.StopAnimation();
    engine::Tweens::Get().KillAll(card.gameObject(), true);
}

}  // namespace

// These names are written into saved tables and looked up again by PileNamed, so changing one
// makes earlier saves unreadable. The order matters too: CodeOnTable joins the cards in it.
std::vector<std::pair<std::string, Tableau*>> CardBoard::NamedPiles() const {
    std::vector<std::pair<std::string, Tableau*>> piles = {{"stock", starterTableau}, {"waste", FlipsTableau}};
    for (std::size_t i = 0; i < foundationDeck->Tableaus.size(); ++i)
        piles.emplace_back("foundation" + std::to_string(i), foundationDeck->Tableaus[i]);
    for (std::size_t i = 0; i < CardRoot->Tableaus.size(); ++i)
        piles.emplace_back("column" + std::to_string(i), CardRoot->Tableaus[i]);
    return piles;
}

Tableau* CardBoard::PileNamed(const std::string& name) const {
    for (const auto& [pileName, pile] : NamedPiles())
        if (pileName == name) return pile;
    // Resume uses the result unchecked, which is why a saved table must be checked first.
    return nullptr;
}

// Besides asking whether a card is animating, it counts the cards in the piles against the full
// deck. If 51 of 52 are found, one is between piles and the table is not at rest.
bool CardBoard::AtRest() const {
    if (IsTouching) return false;
    int lying = 0;
    for (const auto& [name, pile] : NamedPiles()) {
        lying += pile->Count();
        if (std::any_of(pile->cards.begin(), pile->cards.end(), [](const CardView* card) { return card->IsAnimating(); }))
            return false;
    }
    return lying == static_cast<int>(ChessData::Instance()->Cards.size());
}

std::string CardBoard::CodeOnTable() const {
    std::string code;
    for (const auto& [name, pile] : NamedPiles())
        for (const CardView* card : pile->cards) code += CardSerializer::CardToAlphabet(card->Data());
    return code;
}

// Copies the table into plain names and values, with no pointers to live objects, so that Resume
// can rebuild it on other card objects.
CurrentDeal CardBoard::Snapshot() const {
    CurrentDeal saved;
    saved.id = deal.id;
    saved.kind = deal.kind;
    saved.code = deal.code;
    saved.date = deal.date;
    saved.layered = deal.layered;
    for (const auto& [name, pile] : NamedPiles()) {
        CurrentDeal::Pile kept{name, {}};
        for (const CardView* card : pile->cards) kept.cards.push_back(Label(*card));
        saved.piles.push_back(std::move(kept));
    }
    // Turns a pile pointer back into its saved name; a pile outside NamedPiles gives an empty
    // string.
    auto nameOf = [this](const Tableau* pile) {
        for (const auto& [name, candidate] : NamedPiles())
            if (candidate == pile) return name;
        return std::string();
    };
    if (const ActionRecord* record = ActionRecord::Instance())
        for (const MoveAction& move : record->Undoable())
            saved.undo.push_back({nameOf(move.From()), nameOf(move.To()), Names(move.Cards()), move.LastOpen()});
    saved.moves = topBanner ? topBanner->StepCounter() : 0;
    saved.clock = topBanner ? topBanner->Elapsed() : 0;
    saved.started = BeginTiming;
    saved.usedHint = used.hint;
    saved.usedUndo = used.undo;
    saved.usedWand = used.wand;
    // -1 means no lesson, also when the tutorial slot is empty; Resume tests for 0 or more.
    saved.tutorialStep = hooks.tutorial.CurrentStep ? hooks.tutorial.CurrentStep() : -1;
    return saved;
}

void CardBoard::Resume(const CurrentDeal& saved) {
    engine::CancelInvoke(this);
    // Must come before the rest, since it empties the undo record, resets the banner and drops
    // BeginTiming, which are filled again below.
    Clear();
    // A replay of the resumed deal deals these same cards again.
    ChessData::Instance()->GeneratorCards(true, saved.code, GameType::Winning);
    // A saved id that is not in the configuration leaves the current card data as it is.
    if (Configs::Instance().CardData.contains(saved.id)) DataManager::Instance().CardData = Configs::Instance().CardData.at(saved.id);
    // The values are matched by position, so they must follow the field order of DealIdentity, as
    // those below follow DealHelpers.
    deal = {saved.id, saved.kind, saved.code, saved.date, saved.layered};
    used = {saved.usedHint, saved.usedUndo, saved.usedWand};
    WatchUndo();
    std::map<std::string, CardView*> byName;
    // Card objects are taken in saved pile order, not by place in the deal, so the index only has
    // to rise from 0.
    int next = 0;
    for (const CurrentDeal::Pile& pile : saved.piles)
        for (const std::string& label : pile.cards) {
            auto* card = GetCardObj(next++)->GetComponent<CardView>();
            const bool faceDown = label.front() == '#';
            // The card's data is found by its parsed index, without the mark: a label of "#" plus
            // a name looks up that name. The deck must already hold its cards, which the
            // GeneratorCards call above sees to.
            card->SetData(*ChessData::Instance()->Cards.at(static_cast<std::size_t>(ParseCardName(faceDown ? label.substr(1) : label))));
            faceDown ? card->TurnClose(false) : card->TurnOpen(false);
            PileNamed(pile.name)->AddCard(card, false);
            Settle(*card);
            byName[CardName(card->Data().Index())] = card;
        }
    // Built after the cards are laid, because each move needs pointers to the new card objects. A
    // name that was not on the table makes at() throw.
    std::vector<MoveAction> moves;
    for (const CurrentDeal::Move& move : saved.undo) {
        std::vector<CardView*> cards;
        for (const std::string& name : move.cards) cards.push_back(byName.at(name));
        moves.emplace_back(PileNamed(move.from), PileNamed(move.to), std::move(cards), move.lastOpen);
    }
    // Restored only now, as laying the piles out must not be what the player can undo.
    if (ActionRecord* record = ActionRecord::Instance()) record->Restore(std::move(moves));
    BeginTiming = saved.started;
    if (topBanner) topBanner->Continue(saved.moves, saved.clock, saved.started);
    inPlay_ = true;
    // The lesson keeps the menu bar out of view until it ends; any other table opens it as after
    // a deal. A table with every card face up offers the collect.
    if (saved.tutorialStep >= 0)
        CallHook(hooks.tutorial.ShowFrom, saved.tutorialStep);
    else if (!CardRoot->GetCloseCards().empty())
        UBus::Post(UBusEventType::PROPDECK_ENABLE);
    // Comes after Continue, so that a table with its columns open has its clock stopped again.
    // With a closed card left, it does nothing.
    OfferCollectWhenAllOpen();
    ScheduleAutoHint(DealHintDelay);
}
