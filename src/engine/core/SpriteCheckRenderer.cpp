/*
 * Skips plain rectangles and invisible images, then looks up each sprite and logs every distinct
 * problem text once.
 */
#include "engine/core/SpriteCheckRenderer.h"

#include "engine/io/Log.h"
#include "engine/io/Sprites.h"

namespace engine {

void SpriteCheckRenderer::DrawImage(const ImageDraw& image) {
    if (image.sprite.empty() || image.color.a <= 0) return;
    std::string problem;
    if (Sprites::Get().FindDrawable(image.sprite, problem)) return;
    if (warned_.insert(problem).second) Log::Warn(problem);
}

}  // namespace engine
