#pragma once

// Scalar helpers the rest of the math module and the game use: constants, clamping, interpolation,
// angle arithmetic in degrees and rounding. Everything is float and free of state.

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

struct Mathf {
    /// Pi as a float.
    static constexpr float kPi = 3.14159265358979323846f;
    /// Multiply degrees by this to get radians.
    static constexpr float kDeg2Rad = kPi / 180.0f;
    /// Multiply radians by this to get degrees.
    static constexpr float kRad2Deg = 180.0f / kPi;
    /// The smallest positive float (a subnormal), so `x > kEpsilon` means "x is positive"; it is no tolerance.
    static constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

    /// `value` limited to [min, max]; NaN stays NaN.
    static constexpr float clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    /// `value` limited to [min, max].
    static constexpr int clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    /// `value` limited to [0, 1].
    static constexpr float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

    /// a at t <= 0, b at t >= 1, straight in between.
    static constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    /// The same line as lerp, extended beyond a and b.
    static constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where `value` lies between a and b as a fraction in [0, 1]; 0 when a == b.
    static constexpr float inverseLerp(float a, float b, float value) {
        return a != b ? clamp01((value - a) / (b - a)) : 0.0f;
    }
    /// Moves `current` toward `target` by at most `maxDelta` without overshooting.
    static float moveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) {
            return target;
        }
        return current + sign(target - current) * maxDelta;
    }

    /// True when a and b differ by less than a millionth of the larger magnitude (or are both ~0).
    static bool approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
    }

    /// `t` wrapped into [0, length) for any sign of t (float rounding may give length itself); length > 0.
    static float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }
    /// `t` bouncing between 0 and length: 0 at t = 0, length at t = length, 0 again at 2 * length.
    static float pingPong(float t, float length) { return length - std::fabs(repeat(t, length * 2.0f) - length); }
    /// The shortest signed turn in degrees from `current` to `target`, in [-180, 180].
    static float deltaAngle(float current, float target) {
        float delta = repeat(target - current, 360.0f);
        if (delta > 180.0f) {
            delta -= 360.0f;
        }
        return delta;
    }
    /// Interpolates from `from` to `to` (not an edge test): t clamped to [0, 1] and eased in and out (3t^2 - 2t^3).
    static constexpr float smoothStep(float from, float to, float t) {
        const float s = clamp01(t);
        const float eased = s * s * (3.0f - 2.0f * s);
        return from + (to - from) * eased;
    }
    /// 1 for zero and positive values (including +0 and -0), -1 for negative ones.
    static constexpr float sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

    /// Nearest integer with exact halves going to the even neighbour (0.5 -> 0, 1.5 -> 2, -0.5 -> -0).
    static float roundHalfToEven(float value);
    /// roundHalfToEven as an int, saturated to the int range; NaN gives 0.
    static int roundToInt(float value) { return toIntSaturated(roundHalfToEven(value)); }
    /// Largest int not above value, saturated to the int range; NaN gives 0.
    static int floorToInt(float value) { return toIntSaturated(std::floor(value)); }
    /// Smallest int not below value, saturated to the int range; NaN gives 0.
    static int ceilToInt(float value) { return toIntSaturated(std::ceil(value)); }

private:
    static int toIntSaturated(float whole);
};

} // namespace platform
