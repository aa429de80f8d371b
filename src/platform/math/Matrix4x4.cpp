/*
 * Builds transform and projection matrices, combines and inverts them, and applies them to points
 * and directions. The builders start from a default identity matrix and overwrite only the
 * elements that differ, except trs(), which sets all sixteen; rotate() is trs() with no offset and
 * unit scale. inverse() and determinant() share minors(), which works in double, and inverse()
 * also weighs the determinant against hadamardBound() before dividing by it. Results are returned
 * as new values, so the operands stay unchanged.
 */
#include "platform/math/Matrix4x4.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The 2x2 minors of the top two rows (s) and bottom two rows (c); together they give the determinant
// and every cofactor. Products of two floats are exact in double, so a structurally singular matrix
// (a zero axis, two equal rows or columns) really comes out 0.
struct Minors {
    // Indexed [row][column], unlike the column-major float array it is copied from.
    double a[4][4];
    // Entries 0 to 5 take the column pairs 01, 02, 03, 12, 13 and 23; c uses the same numbering,
    // which the determinant and the cofactors rely on.
    double s[6];
    double c[6];
    double det;
};

Minors minors(const Matrix4x4& matrix) {
    Minors k{};
    for (int r = 0; r < 4; ++r) {
        for (int col = 0; col < 4; ++col) {
            // Widening happens before any multiplication; products taken in float would already be
            // rounded.
            k.a[r][col] = matrix.at(r, col);
        }
    }
    const auto& a = k.a;
    k.s[0] = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    k.s[1] = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    k.s[2] = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    k.s[3] = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    k.s[4] = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    k.s[5] = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    k.c[5] = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    k.c[4] = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    k.c[3] = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    k.c[2] = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    k.c[1] = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    k.c[0] = a[2][0] * a[3][1] - a[3][0] * a[2][1];
    // Each top minor meets the bottom minor of the two remaining columns, so the indices add up to
    // 5. For a diagonal of 2, 3, 4, 1, s[0] = 6 and c[5] = 4 give 24.
    k.det = k.s[0] * k.c[5] - k.s[1] * k.c[4] + k.s[2] * k.c[3] + k.s[3] * k.c[2] - k.s[4] * k.c[1] + k.s[5] * k.c[0];
    return k;
}

// Hadamard's bound: |det| never exceeds the product of the row lengths, nor that of the column
// lengths. Measured against the smaller one, a singular matrix's determinant is double rounding
// noise (~1e-16), while a regular float matrix, even one far from the origin or strongly
// non-uniformly scaled, stays many orders above the 1e-12 cut. Matrices that are singular only up
// to float rounding are not caught; they invert to large values.
double hadamardBound(const double (&a)[4][4]) {
    double rows = 1.0;
    double cols = 1.0;
    for (int i = 0; i < 4; ++i) {
        double row = 0.0;
        double col = 0.0;
        for (int j = 0; j < 4; ++j) {
            row += a[i][j] * a[i][j];
            col += a[j][i] * a[j][i];
        }
        rows *= std::sqrt(row);
        cols *= std::sqrt(col);
    }
    // An offset of (1000, 1000, 0) on an identity matrix gives about 1000000 by rows but only
    // about 1414 by columns, so the smaller product is the tighter measure for its determinant of
    // 1.
    return std::min(rows, cols);
}

} // namespace

Matrix4x4 Matrix4x4::translate(Vector3 offset) {
    Matrix4x4 result;
    result.m[12] = offset.x;
    result.m[13] = offset.y;
    result.m[14] = offset.z;
    return result;
}

Matrix4x4 Matrix4x4::rotate(Quaternion q) {
    return trs(Vector3::zero(), q, Vector3::one());
}

Matrix4x4 Matrix4x4::scale(Vector3 factors) {
    Matrix4x4 result;
    result.m[0] = factors.x;
    result.m[5] = factors.y;
    result.m[10] = factors.z;
    return result;
}

