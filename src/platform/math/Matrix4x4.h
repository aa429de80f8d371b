#pragma once

// A 4x4 float matrix for transforms and projection. Storage is column-major: element (row r, col c)
// is m[c * 4 + r], so m[12], m[13], m[14] hold a transform's translation and the array can go to a
// graphics API as is. Matrices act on column vectors: M * v, and (A * B) * v == A * (B * v), so
// trs() = translate * rotate * scale scales first and translates last.
//
// A camera's view matrix is the inverse of its world trs(); perspective() then maps the camera's
// left-handed view space (looking along +z) to OpenGL clip space.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <cassert>

namespace platform {

struct Matrix4x4 {
    float m[16] = {1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

    /// The matrix that maps every vector to itself (also what a default Matrix4x4 is).
    static constexpr Matrix4x4 identity() { return {}; }
    /// Moves points by `offset`; directions are unchanged.
    static Matrix4x4 translate(Vector3 offset);
    /// Rotates by the unit quaternion q.
    static Matrix4x4 rotate(Quaternion q);
    /// Scales each axis by the matching component of `factors`.
    static Matrix4x4 scale(Vector3 factors);
    /// Scale, then rotate, then translate: the local-to-parent matrix of a transform.
    static Matrix4x4 trs(Vector3 position, Quaternion rotation, Vector3 scale);
    /// Left-handed view space (camera looks along +z) to OpenGL clip space: view z = zNear goes to NDC z -1,
    /// z = zFar to +1, the vertical field of view spans NDC y -1..1, +x and +y keep their sign, clip w = view z.
    /// Requires 0 < fovYDegrees < 180, aspect > 0 and 0 < zNear < zFar.
    static Matrix4x4 perspective(float fovYDegrees, float aspect, float zNear, float zFar);

    /// Element at row r, column c (both 0..3).
    constexpr float at(int r, int c) const {
        assert(r >= 0 && r < 4 && c >= 0 && c < 4);
        return m[c * 4 + r];
    }
    /// Writable element at row r, column c (both 0..3).
    constexpr float& at(int r, int c) {
        assert(r >= 0 && r < 4 && c >= 0 && c < 4);
        return m[c * 4 + r];
    }

    /// The general inverse. A singular matrix (determinant zero up to double rounding) gives identity and
    /// sets *invertible to false; otherwise *invertible is true. `invertible` may be null.
    Matrix4x4 inverse(bool* invertible = nullptr) const;
    /// Rows and columns swapped.
    Matrix4x4 transpose() const;
    /// The determinant, computed in double and rounded once.
    float determinant() const;

    /// Transforms a point with the full matrix and divides by the resulting w (projection matrices
    /// included); if w comes out 0 the undivided x, y, z are returned.
    Vector3 multiplyPoint(Vector3 point) const;
    /// Transforms a point by the upper 3x4 part (rotation, scale, translation), ignoring the bottom row.
    Vector3 multiplyPoint3x4(Vector3 point) const;
    /// Transforms a direction by the upper 3x3 part only: no translation.
    Vector3 multiplyVector(Vector3 direction) const;
};

/// Matrix product: (a * b) * v == a * (b * v).
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
/// The matrix applied to the column vector v.
Vector4 operator*(const Matrix4x4& a, Vector4 v);

/// True when every element differs by at most eps.
bool approxEqual(const Matrix4x4& a, const Matrix4x4& b, float eps = 1e-5f);

} // namespace platform
