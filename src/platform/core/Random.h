#pragma once

// The game's random numbers: one process-wide generator, seedable (--seed) so that scenarios replay
// exactly. Integers are drawn from [a, b), floats from [a, b] as the game expects.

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
};

} // namespace platform
