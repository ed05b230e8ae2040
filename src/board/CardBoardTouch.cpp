// The board's touch paths: pick on pointer down, carry on drag, then drop, tap or the magic
// wand's column choice on pointer up.
#include <algorithm>
#include <string_view>

#include "board/ActionRecord.h"
#include "board/AutoHint.h"
#include "board/CardBoard.h"
#include "board/CardDeck.h"
#include "board/FoundationDeck.h"
#include "board/HintHelper.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/time/Timers.h"
#include "table/CardTableau.h"
#include "table/CardView.h"
#include "table/FlipsTableau.h"
#include "table/FoundationStack.h"

namespace {

constexpr std::string_view CardLayer = "Card";
constexpr std::string_view TableauLayer = "Tableau";
constexpr std::string_view WasteName = "FlipsTableau";
constexpr std::string_view BackgroundName = "GameBoard";

// A hit on the card layer gives null even when its card lies in a pile, so callers see a pile only
// through the pile's own objects.
Tableau* PileOf(const engine::RaycastResult& hit) {
    return hit.gameObject->layer == TableauLayer ? hit.gameObject->GetComponentInParent<Tableau>() : nullptr;
}

bool IsFoundation(const Tableau* pile) { return dynamic_cast<const FoundationStack*>(pile) != nullptr; }

}  // namespace

void CardBoard::OnPointerDown(engine::PointerEventData& e) {
    // One finger owns the board from its down to its up. A second finger's down is dropped here,
    // and the pointer id kept below lets the drag and up handlers ignore that finger as well.
    if (IsTouching || Dealing) return;
    IsTouching = true;
    touchPointer_ = e.pointerId;
    PrepareMove();
    hits_ = e.raycastResults;
    PickCards();
}

// Shared start of a touch and of a key move: afterwards no cards are carried, no target pile is
// chosen and no hint is left on screen. FinishMove is the counterpart and schedules again the auto
// hint that is cancelled here.
void CardBoard::PrepareMove() {
    engine::CancelInvoke(this, "CheckAutoHint");
    cardTableau = nullptr;
    Cards.clear();
    if (AutoHint* arrow = AutoHint::Instance()) arrow->Hide();
    if (HintHelper* hint = HintHelper::Instance()) hint->Reset();
    CallHook(hooks.tutorial.HideHand);
    IsBeginDraging = false;
    // The first move that finds BeginTiming unset starts the banner's timer; the flag keeps the
    // following ones from starting it again.
    if (!BeginTiming) {
        BeginTiming = true;
        if (topBanner) topBanner->StartTimer();
    }
}

void CardBoard::FinishMove() {
    CallHook(hooks.tutorial.ShowHand);
    ScheduleAutoHint(TouchHintDelay);
}

void CardBoard::PickCards() {
    for (const engine::RaycastResult& hit : GetCardsRootResults()) {
        if (hit.gameObject->layer != CardLayer) continue;
        auto* card = hit.gameObject->GetComponentInParent<CardView>();
        // A cleared board leaves its card objects in place; only a card a pile holds is picked.
        Tableau* pile = card ? card->tableau() : nullptr;
        if (!pile || !pile->Contains(card) || !card->IsCanSelected(hit.worldPosition)) continue;
        // Any card of the waste's spread picks its top card.
        Cards.push_back(pile->gameObject()->name == WasteName ? pile->LastCard() : card);
    }
    // Among overlapping cards of a column the deepest face-up one under the finger is meant.
    std::stable_sort(Cards.begin(), Cards.end(),
                     [](const CardView* a, const CardView* b) { return a->cardRange() > b->cardRange(); });
    // Cards changes its meaning here: so far it held the candidates under the finger, from now on
    // it holds the run to move. With a 9 and an 8 both hit, the 9 sorts first and its
    // RemainingCards replace the list.
    if (!Cards.empty()) Cards = Cards.front()->RemainingCards();
}

