#pragma once
// Asks the device once, when first made, whether the screen has a notch, and re-raises the answer
// to whoever listens. Its SafeArea is the notch's safe rectangle once a notch was reported,
// otherwise the platform's safe area; both in device pixels, y growing down from the top edge.
#include <memory>

#include "engine/core/Listeners.h"
#include "engine/core/Math.h"
#include "engine/core/Screen.h"
#include "platform/NotchScreenCallback.h"
#include "platform/Singleton.h"

class AnroidNotchScreen : public Singleton<AnroidNotchScreen> {
public:
    engine::Listeners<engine::Rect> OnSafeAreaUpdate;

    [[nodiscard]] static engine::Rect SafeArea();
    // The insets of a safe rectangle in canvas units, measured in from each edge.
    [[nodiscard]] static engine::SafeInsets InsetsOf(engine::Rect safe);
    // SafeArea's insets, for layouts that place themselves inside it when they are built.
    [[nodiscard]] static engine::SafeInsets SafeInsets() { return InsetsOf(SafeArea()); }
    // The platform's insets as a rectangle of the same kind.
    [[nodiscard]] static engine::Rect PlatformSafeArea();

    void Awake() override;

private:
    void HandleSafeReady(engine::Rect rect) const;
};
