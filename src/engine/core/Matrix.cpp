/*
 * Builds, combines, inverts and takes apart affine transforms made of a 3x3 linear part and a
 * translation. Points are treated as columns, so in A * B the transform B acts first, and a
 * child's matrix belongs to the right of its parent's. Builders start from the identity and
 * overwrite the entries they need. Reading angles back first divides out the length of each
 * column, which undoes the scaling that TRS applies.
 */
#include "engine/core/Matrix.h"

#include <cmath>

namespace engine {

Matrix4 Matrix4::Scale(Vec3 scale) {
    Matrix4 r;
    r.m[0][0] = scale.x;
    r.m[1][1] = scale.y;
    r.m[2][2] = scale.z;
    return r;
}

Matrix4 Matrix4::Rotate(Vec3 eulerDegrees) {
    const float cx = std::cos(eulerDegrees.x * Deg2Rad), sx = std::sin(eulerDegrees.x * Deg2Rad);
    const float cy = std::cos(eulerDegrees.y * Deg2Rad), sy = std::sin(eulerDegrees.y * Deg2Rad);
    const float cz = std::cos(eulerDegrees.z * Deg2Rad), sz = std::sin(eulerDegrees.z * Deg2Rad);
    // Ry * Rx * Rz written out.
    Matrix4 r;
    // With x and y at zero this reduces to the plain turn in the plane: z = 90 sends (1, 0) to (0,
    // 1), counter-clockwise with y up.
    r.m[0][0] = cy * cz + sy * sx * sz;
    r.m[0][1] = -cy * sz + sy * sx * cz;
    r.m[0][2] = sy * cx;
    r.m[1][0] = cx * sz;
    r.m[1][1] = cx * cz;
    r.m[1][2] = -sx;
    r.m[2][0] = -sy * cz + cy * sx * sz;
    r.m[2][1] = sy * sz + cy * sx * cz;
    r.m[2][2] = cy * cx;
    return r;
}

Matrix4 Matrix4::TRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    Matrix4 r = Rotate(eulerDegrees);
    const float s[3] = {scale.x, scale.y, scale.z};
    // Scaling columns, not rows, gives Rotate * Scale, so the scale acts along the object's own
    // axes before the turn.
    for (auto& row : r.m)
        for (int c = 0; c < 3; ++c) row[c] *= s[c];
    r.t = position;
    return r;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    // A * B sends p to A(Bp + B.t), so the new translation is B's translation carried through A as
    // a point.
    r.t = MultiplyPoint(o.t);
    return r;
}

// Leaves the translation out, as suits directions and offsets.
Vec3 Matrix4::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Matrix4::MultiplyPoint(Vec3 p) const { return MultiplyVector(p) + t; }

std::optional<Matrix4> Matrix4::Inverse() const {
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    // The determinant of a TRS matrix is the product of its three scales, so a zero on one axis, z
    // included, is enough to have no inverse.
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float k = 1.0f / det;
    Matrix4 r;
    // Cofactors, transposed and divided by the determinant; note the swapped indices in the
    // off-diagonal entries.
    r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * k;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * k;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * k;
    r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * k;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * k;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * k;
    r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * k;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * k;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * k;
    // Undoing q = Mp + t gives p = M⁻¹q - M⁻¹t, so the inverted linear part must be complete
    // before this line.
    r.t = r.MultiplyVector(t) * -1.0f;
    return r;
}

// Lengths carry no sign: a mirrored axis with scale -1 reads as 1.
Vec3 Matrix4::AxisScale() const {
    auto column = [this](int c) { return Vec3{m[0][c], m[1][c], m[2][c]}.Length(); };
    return {column(0), column(1), column(2)};
}

Vec3 Matrix4::EulerAngles() const {
    const Vec3 s = AxisScale();
    // A column scaled to zero reads as 0 instead of dividing by zero.
    auto at = [&](int r, int c) {
        const float sc = c == 0 ? s.x : c == 1 ? s.y : s.z;
        return sc > 0 ? m[r][c] / sc : 0.0f;
    };
    // Rounding can push the value just past 1, where asin would return NaN.
    const float sinX = std::fmax(-1.0f, std::fmin(1.0f, -at(1, 2)));
    const float x = std::asin(sinX);
    float y, z;
    // Both ratios share the factor cos x, which cancels inside atan2 but vanishes as x nears 90 or
    // -90 degrees.
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {  // looking straight along x: only y + z or y - z is defined; put it all in y
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    return {NormalizeAngle(x * Rad2Deg), NormalizeAngle(y * Rad2Deg), NormalizeAngle(z * Rad2Deg)};
}

float NormalizeAngle(float degrees) {
    // fmod keeps the sign of its input: 725 becomes 5, but -90 stays -90 and needs the extra turn
    // to reach 270.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // Rounding leaves -0.00001 for a zero angle; call that 0, not 359.99999.
    if (a >= 360.0f - 1e-4f) a = 0;
    return a;
}

}  // namespace engine
