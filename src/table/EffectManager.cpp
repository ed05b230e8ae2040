/*
 * Shows one card effect at a time on the table or in a preview, and ends running curve motions.
 * Show hides the whole list, then activates, layers and plays the chosen effect. The class in
 * View::Effect is a separate manager with its own instance.
 */
#include "table/EffectManager.h"

#include <cstring>

#include "engine/core/Canvas.h"
#include "engine/time/Particles.h"
#include "engine/time/Routine.h"
#include "engine/time/TweenShortcuts.h"

void EffectManager::Awake() { instance = this; }

void EffectManager::Show(CardEffect cardEffect, bool preview) {
    for (engine::GameObject* effect : Effects)
        if (effect) effect->SetActive(false);
    // Values count from 1, so 1 picks Effects[0]; 0 gives -1 and returns with everything hidden.
    const int position = static_cast<int>(cardEffect) - 1;
    if (position < 0 || position >= static_cast<int>(Effects.size())) return;
    engine::GameObject* effect = Effects[static_cast<std::size_t>(position)];
    if (!effect) return;
    effect->SetActive(true);
    PutOnLayer(effect, preview ? PreviewLayer : TableLayer);
    for (engine::ParticleEmitter* emitter : effect->GetComponentsInChildren<engine::ParticleEmitter>()) emitter->Play();
}

void EffectManager::PutOnLayer(engine::GameObject* effect, const char* layer) const {
    const int order = std::strcmp(layer, PreviewLayer) == 0 ? SidebarSortingOrder : DefaultSortingOrder;
    for (engine::ParticleEmitter* emitter : effect->GetComponentsInChildren<engine::ParticleEmitter>()) {
        engine::GameObject* renderer = emitter->gameObject();
        renderer->layer = layer;
        auto* canvas = renderer->GetComponent<engine::Canvas>();
        // Added on the first showing and found again on later ones, so canvases do not pile up.
        if (!canvas) canvas = renderer->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
    }
}

engine::GameObject* EffectManager::Shown() const {
    for (engine::GameObject* effect : Effects)
        if (effect && effect->activeSelf()) return effect;
    return nullptr;
}

namespace View::Effect {

void EffectManager::Awake() { instance = this; }

void EffectManager::OnDestroy() {
    // Only the current instance clears the pointer; a successor whose Awake has already run stays
    // registered.
    if (instance.Get() == this) instance = nullptr;
}

void EffectManager::PlayCurve(CurveName, engine::RectTransform*, engine::Vec3, engine::Vec3, float, float, float,
                              Callback) {}

void EffectManager::StopCurve(engine::RectTransform* target) {
    // Ends every routine of this manager, not just those for `target`; a null target stops here.
    Stop();
    if (target) engine::Tweens::Get().KillAll(target->gameObject());
}

void EffectManager::Stop() { engine::StopAllCoroutines(this); }

}  // namespace View::Effect
