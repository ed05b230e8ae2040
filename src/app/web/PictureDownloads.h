#pragma once
// The pictures left out of the page's first download (the themes not in use): each is fetched
// from the site, at the same path as in the file system, the first time its atlas is required.
#include "engine/io/Sprites.h"

namespace app::web {

// Whether the atlas's picture is in the file system. When it is not, its download starts (once;
// a failed one is tried again after a pause) and the answer is no until it has arrived.
[[nodiscard]] bool PictureAtHand(const engine::AtlasInfo& atlas);

}  // namespace app::web
