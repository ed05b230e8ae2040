/*
 * Carries out card moves between piles and takes them back, newest first. Push and Undo both move
 * the cards through DoAction, while Restore only refills the list. Stacks may hold more moves than
 * Count, which stops at MaxUndo, so the reachable moves are the last Count entries.
 */
#include "board/ActionRecord.h"

#include <algorithm>
#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/time/TweenShortcuts.h"
#include "table/AudioManager.h"
#include "table/CardView.h"
#include "table/Tableau.h"

void ActionRecord::SetCount(int value) {
    // Runs before _count changes, so a listener that reads Count() still gets the old value.
    if (StackChange) {
        if (value == 1 && _count < 1)
            StackChange(true);
        else if (value == 0 && _count > 0)
            StackChange(false);
    }
    // A sixth push asks for 6 and stays at 5; the oldest move remains in Stacks, out of reach.
    _count = std::clamp(value, 0, MaxUndo);
}

void ActionRecord::Push(MoveAction action) {
    Stacks.push_back(std::move(action));
    DoAction(Stacks.back(), false);
    SetCount(Count() + 1);
    AudioManager::Instance()->PlayNewSound("card_move");
}

void ActionRecord::Undo() {
    if (Count() <= 0) return;
    SetCount(Count() - 1);
    const MoveAction action = std::move(Stacks.back());
    Stacks.pop_back();
    DoAction(action, true);
    if (Undone) Undone();
    // Moves older than the last five can no longer be reached.
    if (Count() == 0) Stacks.clear();
}

void ActionRecord::ForgetMovesTouching(const Tableau* pile) {
    const auto newest = std::find_if(Stacks.rbegin(), Stacks.rend(),
                                     [pile](const MoveAction& move) { return move.From() == pile || move.To() == pile; });
    if (newest == Stacks.rend()) return;
    // base() points just past the move found, so that move goes too: with A B C D and C touching
    // the pile, only D stays and a count of 4 becomes 1.
    Stacks.erase(Stacks.begin(), newest.base());
    SetCount(std::min(Count(), static_cast<int>(Stacks.size())));
}

void ActionRecord::Clear() {
    Stacks.clear();
    SetCount(0);
}

void ActionRecord::Restore(std::vector<MoveAction> moves) {
    Clear();
    // One step at a time, so the undo button hears of the first move as it would in play.
    for (MoveAction& move : moves) {
        Stacks.push_back(std::move(move));
        SetCount(Count() + 1);
    }
}

std::vector<MoveAction> ActionRecord::Undoable() const {
    const auto reachable = std::min(Stacks.size(), static_cast<std::size_t>(Count()));
    return {Stacks.end() - static_cast<std::ptrdiff_t>(reachable), Stacks.end()};
}

void ActionRecord::DoAction(const MoveAction& action, bool undo) {
    const auto& cards = action.Cards();
    if (cards.empty()) return;
    // Taken from wherever they lie now, which after an undo need not be To.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
        if (Tableau* holder = (*it)->tableau()) holder->RemoveCard(*it);
    for (CardView* card : cards) {
        card->gameObject()->SetParent(Exchange, true);
        engine::DOScale(card->transform(), 1.0f, 0.1f);
    }
    Tableau* target = undo ? action.From() : action.To();
    // Must precede the adding below, while the card to turn down is still the pile's last.
    if (undo && action.LastOpen()) action.From()->CloseLastCard();
    for (CardView* card : cards) target->AddCard(card, true);
}
