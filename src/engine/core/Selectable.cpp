/*
 * Derives the target graphic's tint from the press state, the own flag and the groups above.
 * Events and setters change the state and then call ApplyTint, which Update repeats each frame.
 */
#include "engine/core/Selectable.h"

#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    // Dropping the press keeps the pressed tint from returning when the control is switched on
    // again.
    if (!value) pressed_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (const GameObject* o = gameObject(); o; o = o->parent())
        for (int i = 0; i < o->componentCount(); ++i)
            if (const auto* group = dynamic_cast<const CanvasGroup*>(o->GetComponentAt(i));
                group && group->enabled() && !group->interactable)
                return false;
    return true;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

// A group above may change its interactable flag at any time; the tint follows it.
void Selectable::Update(float) { ApplyTint(); }

void Selectable::OnPointerDown(PointerEventData&) {
    // A press that starts while the control does not react is not recorded.
    pressed_ = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (!targetGraphic) return;
    if (!IsInteractable())
        targetGraphic->tint = disabledColor;
    else
        targetGraphic->tint = pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
