#pragma once
// Hit testing against the paint list: every raycast-target graphic under a canvas point,
// front-most first. The point is taken as a ray straight into the screen, so rotated (also about
// x or y) and scaled rects are hit where they are seen. Inactive objects, disabled graphics,
// graphics under a CanvasGroup with blocksRaycasts off and rects of zero width or height are
// never hit; a rect seen exactly edge-on is not hit either.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    // Where the ray meets the graphic's plane, in world space.
    Vec3 worldPosition;
    Vec2 screenPosition;
    int sortingOrder = 0;
};

// screenPoint in canvas points (origin top left, y down, UI units).
[[nodiscard]] std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
// The same into a caller's buffer (cleared first), to avoid allocating per query.
void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results);

}  // namespace engine
