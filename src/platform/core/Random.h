#pragma once

// The game's random numbers: one process-wide generator, seedable (--seed) so that scenarios replay
// exactly. Integers are drawn from [a, b), floats from [a, b] as the game expects.
//
// Draws that only change how something looks (the stagger of an entry animation) come from a second
// stream, seeded with the first: a screen that gains an animated piece leaves every draw of the game's
// own stream (a gate's question, a hidden toy) as it was, and both replay exactly.

#include <cstdint>

#include "platform/math/Vector3.h"

namespace platform {

class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x5eed5eedULL;

    static void seed(std::uint64_t seed);
    /// Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    /// Uniform float in [minInclusive, maxInclusive] (either order).
    static float range(float minInclusive, float maxInclusive);
    /// Uniform float in [0, 1].
    static float value();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    /// Uniform float in [minInclusive, maxInclusive] from the looks' stream.
    static float lookRange(float minInclusive, float maxInclusive);
};

} // namespace platform
