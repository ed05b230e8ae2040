#pragma once
// A picture on its object's rect: an atlas sprite by name, or a plain rectangle of its colour
// when the name is empty. It can be cut back by a fill amount and keep the sprite's shape.
//
// A sliced image keeps its sprite's corners at a fixed size and stretches only the edges and the
// middle (a rounded panel, a pill button at any size): `sliceCorner` UI units of the rect show
// `sliceSpriteCorner` of the sprite's shorter side at each corner, a square of its pixels (of its
// width and height alike when the sprite's size is unknown). Fill amounts do not apply to sliced
// images.
//
// Sprite sizes (for SetNativeSize and preserveAspect) come from the baked atlas index (Sprites)
// unless a test installs its own lookup; for an unknown sprite both leave the rect as it is.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    using SpriteSizeLookup = std::function<std::optional<Vec2>(std::string_view sprite)>;

    std::string sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool sliced = false;
    float sliceCorner = 0;
    float sliceSpriteCorner = 0.25f;

    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Resizes the rect to the sprite's size in pixels (1 pixel = 1 UI unit).
    void SetNativeSize();
    // The sprite's size, if the lookup knows it.
    [[nodiscard]] std::optional<Vec2> SpriteSize() const;

    // An empty lookup restores the atlas index.
    static void SetSpriteSizeLookup(SpriteSizeLookup lookup);

    void Paint(Renderer& renderer, const PaintEntry& entry) const override;

private:
    // The local rect the picture covers: the whole rect, or with preserveAspect the largest
    // centred part with the sprite's shape.
    [[nodiscard]] Rect DrawRect(const Rect& full) const;
    void PaintSliced(Renderer& renderer, const PaintEntry& entry, ImageDraw draw) const;

    float fillAmount_ = 1;
};

}  // namespace engine
