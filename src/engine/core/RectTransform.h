#pragma once
// Where an object sits: a rectangle laid out inside its parent's rectangle by anchors, pivot,
// anchored position and size delta, then turned and scaled about its pivot.
//
// Conventions (those of the usual UI engines):
// - Local space of an object: UI units, origin at its pivot, y up. Its rectangle spans
//   -pivot * size .. (1 - pivot) * size.
// - anchorMin / anchorMax pick, as fractions of the parent's rectangle, the corners the rect is
//   stretched between; equal anchors give a fixed-size rect whose size is sizeDelta.
//   size = (anchorMax - anchorMin) * parentSize + sizeDelta.
// - anchoredPosition: the pivot's offset from the anchor reference point (the anchors' box
//   lerped by the pivot). localPosition is the pivot in the parent's local space, with z.
// - offsetMin / offsetMax: the rect's lower-left / upper-right corner relative to the
//   corresponding anchor; setting one keeps the other corner still.
// - A root's parent rectangle is the whole canvas, centred on the origin.
// - World space is the canvas space divided by 100: world = canvasLocal / 100.
// - Euler angles are degrees, applied z, then x, then y; a positive z turns counter-clockwise.
// Defaults: anchors and pivot at the centre (0.5, 0.5), size delta 100 x 100, scale 1.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Matrix.h"

namespace engine {

class RectTransform final : public Component {
public:
    [[nodiscard]] Vec2 anchorMin() const { return anchorMin_; }
    [[nodiscard]] Vec2 anchorMax() const { return anchorMax_; }
    [[nodiscard]] Vec2 pivot() const { return pivot_; }
    [[nodiscard]] Vec2 anchoredPosition() const { return anchoredPosition_; }
    [[nodiscard]] Vec2 sizeDelta() const { return sizeDelta_; }
    [[nodiscard]] Vec2 offsetMin() const;
    [[nodiscard]] Vec2 offsetMax() const;
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
    // Anchors (0,0)-(1,1) with no margin: fills the parent.
    void StretchToParent();
    void SetPivot(Vec2 v) { pivot_ = v; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Sets sizeDelta so that the rect gets this size under the current anchors.
    void SetSize(Vec2 size);

    // Local rectangle (relative to the pivot) and its size.
    [[nodiscard]] Rect rect() const;
    [[nodiscard]] Vec2 size() const;

    [[nodiscard]] Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    [[nodiscard]] Vec3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees) { localEuler_ = degrees; }
    [[nodiscard]] Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    // World position of the pivot.
    [[nodiscard]] Vec3 position() const;
    void SetPosition(Vec3 world);
    // World rotation as Euler degrees (the turns of every ancestor composed).
    [[nodiscard]] Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 worldDegrees);
    // The product of the scales down to this object.
    [[nodiscard]] Vec3 lossyScale() const;

    // Local point (UI units) to world and back. InverseTransformPoint returns nothing useful
    // (the origin) for an object scaled to zero.
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;
    // Corners of the rect in world space: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vec3, 4> GetWorldCorners() const;

    // Local space to the parent's local space (UI units).
    [[nodiscard]] Matrix4 localMatrix() const;
    // Local space to canvas space (UI units, origin at the canvas centre, y up).
    [[nodiscard]] Matrix4 localToCanvasMatrix() const;
    [[nodiscard]] Matrix4 localToWorldMatrix() const;

    // The parent's rect in the parent's local space (the canvas for a root).
    [[nodiscard]] Rect parentRect() const;
    // The same layout for a given parent rect, for walks that carry the parent's rect down.
    [[nodiscard]] Rect RectIn(const Rect& parent) const;
    [[nodiscard]] Matrix4 LocalMatrixIn(const Rect& parent) const;

private:
    [[nodiscard]] Vec2 AnchorReference(const Rect& parent) const;
    [[nodiscard]] RectTransform* parentTransform() const;
    [[nodiscard]] Matrix4 parentToCanvasMatrix() const;
    [[nodiscard]] Matrix4 worldRotation() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    float localZ_ = 0;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
};

// Canvas points (origin top left, y down, UI units) to world space and back.
[[nodiscard]] Vec3 ScreenToWorld(Vec2 screenPoint);
[[nodiscard]] Vec2 WorldToScreen(Vec3 world);
// The axis-aligned bounds of the rect on the canvas, in canvas points (origin top left, y down),
// rotation and scale included.
[[nodiscard]] Rect ScreenBounds(const RectTransform& rect);
// Canvas space (origin centre, y up) to canvas points and back.
[[nodiscard]] Vec2 CanvasToScreen(Vec3 canvasPoint);
[[nodiscard]] Vec2 ScreenToCanvas(Vec2 screenPoint);

}  // namespace engine