void CardBoard::OnDrag(engine::PointerEventData& e) {
    if (!IsTouching || e.pointerId != touchPointer_) return;
    // While the wand waits for a column, a drag lights no pile and lifts no card. OnPointerUp
    // tests MagicwandShow before IsBeginDraging, so the flag set here does not turn the choice
    // into a drop.
    if (MagicwandShow) {
        IsBeginDraging = true;
        return;
    }
    hits_ = e.raycastResults;
    // Comes before the early return, so Exchange follows the finger on each drag event, while the
    // cards are handed to it just once, after it has been placed.
    UpdateSelect(GetCardsRootResults());
    if (IsBeginDraging) return;
    IsBeginDraging = true;
    for (CardView* card : Cards) card->SetSelected(Exchange);
}

// Nothing here clears cardTableau: when the finger moves from a pile to the background, that pile
// stays lit and stays the drop target until another one is hit. If one event hits several piles,
// the last in the list wins.
void CardBoard::UpdateSelect(const std::vector<engine::RaycastResult>& hits) {
    for (const engine::RaycastResult& hit : hits) {
        if (Tableau* pile = PileOf(hit)) {
            if (cardTableau) cardTableau->HideSelected();
            cardTableau = pile;
            cardTableau->ShowSelected();
        } else if (hit.gameObject->name == BackgroundName) {
            engine::RectTransform* place = Exchange->transform();
            engine::GameObject* parent = Exchange->parent();
            // The local position is in the parent's space, so the world hit point goes through the
            // parent's inverse transform; without a parent only the unit scale applies.
            place->SetLocalPosition(parent ? parent->transform()->InverseTransformPoint(hit.worldPosition)
                                           : hit.worldPosition * engine::UnitsPerWorldUnit);
        }
    }
}

void CardBoard::OnPointerUp(engine::PointerEventData& e) {
    // The up of a finger whose down was ignored belongs to no touch of the board.
    if (!IsTouching || e.pointerId != touchPointer_) return;
    IsTouching = false;
    hits_ = e.raycastResults;
    // The wand goes first, whether or not the finger moved. Otherwise a single drag event is
    // enough to make the touch a drop, and a touch without one is a tap.
    if (MagicwandShow)
        ChooseWandColumn();
    else if (IsBeginDraging)
        Drop();
    else
        Tap();
    FinishMove();
}

// The one rule for drops and key moves. A null cardTableau, meaning no pile was chosen, is refused
// before it is used. Two cards headed for a foundation fail on the count even if the foundation
// would take the first of them.
bool CardBoard::DropFits() const {
    if (Cards.empty()) return false;
    CardView* first = Cards.front();
    // A card never goes from one foundation to another, and only single cards go onto one.
    return cardTableau && cardTableau->CanAddCard(first) &&
           (!IsFoundation(cardTableau) || (Cards.size() == 1 && !IsFoundation(first->tableau()))) &&
           TutorialAllows(first->tableau(), cardTableau);
}

// Call only after DropFits has said yes, since it uses the front card and the target unchecked.
// The source pile is read from the first card, so the card must still belong to it here.
void CardBoard::PlaceCards() {
    ActionRecord::Instance()->Push(MoveAction(Cards.front()->tableau(), cardTableau, Cards));
    CountPlayerMove();
    TutorialNext();
}

void CardBoard::Drop() {
    if (!Cards.empty()) {
        if (DropFits()) {
            PlaceCards();
        } else {
            for (CardView* card : Cards) card->UnSelected();
        }
        Cards.clear();
    }
    // Runs even when nothing was carried, because dragging an empty finger over piles lights them
    // too.
    if (cardTableau) cardTableau->HideSelected();
}

// Keys wait while a finger is down, since both kinds of move work on the same Cards and
// cardTableau.
bool CardBoard::TakesKeys() const { return !IsTouching && !Dealing && !dealOver_ && !MagicwandShow; }

// A refused key (busy board, null card or card without a pile) returns before PrepareMove and
// leaves hints and clock alone. A move that merely does not fit goes through PrepareMove and
// FinishMove, and its cards shake.
bool CardBoard::KeyMove(CardView* card, Tableau* to) {
    if (!TakesKeys() || !card || !card->tableau()) return false;
    PrepareMove();
    // The key move fills the fields a drag would have filled, lets DropFits and PlaceCards read
    // them, and empties them again below so that no selection stays behind.
    Cards = card->RemainingCards();
    cardTableau = to;
    const bool fits = DropFits();
    if (fits)
        PlaceCards();
    else
        for (CardView* moving : Cards) moving->DoShake();
    Cards.clear();
    cardTableau = nullptr;
    FinishMove();
    return fits;
}

