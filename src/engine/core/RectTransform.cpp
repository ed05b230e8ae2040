/*
 * Computes rectangles, matrices and world positions from the stored anchors, pivot, offsets,
 * rotation and scale. Nothing is cached: each query asks the parent, which asks its own, up to a
 * root that lays itself out in the canvas, so a changed ancestor shows at the next call and the
 * cost grows with depth. Setters for derived values solve the layout formulas backwards and store
 * the result in the same few fields. They use the layout of the moment, so anchors, pivot and
 * parent should be set before them.
 */
#include "engine/core/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

const Matrix4& CanvasToWorld() {
    static const Matrix4 m = Matrix4::Scale(Vec3{1, 1, 1} / UnitsPerWorldUnit);
    return m;
}

}  // namespace

RectTransform* RectTransform::parentTransform() const {
    GameObject* parent = gameObject() ? gameObject()->parent() : nullptr;
    return parent ? parent->transform() : nullptr;
}

// Recurses through rect() until it reaches an object with no parent.
Rect RectTransform::parentRect() const {
    if (const RectTransform* parent = parentTransform()) return parent->rect();
    const Vec2 canvas = Scene::Get().canvasSize();
    return {-canvas.x / 2, -canvas.y / 2, canvas.x, canvas.y};
}

Rect RectTransform::RectIn(const Rect& parent) const {
    // On a parent 200 wide, anchors 0 and 1 with a size delta of -20 give a width of 180; with
    // equal anchors the first term is zero and the delta is the size. With pivot 0.5 the rectangle
    // then runs from -90 to 90.
    const Vec2 s = Mul(anchorMax_ - anchorMin_, {parent.width, parent.height}) + sizeDelta_;
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Matrix4 RectTransform::LocalMatrixIn(const Rect& parent) const {
    const Vec2 p = AnchorReference(parent) + anchoredPosition_;
    return Matrix4::TRS({p.x, p.y, localZ_}, localEuler_, localScale_);
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

Vec2 RectTransform::size() const {
    const Rect r = rect();
    return {r.width, r.height};
}

void RectTransform::SetSize(Vec2 target) {
    const Rect parent = parentRect();
    // RectIn solved for the size delta. The anchored position stays, so the rectangle grows or
    // shrinks about its pivot.
    sizeDelta_ = target - Mul(anchorMax_ - anchorMin_, {parent.width, parent.height});
}

// Pivot, rotation, scale and local z are kept, so a turned or scaled object need not cover its
// parent.
void RectTransform::StretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {0, 0};
    sizeDelta_ = {0, 0};
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vec2 origin{parent.x, parent.y};
    const Vec2 parentSize{parent.width, parent.height};
    const Vec2 boxMin = origin + Mul(anchorMin_, parentSize);
    const Vec2 boxMax = origin + Mul(anchorMax_, parentSize);
    // For a parent from -100 to 100, anchors 0.25 and 0.75 span -50 to 50, and pivot 0.5 puts the
    // reference at 0.
    return boxMin + Mul(boxMax - boxMin, pivot_);
}

// With position 10, size delta 40 and pivot 0.5 this is -10, and the upper offset is 30.
Vec2 RectTransform::offsetMin() const { return anchoredPosition_ - Mul(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition_ + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 shift = v - offsetMin();
    // Moving the lower corner up by the shift shrinks the size by as much, and the pivot takes the
    // (1 - pivot) part of it. From position 10, size 40 and pivot 0.5, setting 0 shifts by 10:
    // size 30, position 15, upper offset still 30.
    sizeDelta_ -= shift;
    anchoredPosition_ += Mul(shift, Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 shift = v - offsetMax();
    sizeDelta_ += shift;
    // The mirror case: the pivot moves by its own fraction of the growth, which leaves offsetMin
    // unchanged.
    anchoredPosition_ += Mul(shift, pivot_);
}

Vec3 RectTransform::localPosition() const {
    const Vec2 p = AnchorReference(parentRect()) + anchoredPosition_;
    return {p.x, p.y, localZ_};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    // Stored relative to the anchor reference, so a later change of anchors, pivot or parent size
    // moves the object again.
    anchoredPosition_ = p.xy() - AnchorReference(parentRect());
    localZ_ = p.z;
}

Matrix4 RectTransform::localMatrix() const { return LocalMatrixIn(parentRect()); }

Matrix4 RectTransform::parentToCanvasMatrix() const {
    const RectTransform* parent = parentTransform();
    return parent ? parent->localToCanvasMatrix() : Matrix4::Identity();
}

// The parent's matrix stands on the left because the local one has to act first.
Matrix4 RectTransform::localToCanvasMatrix() const { return parentToCanvasMatrix() * localMatrix(); }

Matrix4 RectTransform::localToWorldMatrix() const { return CanvasToWorld() * localToCanvasMatrix(); }

Vec3 RectTransform::position() const { return localToWorldMatrix().t; }

void RectTransform::SetPosition(Vec3 world) {
    // When an ancestor's scale is zero there is no way back from world space, and the object stays
    // where it was.
    const auto worldToParent = (CanvasToWorld() * parentToCanvasMatrix()).Inverse();
    if (worldToParent) SetLocalPosition(worldToParent->MultiplyPoint(world));
}

// Composes rotations without scales, so an unevenly scaled ancestor does not skew the angles read
// from it.
Matrix4 RectTransform::worldRotation() const {
    const RectTransform* parent = parentTransform();
    const Matrix4 own = Matrix4::Rotate(localEuler_);
    return parent ? parent->worldRotation() * own : own;
}

Vec3 RectTransform::eulerAngles() const { return worldRotation().EulerAngles(); }

void RectTransform::SetEulerAngles(Vec3 worldDegrees) {
    const RectTransform* parent = parentTransform();
    // A root keeps the angles exactly as given, while a child's pass through EulerAngles and come
    // back within [0, 360), possibly as a different triple for the same turn.
    if (!parent) {
        localEuler_ = worldDegrees;
        return;
    }
    // A product of rotations has determinant 1 up to rounding, so the inverse exists and can be
    // dereferenced. Since world = parent * local, the local turn is the parent's inverse times the
    // wanted one.
    const auto parentInverse = parent->worldRotation().Inverse();
    localEuler_ = (*parentInverse * Matrix4::Rotate(worldDegrees)).EulerAngles();
}

Vec3 RectTransform::lossyScale() const {
    const RectTransform* parent = parentTransform();
    if (!parent) return localScale_;
    // Multiplies axis by axis and ignores rotation: a child turned 90 degrees under a parent
    // scaled (2, 1, 1) still reports 2 on x, though its own y axis is the one stretched.
    const Vec3 p = parent->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vec3 RectTransform::TransformPoint(Vec3 local) const { return localToWorldMatrix().MultiplyPoint(local); }

Vec3 RectTransform::InverseTransformPoint(Vec3 world) const {
    const auto inverse = localToWorldMatrix().Inverse();
    return inverse ? inverse->MultiplyPoint(world) : Vec3{};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Matrix4 m = localToWorldMatrix();
    return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.y + r.height, 0}),
            m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}), m.MultiplyPoint({r.x + r.width, r.y, 0})};
}

