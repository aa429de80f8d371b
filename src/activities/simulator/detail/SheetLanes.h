#pragma once

// Four-lane float arithmetic for the spring sheet's column passes, on the compiler's vector extensions
// (GCC and Clang): one SSE instruction per operation on x86-64's baseline, one NEON instruction on ARM.
// The auto-vectoriser leaves these loops scalar at -O2, so they say it outright. Loads and stores are
// unaligned; the sheet pads its columns to whole blocks of four.

#include <cstdint>

namespace slime::detail::lanes {

inline constexpr int kLanes = 4;
using F4 = float __attribute__((vector_size(16)));
using I4 = std::int32_t __attribute__((vector_size(16)));

// Loads and stores go through a float vector type aligned like a float: typed accesses, so the
// compiler knows a store into a float array leaves the sheet's pointers and sizes alone (a memcpy
// store may alias anything and made every loop reload them).
using F4Unaligned = float __attribute__((vector_size(16), aligned(4)));

[[gnu::always_inline]] inline F4 load(const float* p) {
    return *reinterpret_cast<const F4Unaligned*>(p);
}

[[gnu::always_inline]] inline void store(float* p, F4 v) {
    *reinterpret_cast<F4Unaligned*>(p) = v;
}

[[gnu::always_inline]] inline F4 splat(float x) {
    return F4{} + x;
}

/// The same bits read as integers.
[[gnu::always_inline]] inline I4 bits(F4 v) {
    return reinterpret_cast<I4>(v);
}

/// The same bits read as floats.
[[gnu::always_inline]] inline F4 floats(I4 v) {
    return reinterpret_cast<F4>(v);
}

/// v where the mask lane is set (all ones), else 0.
[[gnu::always_inline]] inline F4 keepIf(I4 mask, F4 v) {
    return floats(mask & bits(v));
}

/// a where the mask lane is set, else b.
[[gnu::always_inline]] inline F4 select(I4 mask, F4 a, F4 b) {
    return floats((mask & bits(a)) | (~mask & bits(b)));
}

/// |v| per lane.
[[gnu::always_inline]] inline F4 abs(F4 v) {
    return floats(bits(v) & 0x7fffffff);
}

/// The sheet's reciprocal square root of z > 0: the integer estimate 0x5F375A86 - (bits >> 1) and one
/// Newton step, as the sheet's fast square root uses it (about 0.2 percent at worst).
[[gnu::always_inline]] inline F4 fastReciprocalSqrt(F4 z) {
    const F4 y = floats(0x5F375A86 - (bits(z) >> 1));
    return y * (1.5f - 0.5f * z * y * y);
}

/// True in any lane.
[[gnu::always_inline]] inline bool any(I4 mask) {
    return (mask[0] | mask[1] | mask[2] | mask[3]) != 0;
}

} // namespace slime::detail::lanes
