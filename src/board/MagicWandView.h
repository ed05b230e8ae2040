#pragma once
// The magic wand's show: the wand flies to each chosen face-down card (one or two), its
// "MagicWandUse" clip pulls the card out into a display slot at its "emit" event, and after the
// last "finish" the cards turn face up and fly to their destinations. None of it is recorded
// for undo.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Image.h"
#include "engine/core/Math.h"
#include "engine/time/Tween.h"
#include "table/MoveAction.h"

class MagicWandView : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr float SlotX = 160;
    static constexpr float FlightTime = 0.25f;
    static constexpr float StartScale = 0.355f;
    static constexpr float GrowTime = 0.15f;
    static constexpr float OverlayFade = 0.2f;
    static constexpr float DimAlpha = 0.7f;
    static constexpr float DimTime = 0.3f;
    static constexpr float RevealDelay = 0.3f;
    static constexpr float LandDelay = 1.1f;

    // The wand; its parent is the carrier that flies. It has a canvas group, an animator with the
    // "MagicWandUse" state, an AnimatorCallback relay and a child image "Wand".
    engine::GameObject* MagicWand = nullptr;
    // The display overlay (a canvas group) with the slot "Board/Card" and a "Hand".
    engine::GameObject* TutorClick = nullptr;
    engine::Image* Background = nullptr;
    engine::Image* Light = nullptr;
    // Where a drawn card lands when its chosen pile no longer takes it, a card having been moved
    // there while the wand flew.
    Tableau* Waste = nullptr;

    // `start`: the world position the wand sets off from.
    void Show(engine::Vec3 start, std::vector<MoveAction> actions);
    // Ends a show at once, its cards left where they are: the board is being cleared for another
    // deal or the home page, and a card landing later would join that table.
    void Cancel();

private:
    void MangicWand(engine::Vec3 start, engine::Vec2 cardArchored, const MoveAction& action, Callback callback,
                    bool Scale);
    void OpenCard(const std::vector<MoveAction>& actions);
    void PullOut(const MoveAction& action, engine::Vec2 cardArchored);
    void RevealCards(const std::vector<MoveAction>& actions);
    void LandCards(const std::vector<MoveAction>& actions);
    [[nodiscard]] engine::RectTransform* Carrier() const;
    // `step`, run only if no Cancel came between.
    [[nodiscard]] Callback Current(Callback step);

    engine::TweenPtr flight_;
    int show_ = 0;
};