bool CardBoard::KeyHome(CardView* card) {
    if (!TakesKeys() || !card || !card->tableau()) return false;
    PrepareMove();
    // The order matters: CanAddCard has to say yes before GetAddCardTableu is asked, so the
    // tutorial check gets a pile and not null.
    const bool home = card->IsLastedInTableau() && !IsFoundation(card->tableau()) && foundationDeck->CanAddCard(card) &&
                      TutorialAllows(card->tableau(), foundationDeck->GetAddCardTableu(card));
    if (home) {
        CountPlayerMove();
        foundationDeck->AddCard(card, true);
        TutorialNext();
    } else {
        card->DoShake();
    }
    FinishMove();
    return home;
}

void CardBoard::Tap() {
    if (IsBeginDraging || Cards.empty()) return;
    CardView* first = Cards.front();
    // A single card prefers a foundation; anything else goes to the first column that takes it. A
    // run of three is never "home", whatever its first card is. column stays null when home is
    // true, so the branches below exclude each other.
    const bool home = Cards.size() == 1 && foundationDeck->CanAddCard(first);
    Tableau* column = !home && CardRoot->CanAddCard(first) ? CardRoot->GetAddCardTableu(first) : nullptr;
    const Tableau* target = home ? foundationDeck->GetAddCardTableu(first) : column;
    // A target the tutorial refuses ends the tap with a shake; a column is not tried in place of a
    // refused foundation.
    if (target && !TutorialAllows(first->tableau(), target)) {
        for (CardView* card : Cards) card->DoShake();
    } else if (home) {
        CountPlayerMove();
        foundationDeck->AddCard(first, true);
        TutorialNext();
    } else if (column) {
        CountPlayerMove();
        // The whole run is pushed as one move, which CardRoot->AddCard could not do because it
        // takes a single card.
        ActionRecord::Instance()->Push(MoveAction(first->tableau(), column, Cards));
        TutorialNext();
    } else {
        for (CardView* card : Cards) card->DoShake();
    }
    Cards.clear();
}

void CardBoard::ChooseWandColumn() {
    // One column per choice, even when the finger covers several of its objects.
    for (const engine::RaycastResult& hit : GetCardsRootResults())
        if (CastWandOn(PileOf(hit))) return;
}

bool CardBoard::CastWandOn(Tableau* pile) {
    auto* column = dynamic_cast<CardTableau*>(pile);
    if (!MagicwandShow || !column || !column->CanShowArrow()) return false;
    used.wand = true;
    // The moves are only planned here and travel with the event. DrawCard supplies the cards, so
    // it has to run before WandMoves can look for their piles.
    UBus::Post(UBusEventType::MAGICWAND_DRAW, WandMoves(column, column->DrawCard()));
    UBus::Post(UBusEventType::MAGICWAND_HIDE);
    return true;
}

std::vector<MoveAction> CardBoard::WandMoves(Tableau* column, const std::vector<CardView*>& drawn) const {
    std::vector<MoveAction> moves;
    std::vector<const Tableau*> taken;
    // A pile chosen for the first card is not offered to the second: both Aces of one draw must
    // not land on the same empty foundation.
    auto firstFree = [&](const CardDeck* group, CardView* card) -> Tableau* {
        for (Tableau* pile : group->Tableaus)
            if (std::find(taken.begin(), taken.end(), pile) == taken.end() && pile->CanAddCard(card)) return pile;
        return nullptr;
    };
    // Each card tries the foundations, then the columns, then the waste. Piles answer as they
    // stand before the draw lands, so a card is not planned onto another card of the same draw.
    // The waste is left out of taken, as it may receive both.
    for (CardView* card : drawn) {
        Tableau* to = firstFree(foundationDeck, card);
        if (!to) to = firstFree(CardRoot, card);
        if (to)
            taken.push_back(to);
        else
            to = FlipsTableau;
        moves.emplace_back(column, to, std::vector<CardView*>{card});
    }
    return moves;
}
