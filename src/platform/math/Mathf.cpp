#include "platform/math/Mathf.h"

namespace platform {

float Mathf::roundHalfToEven(float value) {
    if (!std::isfinite(value)) {
        return value;
    }
    // Below 2^23 a float's fractional part is exact, so the 0.5 comparison sees true halves only.
    const float below = std::floor(value);
    const float fraction = value - below;
    float rounded = below;
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f)) {
        rounded = below + 1.0f;
    }
    // -0.4 and -0.5 land on zero; keep the sign as rounding in hardware would.
    return std::copysign(rounded, value);
}

int Mathf::toIntSaturated(float whole) {
    // Casting an out-of-range float to int is undefined, so clamp in float first. 2^31 is exact in float.
    constexpr float kLimit = 2147483648.0f;
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole >= kLimit) {
        return std::numeric_limits<int>::max();
    }
    if (whole < -kLimit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

} // namespace platform