Vec2 ScreenToCanvas(Vec2 screenPoint) {
    const Vec2 canvas = Scene::Get().canvasSize();
    // On an 800 x 600 canvas the top left (0, 0) becomes (-400, 300) and the bottom right (800,
    // 600) becomes (400, -300).
    return {screenPoint.x - canvas.x / 2, canvas.y / 2 - screenPoint.y};
}

Vec2 CanvasToScreen(Vec3 canvasPoint) {
    const Vec2 canvas = Scene::Get().canvasSize();
    // Drops z, so converting back with ScreenToCanvas recovers x and y alone.
    return {canvasPoint.x + canvas.x / 2, canvas.y / 2 - canvasPoint.y};
}

Vec3 ScreenToWorld(Vec2 screenPoint) { return Vec3(ScreenToCanvas(screenPoint)) / UnitsPerWorldUnit; }

Vec2 WorldToScreen(Vec3 world) { return CanvasToScreen(world * UnitsPerWorldUnit); }

Rect ScreenBounds(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Starts from a real corner, not from zero, which would stretch the bounds to the canvas's top
    // left.
    Vec2 min = WorldToScreen(corners[0]), max = min;
    for (const auto& corner : corners) {
        // Minimum and maximum are taken after the flip to y down, so width and height cannot come
        // out negative, even for turned or mirrored rectangles.
        const Vec2 point = WorldToScreen(corner);
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace engine
