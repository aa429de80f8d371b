#pragma once

// Four-lane float arithmetic for the soft-body passes, on the compiler's vector extensions (GCC and
// Clang): one SSE instruction per operation on x86-64's baseline, one NEON instruction on ARM. The
// auto-vectoriser misses these passes at -O2, so they say it outright. Four lanes, not eight: wider
// vectors are split on the baseline, and their comparisons fall back to scalar code there.
// Loads and stores are unaligned; arrays only need to be padded to whole blocks of four.

#include <cstdint>
#include <cstring>

namespace slime::detail::simd {

inline constexpr int kLanes = 4;
using F4 = float __attribute__((vector_size(16)));
using I4 = std::int32_t __attribute__((vector_size(16)));

[[gnu::always_inline]] inline F4 load(const float* p) {
    F4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

[[gnu::always_inline]] inline void store(float* p, F4 v) {
    std::memcpy(p, &v, sizeof v);
}

[[gnu::always_inline]] inline F4 splat(float x) {
    return F4{} + x;
}

[[gnu::always_inline]] inline I4 bits(F4 v) {
    return (I4)v;
} // same bits, read as integers
[[gnu::always_inline]] inline F4 floats(I4 v) {
    return (F4)v;
} // same bits, read as floats

/// a where the mask lane is set (all ones), else b.
[[gnu::always_inline]] inline F4 select(I4 mask, F4 a, F4 b) {
    return floats((mask & bits(a)) | (~mask & bits(b)));
}

/// v where the mask lane is set, else 0.
[[gnu::always_inline]] inline F4 keepIf(I4 mask, F4 v) {
    return floats(mask & bits(v));
}

[[gnu::always_inline]] inline F4 abs(F4 v) {
    return floats(bits(v) & 0x7fffffff);
}

[[gnu::always_inline]] inline F4 max(F4 a, F4 b) {
    return select(a > b, a, b);
}

/// 1 / sqrt(x) for x > 0 to about 5e-6 relative: the classic integer estimate and two Newton steps.
[[gnu::always_inline]] inline F4 reciprocalSqrt(F4 x) {
    F4 y = floats(0x5f375a86 - (bits(x) >> 1));
    const F4 half = x * 0.5f;
    y = y * (1.5f - half * y * y);
    y = y * (1.5f - half * y * y);
    return y;
}

/// The largest lane.
[[gnu::always_inline]] inline float maxLane(F4 v) {
    float m = v[0];
    for (int k = 1; k < kLanes; ++k) {
        m = v[k] > m ? v[k] : m;
    }
    return m;
}

} // namespace slime::detail::simd
