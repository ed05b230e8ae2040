#pragma once
// The automatic hint: a pulsing frame over one movable card, run or pile, with an arrow bobbing
// under it. The component's own object is the frame; it hides itself after five pulses.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/time/Tween.h"
#include "table/CardArea.h"

class AutoHint : public engine::Component {
public:
    static constexpr int Pulses = 5;
    static constexpr float FadeTime = 0.7f;
    static constexpr float BobTime = 0.75f;
    static constexpr float BobHeight = 60;

    engine::RectTransform* Arrow = nullptr;

    [[nodiscard]] static AutoHint* Instance() { return _instance.Get(); }

    void Awake() override;
    void Show(CardArea area);
    void Hide();

private:
    static inline engine::Handle<AutoHint> _instance;
    engine::TweenPtr sequence_;
};
