#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The less forgiving steps (angle extraction, half-vector and basis conversion) run in double so
// the float inputs are the only source of error.
struct QuatD {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;
};

QuatD mul(const QuatD& a, const QuatD& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quaternion toFloat(const QuatD& q) {
    const double length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length < 1e-12) {
        return Quaternion::identity();
    }
    return {static_cast<float>(q.x / length), static_cast<float>(q.y / length), static_cast<float>(q.z / length),
            static_cast<float>(q.w / length)};
}

constexpr double kDeg2RadD = 3.14159265358979323846 / 180.0;

QuatD axisTurn(double radians, double ax, double ay, double az) {
    const double s = std::sin(radians * 0.5);
    return {ax * s, ay * s, az * s, std::cos(radians * 0.5)};
}

// Wraps degrees into [0, 360). Results a hair below 360 are rounding noise around 0 and would print
// as 360 once in float, so they snap to 0.
float wrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    if (wrapped > 360.0 - 1e-4) {
        wrapped = 0.0;
    }
    return static_cast<float>(wrapped);
}

// Columns are the rotated x, y and z axes; they must be orthonormal.
QuatD fromBasis(const double (&r)[3], const double (&u)[3], const double (&f)[3]) {
    const double m00 = r[0], m01 = u[0], m02 = f[0];
    const double m10 = r[1], m11 = u[1], m12 = f[1];
    const double m20 = r[2], m21 = u[2], m22 = f[2];
    const double trace = m00 + m11 + m22;
    // Divide by the largest of the four candidates so nothing small ends up in the denominator.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        return {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25 * s};
    }
    if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        return {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    }
    if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        return {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    }
    const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    return {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
}

} // namespace

Quaternion Quaternion::euler(Vector3 degrees) {
    const QuatD qx = axisTurn(degrees.x * kDeg2RadD, 1.0, 0.0, 0.0);
    const QuatD qy = axisTurn(degrees.y * kDeg2RadD, 0.0, 1.0, 0.0);
    const QuatD qz = axisTurn(degrees.z * kDeg2RadD, 0.0, 0.0, 1.0);
    return toFloat(mul(mul(qy, qx), qz));
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    const double length = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (length < 1e-12) {
        return identity();
    }
    return toFloat(axisTurn(degrees * kDeg2RadD, axis.x / length, axis.y / length, axis.z / length));
}

Vector3 Quaternion::eulerAngles() const {
    const double len = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (len < 1e-12) {
        return {};
    }
    const double qx = x / len, qy = y / len, qz = z / len, qw = w / len;

    // R = Ry(b) Rx(a) Rz(c). Its third column (the rotated forward) is (sin b cos a, -sin a, cos b cos a),
    // its first column with c = 0 is (cos b, 0, -sin b).
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m20 = 2.0 * (qx * qz - qw * qy);

    const double cosA = std::hypot(m02, m22);
    const double a = std::atan2(-m12, cosA);
    // Looking straight up or down, forward says nothing about b: put the whole turn into b with c = 0.
    const double b = cosA > 1e-5 ? std::atan2(m02, m22) : std::atan2(-m20, m00);

    // Take c from what is left once a and b are undone, so any error in b is absorbed into c and the
    // three angles still rebuild this rotation.
    const QuatD rest = mul(mul(axisTurn(-a, 1.0, 0.0, 0.0), axisTurn(-b, 0.0, 1.0, 0.0)), QuatD{qx, qy, qz, qw});
    const double c = 2.0 * std::atan2(rest.z, rest.w);

    constexpr double kRad2DegD = 180.0 / 3.14159265358979323846;
    return {wrapDegrees(a * kRad2DegD), wrapDegrees(b * kRad2DegD), wrapDegrees(c * kRad2DegD)};
}

Quaternion Quaternion::inverse() const {
    const float lengthSquared = dot(*this, *this);
    if (lengthSquared == 0.0f) {
        return identity();
    }
    return {-x / lengthSquared, -y / lengthSquared, -z / lengthSquared, w / lengthSquared};
}

