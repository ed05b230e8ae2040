#pragma once
// Affine 3D transforms for the rect transforms: translation, rotation from Euler degrees and
// scale, composed by multiplication. The interface is flat, so a point is projected onto the
// screen by dropping its z; rotations about x or y only foreshorten (a card flip).
//
// Euler angles are degrees applied about z first, then x, then y (R = Ry * Rx * Rz), the order a
// UI designer expects: a pure z angle is the on-screen turn.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct Matrix4 {
    // m[row][col] of the 3x3 linear part; t the translation.
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    [[nodiscard]] static Matrix4 Identity() { return {}; }
    [[nodiscard]] static Matrix4 Scale(Vec3 scale);
    [[nodiscard]] static Matrix4 Rotate(Vec3 eulerDegrees);
    // Moved by position after Rotate * Scale.
    [[nodiscard]] static Matrix4 TRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale);

    [[nodiscard]] Matrix4 operator*(const Matrix4& o) const;
    [[nodiscard]] Vec3 MultiplyPoint(Vec3 p) const;
    [[nodiscard]] Vec3 MultiplyVector(Vec3 v) const;
    // Nothing when the transform is singular (a zero scale).
    [[nodiscard]] std::optional<Matrix4> Inverse() const;
    // The Euler angles of the linear part, read as a pure rotation (scale ignored when uniform).
    [[nodiscard]] Vec3 EulerAngles() const;
    // Length of each column: the scale along each local axis.
    [[nodiscard]] Vec3 AxisScale() const;
};

// Brings an angle into [0, 360).
[[nodiscard]] float NormalizeAngle(float degrees);

}  // namespace engine
