/*
 * Answers questions about a group of piles and passes orders on to them, walking Tableaus from
 * index 0. The choice of a pile rests on GetAddCardTableu: CanAddCard and AddCard both go through
 * it, so they agree as long as the piles do not change in between. A logged move is handed to
 * ActionRecord, an unlogged one straight to the pile. The opening deal starts one delayed flight
 * per card and posts PROPDECK_ENABLE after a delay worked out from the card count.
 */
#include "board/CardDeck.h"

#include "board/ActionRecord.h"
#include "engine/time/MainThread.h"
#include "platform/UBus.h"
#include "table/AudioManager.h"
#include "table/CardView.h"

void CardDeck::AddCard(CardView* card, bool logAction) {
    Tableau* target = GetAddCardTableu(card);
    if (!target) return;
    if (logAction)
        ActionRecord::Instance()->Push(MoveAction(card->tableau(), target, {card}));
    else
        target->AddCard(card, true);
}

// An index outside the group throws from at(); a negative one turns into a huge size_t and throws
// as well.
void CardDeck::SetTutorial(int tableu, bool floatUp) { Tableaus.at(static_cast<std::size_t>(tableu))->SetTutorial(floatUp, true); }

void CardDeck::AddCardToTableau(int tableau, CardView* card) {
    Tableaus.at(static_cast<std::size_t>(tableau))->AddCard(card, false);
}

bool CardDeck::CanAddCard(CardView* card) { return GetAddCardTableu(card) != nullptr; }

Tableau* CardDeck::GetAddCardTableu(CardView* card) {
    for (Tableau* pile : Tableaus)
        if (pile->CanAddCard(card)) return pile;
    return nullptr;
}

std::vector<CardView*> CardDeck::GetCloseCards() const {
    std::vector<CardView*> hidden;
    for (const Tableau* pile : Tableaus) {
        const auto own = pile->GetCloseCards();
        hidden.insert(hidden.end(), own.begin(), own.end());
    }
    return hidden;
}

std::vector<CardView*> CardDeck::GetOpenCards(int tableu) const {
    return Tableaus.at(static_cast<std::size_t>(tableu))->GetOpenCards();
}

void CardDeck::ShowArraw() {
    for (Tableau* pile : Tableaus) pile->ShowArraw();
}

void CardDeck::HideArraw() {
    for (Tableau* pile : Tableaus) pile->HideArraw();
}

std::vector<CardView*> CardDeck::LastCards() const {
    std::vector<CardView*> last;
    for (const Tableau* pile : Tableaus)
        if (CardView* top = pile->LastCard()) last.push_back(top);
    return last;
}

void CardDeck::Clear() {
    for (Tableau* pile : Tableaus) pile->Clear();
}

// index counts through the whole deal, not within the column. The first card gets 0.03 + 0.012 + 0
// = 0.042, the last of 28 (column 6, index 27) 0.03 + 0.084 + 0.3 = 0.414.
float CardDeck::DealDelay(int column, int index) {
    return 0.03f + static_cast<float>(column + 1) * 0.012f + static_cast<float>(index) / 90.0f;
}

float CardDeck::PropDeckDelay(int cardCount) { return 0.23f + static_cast<float>(cardCount) / 90.0f; }

void CardDeck::DistrubuteCard(const std::vector<CardView*>& cards) {
    AudioManager::Instance()->PlayNewSound("deal");
    const int columns = static_cast<int>(Tableaus.size());
    for (int i = 0; i < columns; ++i) {
        // Column i takes i + 1 cards, so the columns before it used i * (i + 1) / 2: column 3
        // starts at card 6 and takes 6 to 9. A short list ends the inner loop early instead of
        // being read past its end.
        const int s = i * (i + 1) / 2;
        for (int j = 0; j <= i && s + j < static_cast<int>(cards.size()); ++j)
            Tableaus[static_cast<std::size_t>(i)]->FlyTo(cards[static_cast<std::size_t>(s + j)], DealDelay(i, s + j),
                                                         j == i, true);
    }
    engine::MainThread::Get().Post([] { UBus::Post(UBusEventType::PROPDECK_ENABLE); },
                                   PropDeckDelay(static_cast<int>(cards.size())), this);
}
