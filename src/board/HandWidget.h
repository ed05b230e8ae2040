#pragma once
// The pointing hand of the hint: it taps at a place five times (its looping tap animation raises
// "down" and "end" events through the relay on its object) with a click at each tap, then hides.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class HandWidget : public engine::Component {
public:
    static constexpr int Taps = 5;

    // Completed loops of the tap animation.
    int loopCount = 0;

    void Show(engine::Vec3 target);
    void Hide();
    void HandClick(const std::string& evt);
};
