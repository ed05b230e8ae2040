#pragma once
// The screen as the platform reports it to the game: the safe area, the part of the canvas that no
// notch, rounded corner or home bar covers. A front end sets the insets (the desktop from
// --safe-area, the browser from CSS env(safe-area-inset-*)); the layout reads them. Insets are
// canvas units measured in from each edge; all zero means the whole canvas is safe.
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct SafeInsets {
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;

    friend bool operator==(const SafeInsets&, const SafeInsets&) = default;
};

class Screen {
public:
    [[nodiscard]] static const SafeInsets& safeArea();
    // Refuses (with the reason, keeping the old insets) an inset that is negative or not a
    // number, and insets that leave less than half the canvas either way.
    static std::optional<std::string> SetSafeArea(const SafeInsets& insets);
    // The safe part of the current canvas in canvas space: x from the left edge, y up from the
    // bottom edge.
    [[nodiscard]] static Rect SafeRect();
    // Bumped by every accepted change, so a panel can tell that it must lay itself out again.
    [[nodiscard]] static unsigned safeAreaVersion();
    // The screen in device pixels, what a cutout is measured in: the canvas size until a window
    // reports its own.
    [[nodiscard]] static Vec2 pixelSize();
    static void SetPixelSize(int width, int height);
    // Back to no insets and no reported pixel size (the scene's Reset calls this).
    static void Reset();
};

}  // namespace engine
