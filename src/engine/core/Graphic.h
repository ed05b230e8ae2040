#pragma once
// Base of everything the paint list draws and hit-tests: a colour with opacity and a flag that
// says whether it takes pointer hits. A graphic covers its object's rect.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Renderer.h"

namespace engine {

struct PaintEntry;

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Multiplied into color when drawn; buttons and toggles use it for their press tint so that
    // tweens of color and the tint do not fight.
    Color tint = Color::White();

    // Draws through the renderer at the entry's place and opacity.
    virtual void Paint(Renderer& renderer, const PaintEntry& entry) const = 0;

    // color * tint with the groups' opacity multiplied in.
    [[nodiscard]] Color EffectiveColor(float groupAlpha) const;
};

}  // namespace engine
