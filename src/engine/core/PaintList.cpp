/*
 * Flattens the scene tree into a sorted list of graphics and paints them in that order. Each step
 * of the walk combines the state handed down by the parent with the object's own layout and
 * settings, then passes the result to the children by value, so siblings do not affect each other.
 * Entries hold plain pointers to graphics and objects, so they must not be used after those are
 * deleted.
 */
#include "engine/core/PaintList.h"

#include <algorithm>

#include "engine/core/Canvas.h"
#include "engine/core/CanvasGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Graphic.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"

namespace engine {

// Goes bottom-left, top-left, top-right, bottom-right as seen in local space with y up;
// CanvasToScreen does the flip to y down.
Corners ScreenCorners(const Matrix4& localToCanvas, const Rect& r) {
    auto at = [&](float x, float y) { return CanvasToScreen(localToCanvas.MultiplyPoint({x, y, 0})); };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

void PaintList::Build(const Scene& scene) {
    entries_.clear();
    walkIndex_ = 0;
    const Vec2 canvas = scene.canvasSize();
    const Inherited top{Matrix4::Identity(), {-canvas.x / 2, -canvas.y / 2, canvas.x, canvas.y}, 1, 0, true};
    for (int i = 0; i < scene.rootCount(); ++i) Walk(*scene.GetRoot(i), top);
    // Walk indices are unique within a build, so the order is fully determined although std::sort
    // is not stable.
    std::sort(entries_.begin(), entries_.end(), [](const PaintEntry& a, const PaintEntry& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.walkIndex < b.walkIndex;
    });
}

void PaintList::Walk(const GameObject& object, const Inherited& inherited) {
    // Leaves out the whole subtree, since the children are reached from here.
    if (!object.activeInHierarchy()) return;
    const RectTransform& rt = *object.transform();
    // RectIn gives this object's own rectangle, which the children then receive as their parent
    // rectangle.
    Inherited own{inherited.parentToCanvas * rt.LocalMatrixIn(inherited.parentRect), rt.RectIn(inherited.parentRect),
                  inherited.alpha, inherited.sortingOrder, inherited.blocksRaycasts};
    const int count = object.componentCount();
    // Settings are gathered in a pass of their own, so they reach graphics on the same object even
    // when those come earlier in the component list.
    for (int i = 0; i < count; ++i) {
        const Component* c = object.GetComponentAt(i);
        if (!c->enabled()) continue;
        // Replaces the inherited order instead of adding to it: an override of 5 below one of 10
        // sorts at 5.
        if (const auto* canvas = dynamic_cast<const Canvas*>(c); canvas && canvas->overrideSorting)
            own.sortingOrder = canvas->sortingOrder;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c)) {
            // Opacities multiply, so 0.5 inside 0.5 gives 0.25. Blocking, once off, cannot be
            // turned on again further down.
            own.alpha *= group->alpha;
            own.blocksRaycasts = own.blocksRaycasts && group->blocksRaycasts;
        }
    }
    for (int i = 0; i < count; ++i) {
        Component* c = object.GetComponentAt(i);
        auto* graphic = dynamic_cast<Graphic*>(c);
        if (!graphic || !c->enabled()) continue;
        entries_.push_back({graphic, const_cast<GameObject*>(&object), own.parentToCanvas, own.parentRect, own.alpha,
                            own.sortingOrder, walkIndex_++, own.blocksRaycasts});
    }
    // Children come after the object's own graphics and so paint over them at equal sorting order.
    for (int i = 0; i < object.childCount(); ++i) Walk(*object.GetChild(i), own);
}

void PaintList::Draw(Renderer& renderer) const {
    for (const PaintEntry& entry : entries_) entry.graphic->Paint(renderer, entry);
}

}  // namespace engine
