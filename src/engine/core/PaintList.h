#pragma once
// The one list that decides both what is drawn on top and what a finger touches. Built by a
// depth-first walk of the active objects in sibling order; each enabled graphic becomes an entry
// keyed by (sorting order, walk index). Drawn forwards, hit-tested backwards.
//
// Sorting order comes from Canvas overrides (see Canvas.h); opacity and hit blocking from the
// CanvasGroups above the graphic. The buffer is kept between builds, so a steady scene builds
// without allocating.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Matrix.h"
#include "engine/core/Renderer.h"

namespace engine {

class GameObject;
class Graphic;
class Scene;

struct PaintEntry {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    // The graphic's local space (UI units, pivot origin) to canvas space (origin centre, y up).
    Matrix4 localToCanvas;
    Rect rect;
    float alpha = 1;
    int sortingOrder = 0;
    int walkIndex = 0;
    bool blocksRaycasts = true;
};

// Where a local rect of an entry lands on the canvas (canvas points), in the renderer's corner
// order.
[[nodiscard]] Corners ScreenCorners(const Matrix4& localToCanvas, const Rect& rect);

class PaintList {
public:
    void Build(const Scene& scene);
    void Draw(Renderer& renderer) const;
    [[nodiscard]] const std::vector<PaintEntry>& entries() const { return entries_; }

private:
    struct Inherited {
        Matrix4 parentToCanvas;
        Rect parentRect;
        float alpha;
        int sortingOrder;
        bool blocksRaycasts;
    };
    void Walk(const GameObject& object, const Inherited& inherited);

    std::vector<PaintEntry> entries_;
    int walkIndex_ = 0;
};

}  // namespace engine
