#pragma once
// Base of every pile on the table (columns, stock, waste, foundations): the ordered list of the
// pile's cards, the container they sit under, the fanned layout offsets, and the questions every
// pile kind answers in its own way (does it take a card, which cards go with a picked one, where
// does a returning card go, where does a hint point).
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/Math.h"
#include "table/CardArea.h"
#include "table/MoveAction.h"

class CardView;

class Tableau : public engine::Component {
public:
    // Index 0 is the bottom of the pile (in a column the top-most card on screen).
    std::vector<CardView*> cards;
    engine::GameObject* Content = nullptr;
    engine::Image* EmptyCard = nullptr;
    engine::GameObject* Selected = nullptr;
    bool IsTutorial = false;

    // --- what each pile kind may answer differently ---
    // The base appends the card under Content, keeping its place on screen; it does not move it.
    virtual void AddCard(CardView* card, bool animation);
    virtual void AddCard(CardView* card, float deplay, std::function<void()> callback);
    virtual void SetTutorial(bool floatUp, bool openOnly);
    virtual void RemoveCard(CardView* card);
    // The face-down cards the magic wand pulls out; empty for every pile but a column.
    [[nodiscard]] virtual std::vector<CardView*> DrawCard();
    [[nodiscard]] virtual std::vector<CardView*> RemainingCards(CardView* card);
    [[nodiscard]] virtual bool CanAddCard(CardView* card);
    [[nodiscard]] virtual std::vector<MoveAction> CanSwap(Tableau* tableau);
    [[nodiscard]] virtual bool IsLastOpen(CardView* card);
    // Nothing when the pile has no card that fits.
    [[nodiscard]] virtual std::optional<CardArea> SwapArea(Tableau* tableau);
    [[nodiscard]] virtual engine::Vec3 GetHintTarget(const std::vector<CardView*>& moving);
    virtual void Homing(CardView* card);
    virtual void CloseLastCard();
    [[nodiscard]] virtual CardArea SlotOffset(int quantity);
    virtual void FlyTo(CardView* card, float deplay, bool visable, bool rotator);
    virtual void ShowSelected();
    virtual void HideSelected();
    [[nodiscard]] virtual bool CanShowArrow();
    virtual void ShowArraw();
    virtual void HideArraw();

    // --- the list ---
    [[nodiscard]] engine::GameObject* GetRoot() const { return Content; }
    // Empty the list; the card objects stay where they are.
    void Clear();
    // Appends cards that lie in no pile, without moving them.
    void AddCards(const std::vector<CardView*>& addList);
    // None of the three takers below stops animations or changes a card's pile reference.
    std::vector<CardView*> Pops(int quantity);
    std::vector<CardView*> RemoveTops(int quantity);
    CardView* Pop();
    [[nodiscard]] int Count() const { return static_cast<int>(cards.size()); }
    // Face-down cards before the first face-up one.
    [[nodiscard]] int CloseCount() const;
    [[nodiscard]] CardView* FirstCard() const;
    [[nodiscard]] CardView* LastCard() const;
    // The card heads a face-up run (or lies at index 0).
    [[nodiscard]] bool FirstOpenCard(const CardView* card) const;
    [[nodiscard]] std::vector<CardView*>& GetCards() { return cards; }
    [[nodiscard]] std::vector<CardView*> GetCloseCards() const;
    [[nodiscard]] std::vector<CardView*> GetOpenCards() const;
    // Null when index is past the end; a negative index is a caller error.
    [[nodiscard]] CardView* GetCard(int index) const;
    // The top edge of the place where the next card goes.
    [[nodiscard]] float ContentOffset() const { return CardOffset(0, Count()); }
    [[nodiscard]] int IndexOf(const CardView* card) const;
    [[nodiscard]] bool Contains(const CardView* card) const { return IndexOf(card) >= 0; }

protected:
    virtual void CheckRemain() {}
    void MoveTarget(CardView* cardView, bool animation);
    // H/2 - HeadOffset: the y, in the content, of the top edge of the card at index `end`.
    [[nodiscard]] float CardOffset(int start, int end) const;
    // 70 per face-up and 30 per face-down card over [start, end), clipped to the list.
    [[nodiscard]] int HeadOffset(int start, int end) const;
    [[nodiscard]] float Height() const;
    // A callback that puts a returned card back under Content, keeping its place on screen.
    [[nodiscard]] std::function<void()> ReparentToContent(CardView* card);
};
