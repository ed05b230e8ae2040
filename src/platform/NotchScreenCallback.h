#pragma once
// The answer of the device's notch library: whether the screen has a cutout and where, in device
// pixels with y growing down from the top edge. The answer and the safe rectangle made from it
// stay for the rest of the process (the scene's Reset clears them for the next test).
#include "engine/core/Listeners.h"
#include "engine/core/Math.h"

// The four integer fields of the library's answer, in device pixels.
struct NotchScreen {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

class NotchScreenCallback {
public:
    // Kept as x = left edge, y = top edge, width = right - left, height = bottom - top.
    static engine::Rect Cutout;
    static bool HasNotch;

    engine::Listeners<engine::Rect> OnSafeAreaReady;

    // Called by the device side once it has measured the screen.
    void onResult(bool hasNotch, const NotchScreen& screen);

    // The safe rectangle on the current screen (see SafeAreaOn), in device pixels.
    [[nodiscard]] static engine::Rect SafeArea();
    // A cutout touching the top edge moves the safe area down past its bottom edge; one touching
    // the left edge moves it right past its right edge. Sizes round halves to the even neighbour.
    [[nodiscard]] static engine::Rect SafeAreaOn(engine::Vec2 screenPixels);
};
