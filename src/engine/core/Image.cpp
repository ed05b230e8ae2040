/*
 * Turns an image component into renderer calls: one quad with fill settings, or up to nine quads
 * when sliced. Sprite sizes come from one lookup shared by all images, and they decide the aspect
 * fit and how much of the sprite a sliced corner shows. When a size is unknown, painting still
 * goes ahead with the full rect or the plain corner share.
 */
#include "engine/core/Image.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/PaintList.h"
#include "engine/core/RectTransform.h"
#include "engine/io/Sprites.h"

namespace engine {
namespace {

std::optional<Vec2> FromAtlasIndex(std::string_view name) {
    const SpriteRef* found = Sprites::Get().TryFind(name);
    if (!found) return std::nullopt;
    return Vec2{static_cast<float>(found->width()), static_cast<float>(found->height())};
}

Image::SpriteSizeLookup& Lookup() {
    // Created on first use and starting with the atlas index; a replacement affects every image
    // from then on.
    static Image::SpriteSizeLookup lookup = FromAtlasIndex;
    return lookup;
}

}  // namespace

void Image::SetSpriteSizeLookup(SpriteSizeLookup lookup) { Lookup() = lookup ? std::move(lookup) : FromAtlasIndex; }

std::optional<Vec2> Image::SpriteSize() const {
    if (sprite.empty()) return std::nullopt;
    return Lookup()(sprite);
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (const auto native = SpriteSize(); native && transform()) transform()->SetSize(*native);
}

Rect Image::DrawRect(const Rect& full) const {
    if (!preserveAspect) return full;
    const auto native = SpriteSize();
    // Also keeps the divisions below away from zero sizes.
    if (!native || native->x <= 0 || native->y <= 0 || full.width <= 0 || full.height <= 0) return full;
    const float spriteAspect = native->x / native->y;
    Rect r = full;
    // A rect wider than the sprite loses width: a square sprite in 200 x 100 becomes 100 x 100,
    // moved right by 50. Otherwise height is cut the same way.
    if (full.width / full.height > spriteAspect) {
        r.width = full.height * spriteAspect;
        r.x += (full.width - r.width) / 2;
    } else {
        r.height = full.width / spriteAspect;
        r.y += (full.height - r.height) / 2;
    }
    return r;
}

void Image::Paint(Renderer& renderer, const PaintEntry& entry) const {
    ImageDraw draw;
    draw.sprite = sprite;
    draw.color = EffectiveColor(entry.alpha);
    // A zero corner takes the plain path, because PaintSliced divides by sliceCorner.
    if (sliced && sliceCorner > 0) {
        // Passes the entry's whole rect on, so preserveAspect has no effect on sliced images.
        PaintSliced(renderer, entry, draw);
        return;
    }
    draw.corners = ScreenCorners(entry.localToCanvas, DrawRect(entry.rect));
    draw.fillMethod = fillMethod;
    draw.fillAmount = fillAmount_;
    draw.fillOrigin = fillOrigin;
    draw.fillClockwise = fillClockwise;
    renderer.DrawImage(draw);
}

void Image::PaintSliced(Renderer& renderer, const PaintEntry& entry, ImageDraw draw) const {
    const Rect& r = entry.rect;
    // Corners never overlap: on a rect smaller than two corners they share it half and half.
    const float cx = std::min(sliceCorner, r.width / 2), cy = std::min(sliceCorner, r.height / 2);
    // The corner is square in the sprite's pixels too: on a wide sprite it is a smaller share of
    // its width than of its height.
    float shareX = sliceSpriteCorner, shareY = sliceSpriteCorner;
    if (const auto native = SpriteSize(); native && native->x > 0 && native->y > 0) {
        // For a 200 x 100 sprite and a share of 0.25, shareX is 0.125 and shareY 0.25, which is 25
        // pixels both ways.
        const float side = std::min(native->x, native->y);
        shareX = sliceSpriteCorner * side / native->x;
        shareY = sliceSpriteCorner * side / native->y;
    }
    // A corner cut short on the rect shows less of the sprite, so its scale stays the same: with
    // sliceCorner 20 on a rect 30 wide, cx is 15 and a share of 0.25 drops to 0.1875.
    const float sx = shareX * cx / sliceCorner, sy = shareY * cy / sliceCorner;
    const float xs[4] = {r.x, r.x + cx, r.x + r.width - cx, r.x + r.width};
    const float ys[4] = {r.y, r.y + cy, r.y + r.height - cy, r.y + r.height};
    const float us[4] = {0, sx, 1 - sx, 1};
    const float vs[4] = {0, sy, 1 - sy, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // Two corners that fill the rect leave a middle strip of no size, which is skipped.
            if (part.width <= 0 || part.height <= 0) continue;
            // Only corners and uv change per part; sprite and colour carry over from Paint.
            draw.corners = ScreenCorners(entry.localToCanvas, part);
            draw.uv = {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
            renderer.DrawImage(draw);
        }
    }
}

}  // namespace engine
