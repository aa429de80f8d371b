#pragma once

// Float lanes for the activities' vector passes (the soft body's, and the simulator's spring sheet), on
// the compiler's vector extensions (GCC and Clang). A pass is written once as a template over the
// vector type and compiled for each width: four lanes for the baseline (one SSE2 or NEON instruction
// per operation) and, on x86-64, eight lanes inside a function built for AVX2 or sixteen inside one
// built for AVX-512, chosen at run time. The auto-vectoriser misses these passes at -O2, so they say
// it outright. Without fused multiply-add every width gives the same floats, lane for lane.
//
// Loads and stores are unaligned and typed (a float vector aligned like a float), so the compiler
// knows a store into a float array leaves pointers and sizes alone; arrays only need to be padded to
// whole blocks of their pass's lanes.

#include <bit>
#include <cstdint>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#if defined(__GNUC__) && !defined(__clang__)
// Wide vectors pass by value between helpers that are always inlined into the AVX2 and AVX-512
// functions; the ABI note about passing them without AVX concerns calls that never happen.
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
using F16 = float __attribute__((vector_size(64)));
using I4 = std::int32_t __attribute__((vector_size(16)));
using I8 = std::int32_t __attribute__((vector_size(32)));
using I16 = std::int32_t __attribute__((vector_size(64)));

/// The vector type of F aligned like a float, for unaligned loads and stores.
template <class F>
struct Unaligned;
template <>
struct Unaligned<F4> {
    using type = float __attribute__((vector_size(16), aligned(4)));
};
template <>
struct Unaligned<F8> {
    using type = float __attribute__((vector_size(32), aligned(4)));
};
template <>
struct Unaligned<F16> {
    using type = float __attribute__((vector_size(64), aligned(4)));
};

/// Lanes of a float vector type.
template <class F>
inline constexpr int kLanesOf = static_cast<int>(sizeof(F) / sizeof(float));

/// The integer mask type that comparisons of F give.
template <class F>
using MaskOf = decltype(F{} > F{});

template <class F>
[[gnu::always_inline]] inline F load(const float* p) {
    return *reinterpret_cast<const typename Unaligned<F>::type*>(p);
}

template <class F>
[[gnu::always_inline]] inline void store(float* p, F v) {
    *reinterpret_cast<typename Unaligned<F>::type*>(p) = v;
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

/// a where the mask lane is set, else b.
template <class F>
[[gnu::always_inline]] inline F select(MaskOf<F> mask, F a, F b) {
    return floats<F>((mask & bits(a)) | (~mask & bits(b)));
}

/// True in any lane.
template <class M>
[[gnu::always_inline]] inline bool any(M mask) {
    std::int32_t all = 0;
    for (int k = 0; k < static_cast<int>(sizeof(M) / sizeof(std::int32_t)); ++k) {
        all |= mask[k];
    }
    return all != 0;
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

/// The spring sheet's 1 / sqrt(x) for x > 0: the same integer estimate and one Newton step, as the
/// sheet's fast square root uses it (about 0.2 percent at worst).
template <class F>
[[gnu::always_inline]] inline F fastReciprocalSqrt(F x) {
    const F y = floats<F>(0x5f375a86 - (bits(x) >> 1));
    return y * (1.5f - 0.5f * x * y * y);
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
    float y = std::bit_cast<float>(0x5f375a86 - (std::bit_cast<std::int32_t>(x) >> 1));
    const float half = 0.5f * x;
    y = y * (1.5f - half * y * y);
    y = y * (1.5f - half * y * y);
    return y;
}

/// While alive, subnormal floats read and made by vector and float arithmetic count as zero: on x86
/// the flush-to-zero and denormals-are-zero bits of MXCSR, on 64-bit ARM the flush-to-zero bit of
/// FPCR (which does both); the caller's setting comes back at the end of the scope. Subnormal operands
/// cost a hundred times a normal operation, and tiny differences produce them. Elsewhere it does
/// nothing, and the passes' own floors keep their values normal.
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
#elif defined(__aarch64__) && defined(__GNUC__)
    SubnormalsAsZero() {
        // The memory clobbers keep the passes' loads after the switch and their stores before the
        // switch back (register arithmetic alone could be moved across a plain asm).
        asm volatile("mrs %0, fpcr" : "=r"(saved_) : : "memory");
        asm volatile("msr fpcr, %0" : : "r"(saved_ | (std::uint64_t{1} << 24)) : "memory");
    }
    ~SubnormalsAsZero() {
        asm volatile("msr fpcr, %0" : : "r"(saved_) : "memory");
    }

private:
    std::uint64_t saved_;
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