// Each of the first three columns is a rotated axis times its scale factor, which is why scaling
// acts before rotation. The rotation is not normalised here, and the formula needs a unit
// quaternion. A 90 degree turn about y has y = w = 0.7071, so m[0] is 0 and m[2] is -1: +x lands
// on -z.
Matrix4x4 Matrix4x4::trs(Vector3 position, Quaternion rotation, Vector3 scale) {
    const float x = rotation.x, y = rotation.y, z = rotation.z, w = rotation.w;
    const float xx = x * x, yy = y * y, zz = z * z;
    const float xy = x * y, xz = x * z, yz = y * z;
    const float wx = w * x, wy = w * y, wz = w * z;
    Matrix4x4 result;
    result.m[0] = (1.0f - 2.0f * (yy + zz)) * scale.x;
    result.m[1] = 2.0f * (xy + wz) * scale.x;
    result.m[2] = 2.0f * (xz - wy) * scale.x;
    result.m[3] = 0.0f;
    result.m[4] = 2.0f * (xy - wz) * scale.y;
    result.m[5] = (1.0f - 2.0f * (xx + zz)) * scale.y;
    result.m[6] = 2.0f * (yz + wx) * scale.y;
    result.m[7] = 0.0f;
    result.m[8] = 2.0f * (xz + wy) * scale.z;
    result.m[9] = 2.0f * (yz - wx) * scale.z;
    result.m[10] = (1.0f - 2.0f * (xx + yy)) * scale.z;
    result.m[11] = 0.0f;
    result.m[12] = position.x;
    result.m[13] = position.y;
    result.m[14] = position.z;
    result.m[15] = 1.0f;
    return result;
}

Matrix4x4 Matrix4x4::perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    assert(fovYDegrees > 0.0f && fovYDegrees < 180.0f);
    assert(aspect > 0.0f);
    assert(zNear > 0.0f && zFar > zNear);
    // This is the cotangent of half the vertical angle: 90 degrees gives 1, and an aspect of 2
    // then halves the x scale to 0.5.
    const double f = 1.0 / std::tan(double(fovYDegrees) * 0.5 * (3.14159265358979323846 / 180.0));
    const double depth = double(zFar) - zNear;
    Matrix4x4 result;
    result.at(0, 0) = static_cast<float>(f / aspect);
    result.at(1, 1) = static_cast<float>(f);
    // z_clip = A z + B with w = z, chosen so z_clip / z is -1 at zNear and +1 at zFar.
    result.at(2, 2) = static_cast<float>((double(zFar) + zNear) / depth);
    // With zNear 1 and zFar 3, A is 2 and B is -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3
    // = 1.
    result.at(2, 3) = static_cast<float>(-2.0 * zFar * zNear / depth);
    result.at(3, 2) = 1.0f;
    // Clears the 1 left from the identity; otherwise clip w would be view z plus 1.
    result.at(3, 3) = 0.0f;
    return result;
}

Matrix4x4 Matrix4x4::inverse(bool* invertible) const {
    const Minors k = minors(*this);
    // The cut is relative, so small scales survive: a uniform scale of 1e-5 has a determinant near
    // 1e-15, but its bound is just as small. The strict comparison also rejects a zero row or
    // column, where both sides are 0, and isfinite() rejects NaN and infinite determinants.
    const bool ok = std::isfinite(k.det) && std::fabs(k.det) > 1e-12 * hadamardBound(k.a);
    // Set before the early return so both outcomes report; without the flag, a caller cannot tell
    // the fallback identity from a real inverse.
    if (invertible != nullptr) {
        *invertible = ok;
    }
    if (!ok) {
        return identity();
    }
    const auto& a = k.a;
    const auto& s = k.s;
    const auto& c = k.c;
    // The cofactors, already transposed: the left two columns draw on the bottom minors c, the
    // right two on the top minors s. For the diagonal 2, 3, 4, 1, b[0][0] is 3 * 4 = 12, and 12 /
    // 24 gives 0.5.
    const double b[4][4] = {
        {a[1][1] * c[5] - a[1][2] * c[4] + a[1][3] * c[3], -a[0][1] * c[5] + a[0][2] * c[4] - a[0][3] * c[3],
         a[3][1] * s[5] - a[3][2] * s[4] + a[3][3] * s[3], -a[2][1] * s[5] + a[2][2] * s[4] - a[2][3] * s[3]},
        {-a[1][0] * c[5] + a[1][2] * c[2] - a[1][3] * c[1], a[0][0] * c[5] - a[0][2] * c[2] + a[0][3] * c[1],
         -a[3][0] * s[5] + a[3][2] * s[2] - a[3][3] * s[1], a[2][0] * s[5] - a[2][2] * s[2] + a[2][3] * s[1]},
        {a[1][0] * c[4] - a[1][1] * c[2] + a[1][3] * c[0], -a[0][0] * c[4] + a[0][1] * c[2] - a[0][3] * c[0],
         a[3][0] * s[4] - a[3][1] * s[2] + a[3][3] * s[0], -a[2][0] * s[4] + a[2][1] * s[2] - a[2][3] * s[0]},
        {-a[1][0] * c[3] + a[1][1] * c[1] - a[1][2] * c[0], a[0][0] * c[3] - a[0][1] * c[1] + a[0][2] * c[0],
         -a[3][0] * s[3] + a[3][1] * s[1] - a[3][2] * s[0], a[2][0] * s[3] - a[2][1] * s[1] + a[2][2] * s[0]},
    };
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r) {
        for (int col = 0; col < 4; ++col) {
            result.at(r, col) = static_cast<float>(b[r][col] / k.det);
        }
    }
    return result;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            result.at(r, c) = at(c, r);
        }
    }
    return result;
}

