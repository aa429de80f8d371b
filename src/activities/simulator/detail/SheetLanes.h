#pragma once

// Float lanes for the spring sheet's column passes, on the compiler's vector extensions (GCC and
// Clang). F4 is one SSE register on x86-64's baseline (one NEON register on ARM); F8 one AVX2 register
// and F16 one AVX-512 register, used only inside functions compiled for those and chosen at run time
// (SpringSheet::passWidth). The same source serves all three: the passes are templates on the lane
// type. Without fused multiply-add they give the same results bit for bit (each lane does the same
// IEEE operations).
//
// Loads and stores are unaligned and typed (a float vector aligned like a float), so the compiler
// knows a store into a float array leaves pointers and sizes alone. The sheet pads its columns to
// whole blocks of kMaxLanes.

#include <cstdint>

// The lane helpers are always inlined into the passes, so the ABI of passing AVX vectors between
// functions compiled with and without AVX never arises.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

namespace slime::detail::lanes {

inline constexpr int kMaxLanes = 16;

using F4 = float __attribute__((vector_size(16)));
using I4 = std::int32_t __attribute__((vector_size(16)));
using F8 = float __attribute__((vector_size(32)));
using I8 = std::int32_t __attribute__((vector_size(32)));
using F16 = float __attribute__((vector_size(64)));
using I16 = std::int32_t __attribute__((vector_size(64)));
using F16Unaligned = float __attribute__((vector_size(64), aligned(4)));
using F4Unaligned = float __attribute__((vector_size(16), aligned(4)));
using F8Unaligned = float __attribute__((vector_size(32), aligned(4)));

template <class V>
struct Traits;
template <>
struct Traits<F4> {
    using Mask = I4;
    using Unaligned = F4Unaligned;
    static constexpr int kLanes = 4;
};
template <>
struct Traits<F8> {
    using Mask = I8;
    using Unaligned = F8Unaligned;
    static constexpr int kLanes = 8;
};

template <>
struct Traits<F16> {
    using Mask = I16;
    using Unaligned = F16Unaligned;
    static constexpr int kLanes = 16;
};

template <class V>
[[gnu::always_inline]] inline V load(const float* p) {
    return *reinterpret_cast<const typename Traits<V>::Unaligned*>(p);
}

template <class V>
[[gnu::always_inline]] inline void store(float* p, V v) {
    *reinterpret_cast<typename Traits<V>::Unaligned*>(p) = v;
}

template <class V>
[[gnu::always_inline]] inline V splat(float x) {
    return V{} + x;
}

/// The same bits read as integers.
template <class V>
[[gnu::always_inline]] inline typename Traits<V>::Mask bits(V v) {
    return reinterpret_cast<typename Traits<V>::Mask>(v);
}

/// The same bits read as floats.
template <class V, class M>
[[gnu::always_inline]] inline V floats(M m) {
    return reinterpret_cast<V>(m);
}

/// v where the mask lane is set (all ones), else 0.
template <class V, class M>
[[gnu::always_inline]] inline V keepIf(M mask, V v) {
    return floats<V>(mask & bits(v));
}

/// a where the mask lane is set, else b.
template <class V, class M>
[[gnu::always_inline]] inline V select(M mask, V a, V b) {
    return floats<V>((mask & bits(a)) | (~mask & bits(b)));
}

/// |v| per lane.
template <class V>
[[gnu::always_inline]] inline V abs(V v) {
    return floats<V>(bits(v) & 0x7fffffff);
}

/// The sheet's reciprocal square root of z > 0: the integer estimate 0x5F375A86 - (bits >> 1) and one
/// Newton step, as the sheet's fast square root uses it (about 0.2 percent at worst).
template <class V>
[[gnu::always_inline]] inline V fastReciprocalSqrt(V z) {
    const V y = floats<V>(0x5F375A86 - (bits(z) >> 1));
    return y * (1.5f - 0.5f * z * y * y);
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

} // namespace slime::detail::lanes

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
