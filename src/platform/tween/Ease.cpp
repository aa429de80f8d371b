/*
 * Evaluates easing curves by table lookup: an enumerator's numeric value is the index of a row
 * holding its name and a plain function of the played fraction. The curve functions only ever
 * receive fractions strictly between 0 and 1, because the public entry point answers everything
 * outside that range itself. A compile-time check ties the row order to the enum, so a lookup
 * needs no search.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>

namespace platform {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;
// The usual overshoot of a back ease: the curve reaches about 10% past its end.
constexpr float kBackOvershoot = 1.70158f;

float linear(float t) {
    return t;
}
float inQuad(float t) {
    return t * t;
}
float outQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}
// Two half-size parabolas that meet at 0.5: t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 gives
// 1 - 0.5 * 0.5 / 2 = 0.875.
float inOutQuad(float t) {
    return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
}
float inSine(float t) {
    return 1 - std::cos(t * kHalfPi);
}
float outSine(float t) {
    return std::sin(t * kHalfPi);
}
float inOutSine(float t) {
    return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
}
float inCubic(float t) {
    return t * t * t;
}
float outCubic(float t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}
float inOutCubic(float t) {
    return t < 0.5f ? 4 * t * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) * (2 - 2 * t) / 2;
}
float outBack(float t) {
    const float u = t - 1;
    return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
}

struct EaseEntry {
    Ease ease;
    std::string_view name;
    float (*curve)(float);
};

constexpr EaseEntry kEases[] = {
    {Ease::Linear, "linear", linear},          {Ease::InQuad, "inQuad", inQuad},
    {Ease::OutQuad, "outQuad", outQuad},       {Ease::InOutQuad, "inOutQuad", inOutQuad},
    {Ease::InSine, "inSine", inSine},          {Ease::OutSine, "outSine", outSine},
    {Ease::InOutSine, "inOutSine", inOutSine}, {Ease::InCubic, "inCubic", inCubic},
    {Ease::OutCubic, "outCubic", outCubic},    {Ease::InOutCubic, "inOutCubic", inOutCubic},
    {Ease::OutBack, "outBack", outBack},
};

constexpr bool tableFollowsTheEnum() {
    for (std::size_t i = 0; i < std::size(kEases); ++i) {
        if (static_cast<std::size_t>(kEases[i].ease) != i) {
            return false;
        }
    }
    // An enumerator added after OutBack must take its place here, since the row count is checked
    // against the last curve named.
    return static_cast<std::size_t>(Ease::OutBack) + 1 == std::size(kEases);
}
static_assert(tableFollowsTheEnum(), "one entry per Ease, in enum order");

const EaseEntry& entry(Ease ease) {
    return kEases[static_cast<std::size_t>(ease)];
}

} // namespace

// A NaN fraction fails t > 0 and so gives 0 as well.
float evaluateEase(Ease ease, float t) {
    // Pinned ends: a tween's first and last writes are its exact start and end, whatever the curve's rounding.
    if (!(t > 0)) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    return entry(ease).curve(t);
}

std::string_view easeName(Ease ease) {
    return entry(ease).name;
}

} // namespace platform
