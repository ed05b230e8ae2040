#pragma once
// One card on the table: its back and front faces, its flip, its own draw order, the pile that
// holds it, and every way it moves (placement, flights, the return after a drag, the magic
// wand's pull-out, a swing, the refusal shake). It holds no rules of play; the piles do.
#include <functional>
#include <string>
#include <vector>

#include "deal/CardData.h"
#include "engine/core/Canvas.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/time/Animator.h"
#include "engine/time/Tween.h"
#include "table/CardArea.h"

class Tableau;

class CardView : public engine::Component {
public:
    using Callback = std::function<void()>;

    // Set by the card's template.
    engine::GameObject* BackSide = nullptr;
    engine::GameObject* FrontSide = nullptr;
    // Atlas names, one card-face set per PokeType value in that order.
    std::vector<std::string> CardFronts;
    std::string cardBackAtlas;
    engine::Animator* animator = nullptr;
    // The card's own draw-order override.
    engine::Canvas* canvas = nullptr;

    CardSuit Suit = CardSuit::Club;
    CardRange Range = CardRange::Range_A;
    engine::Vec2 ShakeStart;

    void Awake() override;

    // --- properties ---
    [[nodiscard]] const CardData& Data() const { return data; }
    // Takes the card out of any pile reference and shows the new face; the card must lie in no
    // pile's list.
    void SetData(const CardData& value);
    [[nodiscard]] CardSuit cardSuit() const { return data.Suit; }
    [[nodiscard]] CardRange cardRange() const { return data.Range; }
    [[nodiscard]] bool FrontVisable() const { return _frontVisiable; }
    // True plays "CardOpen"; false changes only the flag, not the faces.
    void SetFrontVisable(bool value);
    [[nodiscard]] bool Selected() const { return _selected; }
    void SetSelectedFlag(bool value) { _selected = value; }
    // "Club_Range_A"
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] float Height() const;
    [[nodiscard]] Tableau* tableau() const { return _tableau; }
    [[nodiscard]] std::vector<CardView*> RemainingCards();
    [[nodiscard]] bool IsLastedInTableau() const;
    [[nodiscard]] CardArea cardArea() const;
    [[nodiscard]] bool IsTutorialRaised() const { return _tutorial; }
    // Whether a move, pick-up, pull-out or swing is running (the shake is kept apart).
    [[nodiscard]] bool IsAnimating() const { return sequence != nullptr; }

    // --- operations ---
    void Reset();
    void TurnOpen(bool animation);
    void TurnClose(bool animation);
    // Leaves the old pile through its RemoveCard; the caller appends the card to `u`.
    void SetCardTableau(Tableau* u);
    void SetLayout(bool floatUp, bool tutorial);
    void SetLayerOrder(int index);
    void StopAnimation();

    // Placement in a pile: `target` is the y of the card's top edge in the pile's content.
    void MoveTo(float target, float duration, Callback callback, bool animation, bool isTutorial);
    void MoveTo(engine::Vec2 anchored, float duration, Callback callback, bool animation);
    void MoveTo(engine::Vec3 worldTarget, float duration, Callback callback);
    // The flight into a column, started `deplay` seconds from now.
    void MoveTo(float target, float deplay, bool visable, bool rotator);
    void Homing(engine::Vec3 worldTarget, Callback callback);
    void SetSelected(engine::GameObject* exchange);
    void UnSelected();
    void DrawTo(engine::Vec2 target, Callback callBack);
    void DoShake();

    [[nodiscard]] bool IsRed() const;
    [[nodiscard]] bool IsCanSelected(engine::Vec3 hitPoint) const;

protected:
    [[nodiscard]] const std::string& CardFrontAtlas() const;
    void SetCardId(CardSuit suit, CardRange range);
    void RenderBackground(CardBackGround Id);

private:
    void ShowFaces(bool front);
    // Starts `seq` in the animation slot; the slot empties when it ends, then `done` runs.
    void RunSequence(std::shared_ptr<engine::Sequence> seq, Callback done = {});
    void Lift() { SetLayout(true, false); }
    void Land() { SetLayout(false, false); }
    void StartFlight(float target, bool visable, bool rotator);
    [[nodiscard]] float FlightTilt(engine::Vec2 from, float destinationY, bool rotator) const;

    Tableau* _tableau = nullptr;
    bool _frontVisiable = false;
    bool _tutorial = false;
    engine::TweenPtr sequence;
    engine::TweenPtr doShakeSeq;
    CardData data;
    bool _selected = false;
};
