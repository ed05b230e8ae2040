#pragma once
// The hint prop's playback: up to three suggested moves, one after the other, each shown by
// ghost copies of the moving cards that glide from the source to the destination inside a glow,
// captioned "Move n of m". The real cards never move; a touch on the table stops it at once.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/time/Tween.h"
#include "table/MoveAction.h"

class HandWidget;

class HintHelper : public engine::Component {
public:
    static constexpr int MaxSteps = 3;
    static constexpr float LiftScale = 1.1f;
    static constexpr float LiftTime = 0.2f;
    static constexpr float GlideTime = 0.9f;
    static constexpr float RestTime = 0.25f;
    static constexpr float CaptionDelay = 0.2f;
    static constexpr float CaptionFade = 0.2f;
    static constexpr float GlowMargin = 22;

    // Carries the ghost cards while they glide.
    engine::GameObject* Exchange = nullptr;
    engine::Template CardTemplate;
    engine::GameObject* Glow = nullptr;
    HandWidget* Hand = nullptr;
    // The caption: a canvas group with a text child.
    engine::GameObject* Tips = nullptr;
    bool HintShowing = false;
    engine::TweenPtr sequence;
    // Ghost k stands for the k-th moving card; made on demand and reused.
    std::vector<engine::GameObject*> Cards;

    [[nodiscard]] static HintHelper* Instance() { return _instance.Get(); }

    void Awake() override { _instance = this; }
    void Reset();
    void ShowHand(engine::Vec3 target);
    void Push(std::vector<MoveAction> actions);

private:
    using Actions = std::shared_ptr<const std::vector<MoveAction>>;

    void DoAction(const Actions& actions, int seq);
    void ShowCaption(int seq, int total);
    void PlaceGhosts(const MoveAction& action);
    void ShowGlow(const MoveAction& action);
    void HideStep(std::size_t ghosts);

    static inline engine::Handle<HintHelper> _instance;
};
