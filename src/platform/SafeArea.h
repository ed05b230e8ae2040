#pragma once
// Keeps its panel inside the safe area: the panel fills its parent less the parts a cutout or the
// platform's insets cover. Applied at the first frame and again whenever the notch answer comes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"

class SafeArea : public engine::Component {
public:
    engine::RectTransform* Panel = nullptr;

    void Awake() override;
    void Start() override;
    // `r` in device pixels, y growing down from the top edge (as the notch answer gives it).
    void ApplySafeArea(engine::Rect r);
};
