/*
 * Runs one fanned column: which cards may join it, where each lies, and the frame and arrow drawn
 * around it. CanAddCard tests one card against the column's end, while CanSwap looks for whole
 * runs that another column could give. Places are worked out in local units, with y rising from
 * the column's middle and HeadOffset giving the distance between two cards, then turned into world
 * positions for callers. Taking a card away turns up the new last card and then closes the gap.
 */
#include "table/CardTableau.h"

#include <algorithm>

#include "deal/PileRules.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Random.h"
#include "engine/time/Animator.h"
#include "platform/UBus.h"
#include "table/CardConstant.h"
#include "table/CardView.h"

using engine::Vec2;
using engine::Vec3;

namespace {

int Rank(const CardView* card) { return static_cast<int>(card->cardRange()); }
bool Stacks(const CardView* lower, const CardView* card) { return StacksOn(lower->Data().Index(), card->Data().Index()); }

}  // namespace

void CardTableau::AddCard(CardView* card, bool animation) {
    Tableau::AddCard(card, true);
    MoveTarget(card, true);
}

void CardTableau::RemoveCard(CardView* card) {
    const int index = IndexOf(card);
    if (index < 0) return;
    // Worked out before the removal changes the count. Afterwards the card that followed sits at
    // the same index, so the shifting starts there.
    const bool followed = Count() >= 2 && index != Count() - 1;
    Tableau::RemoveCard(card);
    CheckRemain();
    if (followed) AdjustCardPos(index);
}

std::vector<CardView*> CardTableau::DrawCard() {
    std::vector<CardView*> hidden = GetCloseCards();
    // With two hidden cards or fewer there is nothing to choose, so all of them are returned,
    // possibly none.
    if (hidden.size() < 3) return hidden;
    std::vector<CardView*> drawn;
    for (int i = 0; i < 2; ++i) {
        const int pick = engine::Random::Range(0, static_cast<int>(hidden.size()));
        drawn.push_back(hidden[static_cast<std::size_t>(pick)]);
        // Taken out of the pool so that the second pick cannot be the same card.
        hidden.erase(hidden.begin() + pick);
    }
    return drawn;
}

// The card and everything lying on it; a card that is not in this column gives an empty list.
std::vector<CardView*> CardTableau::RemainingCards(CardView* card) {
    const auto from = std::find(cards.begin(), cards.end(), card);
    return {from, cards.end()};
}

bool CardTableau::CanAddCard(CardView* card) {
    if (!card || Contains(card)) return false;
    const CardView* last = LastCard();
    // An empty column is described as NoCard and not face up, so the last card is never read when
    // there is none.
    return ColumnTakes(last ? last->Data().Index() : NoCard, last && last->FrontVisable(), card->Data().Index());
}

std::vector<MoveAction> CardTableau::CanSwap(Tableau* otherTableau) {
    std::vector<MoveAction> moves;
    const auto& other = otherTableau->GetCards();
    // A move takes the card at k together with all the cards after it.
    auto runFrom = [&](int k) {
        return MoveAction(otherTableau, this, std::vector<CardView*>(other.begin() + k, other.end()));
    };
    for (int k = otherTableau->Count() - 1; k >= 0; --k) {
        CardView* c = other[static_cast<std::size_t>(k)];
        // Only face-up cards can start a run, so the walk up the other column ends at the first
        // hidden one.
        if (!c->FrontVisable()) break;
        if (cards.empty()) {
            if (ColumnTakes(NoCard, false, c->Data().Index())) moves.push_back(runFrom(k));
            continue;
        }
        for (int j = Count() - 1; j >= 0; --j) {
            const CardView* onColumn = cards[static_cast<std::size_t>(j)];
            // Stops at a card that does not outrank c. With 7, 6, 5 face up here and c a 6, the 5
            // ends the search at once, so the covered 7 is never offered.
            if (!onColumn->FrontVisable() || Rank(onColumn) <= Rank(c)) break;
            if (Stacks(onColumn, c)) moves.push_back(runFrom(k));
        }
    }
    return moves;
}

bool CardTableau::IsLastOpen(CardView* card) {
    const int index = IndexOf(card);
    // True when the card directly above is face down. The first card, and a card not in the
    // column, give false.
    return index > 0 && !cards[static_cast<std::size_t>(index) - 1]->FrontVisable();
}

// Finds the card here that could go onto the other column's last card. If that is a 9 and this
// column ends 8, 7, 6 in fitting suits, the 6 and 7 are passed and the index of the 8 is returned;
// if it is a 5, the 6 ends the search with -1.
int CardTableau::GetSwapIndex(Tableau* tableau) const {
    const CardView* t = tableau->LastCard();
    if (!t) return -1;
    for (int i = Count() - 1; i >= 0; --i) {
        const CardView* card = cards[static_cast<std::size_t>(i)];
        if (!card->FrontVisable() || Rank(card) >= Rank(t)) return -1;
        if (Stacks(t, card)) return i;
    }
    return -1;
}

Vec3 CardTableau::ContentToWorld(Vec2 local) const { return Content->transform()->TransformPoint(local); }

std::optional<CardArea> CardTableau::SwapArea(Tableau* tableau) {
    if (cards.empty()) {
        const Vec2 size = EmptyCard->transform()->size();
        return CardArea{EmptyCard->transform()->position(), size.x, size.y};
    }
    CardArea area = LastCard()->cardArea();
    const int i = GetSwapIndex(tableau);
    if (i < 0) return std::nullopt;
    // Stretches the last card's area up to the first card of the run. The centre rises by half the
    // added height, so the bottom edge stays put: 140 more height moves it up 70.
    const auto d = static_cast<float>(HeadOffset(i, Count() - 1));
    area.height += d;
    const Vec3 local = transform()->InverseTransformPoint(area.position) + Vec3{0, d / 2, 0};
    area.position = transform()->TransformPoint(local);
    return area;
}

