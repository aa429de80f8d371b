// The sound screen's four ambient loops sound like what they name, told apart by a few measures of the
// samples: how much the level swells over the loop (0.25 s windows, the 90th against the 10th
// percentile) and how many swells there are, the share of energy below 300 Hz (a roar, wind) and above
// 2 kHz (hiss, spray), and the ticks a second (drops, crackles: high-passed peaks five times their RMS).

#include "assets/sounds/GameClips.h"
#include "platform/audio/AudioClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace {

struct Measures {
    float swell = 0;
    int swells = 0;
    float low = 0;
    float high = 0;
    float ticksPerSecond = 0;
};

std::vector<float> lowPass(std::span<const float> s, float hz, int rate) {
    const float a = 1 - std::exp(-2 * 3.14159265f * hz / static_cast<float>(rate));
    std::vector<float> out(s.size());
    float z = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        out[i] = z += a * (s[i] - z);
    }
    return out;
}

Measures measure(const platform::AudioClip& clip) {
    const std::span<const float> s = clip.samples();
    const int rate = clip.sampleRate();
    const auto window = static_cast<std::size_t>(rate / 4);
    std::vector<float> level;
    for (std::size_t i = 0; i + window <= s.size(); i += window) {
        double e = 0;
        for (std::size_t j = 0; j < window; ++j) {
            e += s[i + j] * s[i + j];
        }
        level.push_back(static_cast<float>(std::sqrt(e / static_cast<double>(window))));
    }
    std::vector<float> sorted = level;
    std::sort(sorted.begin(), sorted.end());
    const float median = sorted[sorted.size() / 2];
    Measures m;
    m.swell = sorted[sorted.size() * 9 / 10] / sorted[sorted.size() / 10];
    // A swell begins where the level rises past 1.2 x the median after it was below 0.8 x.
    bool above = level.front() > median;
    for (const float l : level) {
        const bool now = l > 1.2f * median ? true : (l < 0.8f * median ? false : above);
        m.swells += now && !above;
        above = now;
    }
    const std::vector<float> under300 = lowPass(s, 300, rate);
    const std::vector<float> under2k = lowPass(s, 2000, rate);
    double total = 0, low = 0, high = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double h = s[i] - under2k[i];
        total += s[i] * s[i];
        low += under300[i] * under300[i];
        high += h * h;
    }
    m.low = static_cast<float>(low / total);
    m.high = static_cast<float>(high / total);
    const double highRms = std::sqrt(high / static_cast<double>(s.size()));
    int ticks = 0;
    std::ptrdiff_t last = -rate;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto at = static_cast<std::ptrdiff_t>(i);
        if (std::abs(s[i] - under2k[i]) > 5 * highRms && at - last > rate / 100) {
            ++ticks;
            last = at;
        }
    }
    m.ticksPerSecond = static_cast<float>(ticks) * static_cast<float>(rate) / static_cast<float>(s.size());
    return m;
}

struct Signature {
    const char* clip;
    float swellMin, swellMax;
    int swellsMin, swellsMax;
    float lowMin, lowMax;
    float highMin, highMax;
    float ticksMin;
};

TEST(AmbientLoops, EachLoopSoundsLikeWhatItNames) {
    slime::registerGameClips();
    const Signature signatures[] = {
        // Rain: a steady bright hiss full of drops.
        {"rain", 1.0f, 1.6f, 0, 2, 0.0f, 0.15f, 0.2f, 1.0f, 15},
        // Forest: wind that swells now and then, more low than bright, a few ticks.
        {"forest", 2.0f, 5.0f, 2, 8, 0.2f, 0.6f, 0.0f, 0.2f, 0},
        // Waves: surf that rises and falls away, four times a loop.
        {"waves", 5.0f, 100.0f, 3, 5, 0.0f, 1.0f, 0.0f, 1.0f, 0},
        // Fire: a steady low roar with crackles.
        {"fire", 1.0f, 2.0f, 0, 8, 0.7f, 1.0f, 0.0f, 0.05f, 5},
    };
    for (const Signature& sig : signatures) {
        SCOPED_TRACE(sig.clip);
        const platform::AudioClipPtr clip = platform::AudioClips::find(sig.clip);
        ASSERT_NE(clip, nullptr);
        const Measures m = measure(*clip);
        EXPECT_GE(m.swell, sig.swellMin);
        EXPECT_LE(m.swell, sig.swellMax);
        EXPECT_GE(m.swells, sig.swellsMin);
        EXPECT_LE(m.swells, sig.swellsMax);
        EXPECT_GE(m.low, sig.lowMin);
        EXPECT_LE(m.low, sig.lowMax);
        EXPECT_GE(m.high, sig.highMin);
        EXPECT_LE(m.high, sig.highMax);
        EXPECT_GE(m.ticksPerSecond, sig.ticksMin);
    }
}

} // namespace