Quaternion Quaternion::normalized() const {
    const float length = std::sqrt(dot(*this, *this));
    if (length < 1e-6f) {
        return identity();
    }
    return {x / length, y / length, z / length, w / length};
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // The turn between them is conj(a) * b; scale does not matter to atan2, so a and b need not be unit.
    const Quaternion d = Quaternion{-a.x, -a.y, -a.z, a.w} * b;
    const float sinHalf = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return 2.0f * std::atan2(sinHalf, std::fabs(d.w)) * Mathf::kRad2Deg;
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    return slerpUnclamped(a, b, Mathf::clamp01(t));
}

Quaternion Quaternion::slerpUnclamped(Quaternion a, Quaternion b, float t) {
    double cosTheta = double(dot(a, b));
    double sign = 1.0;
    if (cosTheta < 0.0) {
        cosTheta = -cosTheta;
        sign = -1.0;
    }
    double wa = 1.0 - t;
    double wb = t;
    // Nearly equal rotations: sin(theta) underflows the weights, and the straight line is as good.
    if (cosTheta < 0.9995) {
        const double theta = std::acos(std::min(cosTheta, 1.0));
        const double sinTheta = std::sin(theta);
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    wb *= sign;
    return toFloat({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
    const double s = Mathf::clamp01(t);
    const double wb = dot(a, b) < 0.0f ? -s : s;
    const double wa = 1.0 - s;
    return toFloat({wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w});
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float total = angle(from, to);
    if (total == 0.0f) {
        return to;
    }
    return slerpUnclamped(from, to, std::min(1.0f, maxDegrees / total));
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    const double fl = std::sqrt(double(from.x) * from.x + double(from.y) * from.y + double(from.z) * from.z);
    const double tl = std::sqrt(double(to.x) * to.x + double(to.y) * to.y + double(to.z) * to.z);
    if (fl < 1e-12 || tl < 1e-12) {
        return identity();
    }
    const double f[3] = {from.x / fl, from.y / fl, from.z / fl};
    const double t[3] = {to.x / tl, to.y / tl, to.z / tl};
    const double d = f[0] * t[0] + f[1] * t[1] + f[2] * t[2];
    if (d < -1.0 + 1e-12) {
        // Opposite: every perpendicular axis works; cross with whichever world axis is least parallel.
        const bool useRight = std::fabs(f[0]) < 0.9;
        const double ax = useRight ? 0.0 : -f[2]; // f x right, or else f x up
        const double ay = useRight ? f[2] : 0.0;
        const double az = useRight ? -f[1] : f[0];
        return toFloat({ax, ay, az, 0.0});
    }
    // Half-angle form: (f x t, 1 + f.t) normalised is the turn by the angle between them about f x t.
    return toFloat({f[1] * t[2] - f[2] * t[1], f[2] * t[0] - f[0] * t[2], f[0] * t[1] - f[1] * t[0], 1.0 + d});
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    const double fl =
        std::sqrt(double(forward.x) * forward.x + double(forward.y) * forward.y + double(forward.z) * forward.z);
    if (fl < 1e-12) {
        return identity();
    }
    const double f[3] = {forward.x / fl, forward.y / fl, forward.z / fl};
    // right = up x forward: with up (0,1,0) and forward (0,0,1) that is (1,0,0), as the world expects.
    double r[3] = {up.y * f[2] - up.z * f[1], up.z * f[0] - up.x * f[2], up.x * f[1] - up.y * f[0]};
    const double rl = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    const double ul = std::sqrt(double(up.x) * up.x + double(up.y) * up.y + double(up.z) * up.z);
    if (rl <= 1e-6 * ul || ul < 1e-12) {
        return fromToRotation(Vector3::forward(), forward);
    }
    for (double& component : r) {
        component /= rl;
    }
    const double u[3] = {f[1] * r[2] - f[2] * r[1], f[2] * r[0] - f[0] * r[2], f[0] * r[1] - f[1] * r[0]};
    return toFloat(fromBasis(r, u, f));
}

} // namespace platform
