/*
 * Finds the graphics under a point by carrying a ray into each entry's local space, where the test
 * is against an unrotated rectangle. It uses the same sorted entries as drawing, so what is hit
 * agrees with what is seen on top.
 */
#include "engine/core/Raycast.h"

#include <cmath>

#include "engine/core/Graphic.h"
#include "engine/core/PaintList.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Where the ray through the canvas point meets the entry's plane, in its local space.
std::optional<Vec3> HitOnPlane(const PaintEntry& entry, Vec2 canvasPoint) {
    const auto inverse = entry.localToCanvas.Inverse();
    if (!inverse) return std::nullopt;
    // The ray starts at the point on the canvas plane and runs along z; the direction is taken as
    // a vector, so the entry's translation does not bend it.
    const Vec3 origin = inverse->MultiplyPoint({canvasPoint.x, canvasPoint.y, 0});
    const Vec3 direction = inverse->MultiplyVector({0, 0, 1});
    if (std::fabs(direction.z) < 1e-6f) return std::nullopt;  // seen edge-on
    // Steps to where local z is 0: with origin.z = 6 and direction.z = 2 the factor is -3.
    return origin + direction * (-origin.z / direction.z);
}

bool Hittable(const PaintEntry& entry) {
    // Contains accepts points on the edge, so a rectangle of no size has to be refused here.
    return entry.graphic->raycastTarget && entry.blocksRaycasts && entry.rect.width > 0 && entry.rect.height > 0;
}

}  // namespace

void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    const auto& entries = Scene::Get().BuildPaintList().entries();
    const Vec2 canvasPoint = ScreenToCanvas(screenPoint);
    // Backwards through the paint order, so the results start with the graphic painted last.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!Hittable(*it)) continue;
        const auto local = HitOnPlane(*it, canvasPoint);
        if (!local || !it->rect.Contains(local->xy())) continue;
        const Vec3 world = it->localToCanvas.MultiplyPoint({local->x, local->y, 0}) / UnitsPerWorldUnit;
        results.push_back({it->gameObject, it->graphic, world, screenPoint, it->sortingOrder});
    }
}

std::vector<RaycastResult> RaycastAll(Vec2 screenPoint) {
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results;
}

}  // namespace engine
