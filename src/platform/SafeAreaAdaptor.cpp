/*
 * Passes rectangles from AnroidNotchScreen on to this object's own listeners.
 */
#include "platform/SafeAreaAdaptor.h"

#include "platform/AnroidNotchScreen.h"

engine::Rect SafeAreaAdaptor::SafeArea() { return AnroidNotchScreen::SafeArea(); }

void SafeAreaAdaptor::Awake() {
    // An answer given while Instance runs precedes this listener; SafeArea still reads it in
    // Start.
    AnroidNotchScreen::Instance()->OnSafeAreaUpdate.AddListener(
        [self = engine::Handle<SafeAreaAdaptor>(this)](engine::Rect rect) {
            if (const SafeAreaAdaptor* live = self.Get(); live && live->OnSafeAreaUpdate.size() > 0)
                live->OnSafeAreaUpdate.Invoke(rect);
        });
}
