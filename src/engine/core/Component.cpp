/*
 * Derives a component's active state from its own flag and its object, and calls OnEnable or
 * OnDisable only when that state differs from the one last told.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

RectTransform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

bool Component::IsDestroying() const {
    return destroyRequested_ || (gameObject_ && gameObject_->IsDestroying());
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SyncEnabledState();
}

void Component::SyncEnabledState() {
    const bool active = isActiveAndEnabled();
    if (active == enabledNotified_) return;
    // Stored before the hook runs, so a hook that changes the enabled state compares against the
    // current value.
    enabledNotified_ = active;
    if (active)
        OnEnable();
    else
        OnDisable();
}

}  // namespace engine