CardArea CardTableau::SlotOffset(int quantity) {
    constexpr auto open = static_cast<float>(CardConstant::Card_Open_Indentation);
    CardArea area;
    // Centres the area on the cards to come. Three cards on a face-up last card lie 70, 140 and
    // 210 below it, so the shift is 70 + 70 = 140 and the height grows by 140. On a face-down card
    // the shift is 70 + 30 = 100.
    float shift = (static_cast<float>(quantity) - 1) * 0.5f * open;
    if (cards.empty()) {
        engine::RectTransform* slot = Content->Find("Empty king card")->transform();
        const Vec2 size = slot->size();
        const Vec3 reference = slot->localPosition() - Vec3{0, size.y / 2, 0};
        area = {slot->gameObject()->parent()->transform()->TransformPoint(reference), size.x, size.y};
    } else {
        area = LastCard()->cardArea();
        shift += LastCard()->FrontVisable() ? open : static_cast<float>(CardConstant::Card_Close_Indentation);
    }
    area.height += static_cast<float>(quantity) * open - open;
    const Vec3 local = transform()->InverseTransformPoint(area.position) - Vec3{0, shift, 0};
    area.position = transform()->TransformPoint(local);
    return area;
}

Vec3 CardTableau::GetHintTarget(const std::vector<CardView*>& moving) {
    if (CardView* last = LastCard()) {
        const Vec3 local = Content->transform()->InverseTransformPoint(last->transform()->position());
        return ContentToWorld(local.xy() - Vec2{0, CardConstant::Card_Open_Indentation});
    }
    // In an empty column the first moving card's top edge meets the top of the column.
    const float h = moving.empty() ? 0 : moving.front()->Height();
    return ContentToWorld({0, Height() / 2 - h / 2});
}

void CardTableau::Homing(CardView* card) {
    const int index = IndexOf(card);
    if (index < 0) return;
    // Measured down from the column's top to the card's centre: height 1000, offset 140 and card
    // height 200 give 500 - 140 - 100 = 260.
    const float y = Height() / 2 - static_cast<float>(HeadOffset(0, index)) - card->Height() / 2;
    card->Homing(ContentToWorld({0, y}), ReparentToContent(card));
}

void CardTableau::CloseLastCard() {
    if (cards.empty()) return;
    // Turned first, so that whoever hears CARD_CLOSE sees the card face down.
    LastCard()->TurnClose(true);
    UBus::Post(UBusEventType::CARD_CLOSE);
}

void CardTableau::FlyTo(CardView* card, float deplay, bool visable, bool rotator) {
    card->gameObject()->SetParent(Content, true);
    // The target is worked out before the card joins the list, while the column still ends with
    // its previous card.
    card->MoveTo(ContentOffset(), deplay, visable, rotator);
    card->SetCardTableau(this);
    cards.push_back(card);
}

void CardTableau::CheckRemain() {
    CardView* last = LastCard();
    // An empty column or a face-up last card changes nothing, so CARD_OPEN is posted only when a
    // card really turns.
    if (!last || last->FrontVisable()) return;
    last->TurnOpen(true);
    UBus::Post(UBusEventType::CARD_OPEN);
}

void CardTableau::AdjustCardPos(int start) {
    for (int i = start; i < Count(); ++i)
        cards[static_cast<std::size_t>(i)]->MoveTo(CardOffset(0, i), 0.06f, {}, true, false);
}

void CardTableau::ShowFrame(float height, float topMargin) {
    engine::RectTransform* frame = Selected->transform();
    frame->SetSize({frame->size().x, height});
    Selected->SetActive(true);
    const Vec2 at = frame->anchoredPosition();
    // Places the frame's top edge topMargin above the column's top. Callers add twice the margin
    // to the height, which leaves the same margin below.
    frame->SetAnchoredPosition({at.x, Height() / 2 - height / 2 + topMargin});
}

void CardTableau::ShowSelected() {
    float b = 0;
    if (cards.empty()) {
        b = EmptyCard->transform()->size().y + 5;
    } else {
        // Adds up the offsets only as far as the card before the first selected one, so the frame
        // leaves the selected cards out. With card 3 of 0 to 3 selected, it ends with card 2.
        int i = 0;
        for (; i < Count() - 1 && !cards[static_cast<std::size_t>(i)]->Selected() &&
               !cards[static_cast<std::size_t>(i) + 1]->Selected();
             ++i)
            b += static_cast<float>(HeadOffset(i, i + 1));
        b += LastCard()->Height();
    }
    ShowFrame(b + 20, 10);
}

void CardTableau::HideSelected() { Selected->SetActive(false); }

bool CardTableau::CanShowArrow() { return !GetCloseCards().empty(); }

void CardTableau::ShowArraw() {
    // A hidden card must exist, which also means that FirstCard below is not null.
    if (!CanShowArrow()) return;
    ArrowTop->SetActive(true);
    if (auto* floating = ArrowTop->GetComponentInChildren<engine::Animator>()) floating->Play("ArrowFloating");
    ArrowTop->transform()->SetAnchoredPosition({0, 120 + Height() / 2});
    const float d = static_cast<float>(HeadOffset(0, Count() - 1));
    ShowFrame(FirstCard()->Height() + d + 26, 13);
}

void CardTableau::HideArraw() {
    ArrowTop->SetActive(false);
    ArrowBottom->SetActive(false);
    // ShowArraw borrows the selection frame, so it has to go together with the arrow.
    HideSelected();
}
