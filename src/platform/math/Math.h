#pragma once

// The runtime's math: plain float value types (Vector2/3/4, Quaternion, Matrix4x4, Color, Ray,
// Bounds) and scalar helpers (Mathf). Include this header for all of them or the single headers for
// one. Everything is a copyable value in namespace platform with public fields, no allocation and no
// global state, so any thread may use it. Vectors, quaternions and colours are aggregates:
// Vector3{1, 2, 3}, Quaternion{} is identity, Color{1, 0, 0} has alpha 1.
//
// World space is left-handed: +x right, +y up, +z forward. A camera and an unrotated object look
// along +z. Vector3::cross uses the usual component formula, so cross(right, up) = forward.
//
// Rotations follow the left-hand rule: with the thumb along the axis, the fingers curl the positive
// way; seen from the tip of the axis looking back at the origin, a positive angle turns clockwise.
// Concretely, a positive x angle tips forward (0, 0, 1) down toward -y, a positive y angle turns
// forward toward +x, and a positive z angle turns +x toward +y.
//
// Euler angles are degrees, applied z first, then x, then y: Quaternion::euler(x, y, z) equals
// qy * qx * qz, and q * v means "rotate v by q", so (a * b) * v == a * (b * v). eulerAngles()
// returns each angle in [0, 360) with x in [0, 90] or [270, 360): it gives back the same rotation,
// not necessarily the numbers that built it (euler(120, 0, 0) reads back as (60, 180, 180)). At
// x = 90 or 270 y and z turn about the same axis; the reading then puts the whole turn in y.
//
// Matrix4x4 is column-major (element row r, column c at m[c * 4 + r]) and multiplies column
// vectors: trs(p, q, s) scales, then rotates, then translates. A camera's view matrix is
// trs(camPos, camRot, one).inverse(); perspective() maps that left-handed view space to OpenGL clip
// space (near plane to NDC z -1, far to +1, clip w = view z), keeping +x right and +y up.
//
// Screen coordinates are pixels with the origin at the bottom-left and y up.
//
// Tolerances: operator== is exact everywhere; approxEqual(a, b, eps) compares per component and, for
// quaternions, treats q and -q as the same rotation. Mathf::kEpsilon is the smallest positive float,
// not a tolerance. Degenerate inputs (zero vectors, zero axes, a singular matrix) give a documented
// neutral result rather than NaN.

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