float Matrix4x4::determinant() const {
    return static_cast<float>(minors(*this).det);
}

Vector3 Matrix4x4::multiplyPoint(Vector3 point) const {
    const Vector4 v = *this * toVector4(point, 1.0f);
    // Only an exact zero skips the divide. Under perspective() w is view z, so a point behind the
    // camera has a negative w and its x and y change sign.
    if (v.w == 0.0f) {
        return v.xyz();
    }
    return v.xyz() / v.w;
}

// Matches multiplyPoint() when the bottom row is (0, 0, 0, 1), as trs() produces, and saves the
// divide.
Vector3 Matrix4x4::multiplyPoint3x4(Vector3 point) const {
    return {at(0, 0) * point.x + at(0, 1) * point.y + at(0, 2) * point.z + at(0, 3),
            at(1, 0) * point.x + at(1, 1) * point.y + at(1, 2) * point.z + at(1, 3),
            at(2, 0) * point.x + at(2, 1) * point.y + at(2, 2) * point.z + at(2, 3)};
}

// Equivalent to using w = 0. Scale still applies, so a unit direction may not come back with unit
// length.
Vector3 Matrix4x4::multiplyVector(Vector3 direction) const {
    return {at(0, 0) * direction.x + at(0, 1) * direction.y + at(0, 2) * direction.z,
            at(1, 0) * direction.x + at(1, 1) * direction.y + at(1, 2) * direction.z,
            at(2, 0) * direction.x + at(2, 1) * direction.y + at(2, 2) * direction.z};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            result.at(r, c) =
                a.at(r, 0) * b.at(0, c) + a.at(r, 1) * b.at(1, c) + a.at(r, 2) * b.at(2, c) + a.at(r, 3) * b.at(3, c);
        }
    }
    return result;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a.at(0, 0) * v.x + a.at(0, 1) * v.y + a.at(0, 2) * v.z + a.at(0, 3) * v.w,
            a.at(1, 0) * v.x + a.at(1, 1) * v.y + a.at(1, 2) * v.z + a.at(1, 3) * v.w,
            a.at(2, 0) * v.x + a.at(2, 1) * v.y + a.at(2, 2) * v.z + a.at(2, 3) * v.w,
            a.at(3, 0) * v.x + a.at(3, 1) * v.y + a.at(3, 2) * v.z + a.at(3, 3) * v.w};
}

bool approxEqual(const Matrix4x4& a, const Matrix4x4& b, float eps) {
    for (int i = 0; i < 16; ++i) {
        // Written as a negated <= so that a NaN difference counts as unequal; a plain > test would
        // let it pass.
        if (!(std::fabs(a.m[i] - b.m[i]) <= eps)) {
            return false;
        }
    }
    return true;
}

} // namespace platform
