/*
 * Fits the panel to the safe area, once in Start and again on each update relayed by
 * SafeAreaAdaptor.
 */
#include "platform/SafeArea.h"

#include "engine/core/GameObject.h"
#include "platform/AnroidNotchScreen.h"
#include "platform/SafeAreaAdaptor.h"

void SafeArea::Awake() {
    Panel = gameObject()->rect();
    SafeAreaAdaptor::Instance()->OnSafeAreaUpdate.AddListener([self = engine::Handle<SafeArea>(this)](engine::Rect r) {
        if (SafeArea* live = self.Get()) live->ApplySafeArea(r);
    });
}

void SafeArea::Start() { ApplySafeArea(AnroidNotchScreen::SafeArea()); }

void SafeArea::ApplySafeArea(engine::Rect r) {
    const engine::SafeInsets insets = AnroidNotchScreen::InsetsOf(r);
    // With anchors stretched over the parent, the offsets are plain insets; the upper corner's are
    // negative because they point inward.
    Panel->SetAnchors({0, 0}, {1, 1});
    Panel->SetOffsetMin({insets.left, insets.bottom});
    Panel->SetOffsetMax({-insets.right, -insets.top});
}
