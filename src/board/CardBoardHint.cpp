// The board's two move searches: the automatic arrow on one move, and the hint prop's list of
// moves played with ghost cards.
#include "board/AutoHint.h"
#include "board/CardBoard.h"
#include "board/CardDeck.h"
#include "board/FoundationDeck.h"
#include "board/HintHelper.h"
#include "deal/PileRules.h"
#include "engine/core/RectTransform.h"
#include "table/CardView.h"
#include "table/FlipsTableau.h"
#include "table/StarterTableau.h"

namespace {

void ShowArrow(const CardArea& area) {
    if (AutoHint* arrow = AutoHint::Instance()) arrow->Show(area);
}

}  // namespace

// Shows the arrow itself when the card fits, so a caller only has to stop searching on true. A
// null card gives false.
bool CardBoard::CheckFoundatioHint(const std::vector<CardView*>& foundationCards, CardView* cardView) {
    if (!cardView) return false;
    const int card = cardView->Data().Index();
    // foundationCards lists top cards, so a foundation with no card is tested separately through
    // NoCard.
    bool fits = FoundationTakes(NoCard, card);
    for (const CardView* top : foundationCards) fits = fits || FoundationTakes(top->Data().Index(), card);
    if (fits) ShowArrow(cardView->cardArea());
    return fits;
}

void CardBoard::CheckAutoHint() {
    // Silent while the tutorial guides, and not re-armed until the next touch.
    if (TutorialShowing()) return;
    // Armed before the search because the search returns from several places; the next look comes
    // 35 seconds later, whether or not a move is found.
    ScheduleAutoHint(IdleHintDelay);
    const std::vector<CardView*> foundationCards = foundationDeck->LastCards();
    for (CardView* card : CardRoot->LastCards())
        if (CheckFoundatioHint(foundationCards, card)) return;
    // Column moves are tried after the column cards that can go home; a true result ends the
    // search without an arrow from here.
    if (CardRoot->CheckAutoHint()) return;
    if (CardView* waste = FlipsTableau->LastCard()) {
        if (CheckFoundatioHint(foundationCards, waste)) return;
        if (CardRoot->CanAddCard(waste)) {
            ShowArrow(waste->cardArea());
            return;
        }
    }
    // The stock is the last resort, and no arrow appears when it offers no area.
    if (auto stock = starterTableau->SwapArea(nullptr)) ShowArrow(*stock);
}

void CardBoard::Hint() {
    // Set before the search, so asking counts as help even when no move is found.
    used.hint = true;
    std::vector<MoveAction> actions;
    for (CardView* card : CardRoot->LastCards())
        if (foundationDeck->CanAddCard(card))
            actions.emplace_back(card->tableau(), foundationDeck->GetAddCardTableu(card), std::vector<CardView*>{card});
    for (MoveAction& move : CardRoot->Hint()) actions.push_back(std::move(move));
    if (CardView* waste = FlipsTableau->LastCard()) {
        if (foundationDeck->CanAddCard(waste))
            actions.emplace_back(FlipsTableau, foundationDeck->GetAddCardTableu(waste), std::vector<CardView*>{waste});
        // Not an else: a waste card that fits both a foundation and a column adds two moves to the
        // list.
        if (CardRoot->CanAddCard(waste))
            actions.emplace_back(FlipsTableau, CardRoot->GetAddCardTableu(waste), std::vector<CardView*>{waste});
    }
    HintHelper* helper = HintHelper::Instance();
    if (!helper) return;
    // Without a move, the hand points one unit below the stock while stock or waste holds cards,
    // and at the wand only when both are empty.
    if (!actions.empty())
        helper->Push(std::move(actions));
    else if (starterTableau->Count() > 0 || FlipsTableau->Count() > 0)
        helper->ShowHand(starterTableau->transform()->position() + engine::Vec3{0, -1, 0});
    else if (MagicHand)
        helper->ShowHand(MagicHand->transform()->position() + engine::Vec3{0, -0.3f, 0});
}
