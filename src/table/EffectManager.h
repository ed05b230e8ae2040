#pragma once
// The table's card-effect layer: one particle effect per card effect of the theme, of which
// Show displays the chosen one (or none for the first value). The "sorting layer" of an
// effect's particles is its object's layer name, drawn at the order that layer maps to.
//
// Also the registry of named motion curves (View::Effect::EffectManager); its play operations
// are kept as no-ops because nothing of the game plays a curve by name.
#include <functional>
#include <string>
#include <vector>

#include "deal/CardTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "table/CurveTemplate.h"

class EffectManager : public engine::Component {
public:
    static constexpr const char* PreviewLayer = "sidebar";
    static constexpr const char* TableLayer = "Default";

    // One object per CardEffect value from effect_card_2 on; each holds its particle emitters
    // in its children.
    std::vector<engine::GameObject*> Effects;
    // Draw orders of the two layers: on the table, and above the theme page's preview.
    int DefaultSortingOrder = 0;
    int SidebarSortingOrder = 0;

    // Set when the layer is created; null once it is gone.
    [[nodiscard]] static EffectManager* Instance() { return instance.Get(); }

    void Awake() override;

    // Hides every effect, then shows the one of `cardEffect` (if it has one), its particles
    // started on the preview layer or on the table's.
    void Show(CardEffect cardEffect, bool preview);
    // The effect showing now, or null.
    [[nodiscard]] engine::GameObject* Shown() const;

private:
    void PutOnLayer(engine::GameObject* effect, const char* layer) const;

    static inline engine::Handle<EffectManager> instance;
};

namespace View::Effect {

class EffectManager : public engine::Component {
public:
    using Callback = std::function<void()>;

    // By CurveName value.
    std::vector<const CurveTemplate*> Curves;

    [[nodiscard]] static EffectManager* Instance() { return instance.Get(); }

    void Awake() override;
    void OnDestroy() override;

    // Kept for the callers of the named curves; it starts nothing and calls nothing back.
    void PlayCurve(CurveName curveName, engine::RectTransform* target, engine::Vec3 pos, engine::Vec3 scale,
                   float rotation, float duration, float delay, Callback callback);
    // Stops this registry's routines and every tween on `target`.
    void StopCurve(engine::RectTransform* target);
    void Stop();

private:
    static inline engine::Handle<EffectManager> instance;
};

}  // namespace View::Effect
