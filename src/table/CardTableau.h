#pragma once
// One of the seven tableau columns: cards fan downwards (70 units per face-up card, 30 per
// face-down one) and follow the column rule — alternating colours, descending ranks, a King on
// an empty column. The column turns its new last card face up when the card above leaves.
#include "table/Tableau.h"

class CardTableau : public Tableau {
public:
    engine::GameObject* ArrowTop = nullptr;
    engine::GameObject* ArrowBottom = nullptr;

    using Tableau::AddCard;
    // Always animated: the card glides to its place.
    void AddCard(CardView* card, bool animation) override;
    void RemoveCard(CardView* card) override;
    [[nodiscard]] std::vector<CardView*> DrawCard() override;
    [[nodiscard]] std::vector<CardView*> RemainingCards(CardView* card) override;
    [[nodiscard]] bool CanAddCard(CardView* card) override;
    [[nodiscard]] std::vector<MoveAction> CanSwap(Tableau* otherTableau) override;
    [[nodiscard]] bool IsLastOpen(CardView* card) override;
    [[nodiscard]] std::optional<CardArea> SwapArea(Tableau* tableau) override;
    [[nodiscard]] engine::Vec3 GetHintTarget(const std::vector<CardView*>& moving) override;
    void Homing(CardView* card) override;
    void CloseLastCard() override;
    [[nodiscard]] CardArea SlotOffset(int quantity) override;
    void FlyTo(CardView* card, float deplay, bool visable, bool rotator) override;
    void ShowSelected() override;
    void HideSelected() override;
    [[nodiscard]] bool CanShowArrow() override;
    void ShowArraw() override;
    void HideArraw() override;

protected:
    void CheckRemain() override;
    void AdjustCardPos(int start);
    [[nodiscard]] int GetSwapIndex(Tableau* tableau) const;

private:
    // A local point of the column's content as a world position.
    [[nodiscard]] engine::Vec3 ContentToWorld(engine::Vec2 local) const;
    // Shows the highlight frame `height` tall with its top `topMargin` above the column's top.
    void ShowFrame(float height, float topMargin);
};

// A column kind that adds nothing.
class CardFoundation : public CardTableau {};
