/*
 * Draws pseudo-random numbers from two generators, one for game values and one for lookRange(), so
 * that draws from one do not shift the other's sequence. Random::seed() and the static reset
 * always seed both together. Results repeat for a given seed only if calls come in the same order,
 * as each draw advances its generator.
 */
#include "platform/core/Random.h"

#include "platform/core/StaticReset.h"

#include <cmath>
#include <utility>

namespace platform {
namespace {

// xoshiro128** seeded through splitmix64: small, fast and the same on every platform.
struct Generator {
    std::uint32_t s[4];

    void seed(std::uint64_t seed) {
        for (auto& word : s) {
            // Adding the constant before mixing gives each word a different input and keeps seed 0
            // from producing the all-zero state, which xoshiro can never leave.
            seed += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            word = static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
        }
    }

    // k must lie in 1..31, as a shift by 32 is undefined.
    static std::uint32_t rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    std::uint32_t next() {
        const std::uint32_t result = rotl(s[1] * 5, 7) * 9;
        // Saved before s[1] is changed below; the steps depend on this order.
        const std::uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 11);
        return result;
    }
};

// The looks' stream takes the game's seed with these bits flipped, so the two never run in step.
constexpr std::uint64_t kLookStream = 0x10c5f00dULL;

Generator& generator() {
    static Generator g = [] {
        Generator fresh{};
        fresh.seed(Random::kDefaultSeed);
        return fresh;
    }();
    return g;
}

Generator& lookGenerator() {
    static Generator g = [] {
        Generator fresh{};
        fresh.seed(Random::kDefaultSeed ^ kLookStream);
        return fresh;
    }();
    return g;
}

float unit(Generator& g) {
    // 24 random bits over 2^24 - 1 reach both 0 and 1, as an inclusive range should.
    return static_cast<float>(g.next() >> 8) / static_cast<float>((1u << 24) - 1);
}

} // namespace

PLATFORM_STATIC_RESET(Random_seed) {
    generator().seed(Random::kDefaultSeed);
    lookGenerator().seed(Random::kDefaultSeed ^ kLookStream);
}

void Random::seed(std::uint64_t seed) {
    generator().seed(seed);
    lookGenerator().seed(seed ^ kLookStream);
}

int Random::range(int minInclusive, int maxExclusive) {
    // An empty or reversed range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widening first avoids int overflow: from the lowest int to the highest, the span is
    // 4294967295.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-shift keeps the draw unbiased enough for games without a loop.
    const std::uint64_t draw = (static_cast<std::uint64_t>(generator().next()) * span) >> 32;
    // For range(0, 10), a raw draw of 0x80000000 gives 5 and the largest, 0xffffffff, gives 9, so
    // the upper bound is never reached.
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw));
}

float Random::value() {
    return unit(generator());
}

float Random::lookRange(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * unit(lookGenerator());
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Vector3 Random::onUnitSphere() {
    // A uniform height and a uniform angle spread points evenly over the sphere's surface; picking
    // two uniform angles would crowd the poles.
    const float z = range(-1.0f, 1.0f);
    const float angle = range(0.0f, 6.28318530718f);
    // The clamp keeps a rounding error from putting a negative number under the root.
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    // Volume grows with the cube of the radius, so the cube root evens out the density: a value of
    // 0.125 gives radius 0.5, which encloses one eighth of the ball.
    const float radius = std::cbrt(value());
    const Vector3 d = onUnitSphere();
    return {d.x * radius, d.y * radius, d.z * radius};
}

} // namespace platform
