#pragma once

// Float lanes for the soft-body passes, on the compiler's vector extensions (GCC and Clang). A pass is
// written once as a template over the vector type and compiled twice: with four lanes for the
// baseline (one SSE2 or NEON instruction per operation) and, on x86-64, with eight lanes inside a
// function built for AVX2, chosen at run time when the processor has it (see kWideVectors). The
// auto-vectoriser misses these passes at -O2, so they say it outright. Loads and stores are unaligned;
// arrays only need to be padded to whole blocks of eight floats.
//
// Only the soft-body passes include this header.

#include <cstdint>
#include <cstring>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#if defined(__GNUC__) && !defined(__clang__)
// Eight-lane vectors pass by value between helpers that are always inlined into the AVX2 functions;
// the ABI note about passing them without AVX concerns calls that never happen.
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define SLIME_SOFTBODY_AVX2 1
#else
#define SLIME_SOFTBODY_AVX2 0
#endif

namespace slime::detail::simd {

using F4 = float __attribute__((vector_size(16)));
using F8 = float __attribute__((vector_size(32)));

/// Lanes of a float vector type.
template <class F>
inline constexpr int kLanesOf = static_cast<int>(sizeof(F) / sizeof(float));

/// The integer mask type that comparisons of F give.
template <class F>
using MaskOf = decltype(F{} > F{});

template <class F>
[[gnu::always_inline]] inline F load(const float* p) {
    F v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class F>
[[gnu::always_inline]] inline void store(float* p, F v) {
    std::memcpy(p, &v, sizeof v);
}

template <class F>
[[gnu::always_inline]] inline F splat(float x) {
    return F{} + x;
}

/// The same bits read as integers, and back.
template <class F>
[[gnu::always_inline]] inline MaskOf<F> bits(F v) {
    return (MaskOf<F>)v;
}
template <class F>
[[gnu::always_inline]] inline F floats(MaskOf<F> v) {
    return (F)v;
}

/// v where the mask lane is set (all ones), else 0.
template <class F>
[[gnu::always_inline]] inline F keepIf(MaskOf<F> mask, F v) {
    return floats<F>(mask & bits(v));
}

template <class F>
[[gnu::always_inline]] inline F abs(F v) {
    return floats<F>(bits(v) & 0x7fffffff);
}

template <class F>
[[gnu::always_inline]] inline F max(F a, F b) {
    return a > b ? a : b;
}

/// 1 / sqrt(x) for x > 0 to about 5e-6 relative: the classic integer estimate and two Newton steps.
template <class F>
[[gnu::always_inline]] inline F reciprocalSqrt(F x) {
    F y = floats<F>(0x5f375a86 - (bits(x) >> 1));
    const F half = x * 0.5f;
    y = y * (1.5f - half * y * y);
    y = y * (1.5f - half * y * y);
    return y;
}

/// The largest lane.
template <class F>
[[gnu::always_inline]] inline float maxLane(F v) {
    float m = v[0];
    for (int k = 1; k < kLanesOf<F>; ++k) {
        m = v[k] > m ? v[k] : m;
    }
    return m;
}

/// The scalar 1 / sqrt(x), the same estimate and steps as the vector one.
[[gnu::always_inline]] inline float reciprocalSqrt(float x) {
    std::int32_t i;
    std::memcpy(&i, &x, sizeof i);
    i = 0x5f375a86 - (i >> 1);
    float y;
    std::memcpy(&y, &i, sizeof y);
    const float half = 0.5f * x;
    y = y * (1.5f - half * y * y);
    y = y * (1.5f - half * y * y);
    return y;
}

/// While alive, subnormal floats read and made by SSE/AVX arithmetic count as zero (the flush-to-zero
/// and denormals-are-zero bits); the caller's setting comes back at the end of the scope. Subnormal
/// operands cost a hundred times a normal operation, and a soft body's tiny differences produce them.
/// Elsewhere than x86 it does nothing, and the passes' own floors keep their values normal.
class SubnormalsAsZero {
public:
#if defined(__SSE__)
    SubnormalsAsZero() : saved_(_mm_getcsr()) {
        _mm_setcsr(saved_ | 0x8040u);
    }
    ~SubnormalsAsZero() {
        _mm_setcsr(saved_);
    }

private:
    unsigned saved_;
#else
    SubnormalsAsZero() = default;
#endif
public:
    SubnormalsAsZero(const SubnormalsAsZero&) = delete;
    SubnormalsAsZero& operator=(const SubnormalsAsZero&) = delete;
};

/// True when the eight-lane AVX2 passes run: the processor has AVX2 and tests have not asked for the
/// baseline. Both give the same floats, lane for lane.
bool wideVectors();
/// Tests switch between the two builds of the passes with this.
void setWideVectors(bool wide);

} // namespace slime::detail::simd
