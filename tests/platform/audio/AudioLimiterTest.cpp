/*
 * Feeds sines of known level through the limiter and checks the output samples together with the
 * gain after each frame. sine() makes the interleaved stereo input, limit() runs it through and
 * records the result, and the tests compare output with input shifted by the limiter's latency.
 * The limiter keeps sound and gain between calls, so a test makes its own one, and only the last
 * test uses one twice, with a reset between.
 */
#include "platform/audio/AudioLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using platform::AudioLimiter;

namespace {

constexpr int kRate = 48000;
constexpr float kCeiling = 0.8913f;
constexpr float kRelease = 0.1f;

// A stereo sine whose amplitude follows `level(frame)`, the two sides a little apart.
std::vector<float> sine(int frames, float (*level)(int)) {
    // Left and right alternate, so frame f lies at 2f and 2f + 1, and a delay of n frames is a
    // shift of 2n samples.
    std::vector<float> out(static_cast<size_t>(2 * frames));
    for (int f = 0; f < frames; ++f) {
        const double phase = 2 * M_PI * 440 * f / kRate;
        out[static_cast<size_t>(2 * f)] = level(f) * static_cast<float>(std::sin(phase));
        out[static_cast<size_t>(2 * f + 1)] = level(f) * static_cast<float>(std::sin(phase + 0.3));
    }
    return out;
}

// Runs the limiter in uneven blocks, as a device asks for them, and keeps the gain of every frame.
struct Limited {
    std::vector<float> out;
    std::vector<float> gains;
};
// The input is taken by value and overwritten in place; callers that compare against it pass a
// copy.
Limited limit(AudioLimiter& limiter, std::vector<float> in) {
    Limited run{std::move(in), {}};
    const int frames = static_cast<int>(run.out.size() / 2);
    // Block lengths go 1, 38, 75 and so on up to 704, then wrap to 704 % 700 + 37 = 41. The old
    // length moves `at` on before the next one is worked out.
    for (int at = 0, block = 1; at < frames; at += block, block = block % 700 + 37) {
        const int n = std::min(block, frames - at);
        for (int f = 0; f < n; ++f) {
            // One frame per call, so that gain() can be read after each of them.
            limiter.process(run.out.data() + 2 * (at + f), 1);
            run.gains.push_back(limiter.gain());
        }
    }
    return run;
}

TEST(AudioLimiter, SoundBelowTheCeilingPassesUnchangedOnlyDelayed) {
    AudioLimiter limiter(kCeiling, kRelease, kRate);
    const std::vector<float> in = sine(kRate / 2, [](int) { return 0.89f; });
    const Limited run = limit(limiter, in);
    for (size_t i = 0; i < in.size(); ++i) {
        // The first kLatency frames come out as zeros. The comparison is exact, so even a gain a
        // little below 1 would fail; the level 0.89 lies just under the ceiling of 0.8913.
        const float expected = i >= 2 * AudioLimiter::kLatency ? in[i - 2 * AudioLimiter::kLatency] : 0.0f;
        ASSERT_EQ(run.out[i], expected) << "sample " << i;
    }
}

// A quiet sine with a loud part, from one frame long to a fifth of a second.
TEST(AudioLimiter, LoudPartsNeverPassTheCeilingAndTheGainRampsAndComesBack) {
    struct Case {
        float loud;
        int loudFrames;
    };
    for (const Case c : {Case{0.9f, 9600}, Case{1.2f, 9600}, Case{3, 9600}, Case{3, 1}, Case{10, 40}, Case{100, 1},
                         Case{2, 2 * kRate}}) {
        SCOPED_TRACE(testing::Message() << c.loud << " for " << c.loudFrames << " frames");
        // sine() takes a plain function pointer, so the lambda can not capture. It can still read
        // a static, which is why the case is copied into one.
        static Case current;
        current = c;
        // At frame 4800 the sine has made 44 whole turns, so the one-frame case of 100 is about 0
        // on the left and 100 * sin(0.3) = 29.6 on the right.
        constexpr int kStart = kRate / 10;
        AudioLimiter limiter(kCeiling, kRelease, kRate);
        const int total = kStart + c.loudFrames + kRate;
        const std::vector<float> in =
            sine(total, [](int f) { return f >= kStart && f < kStart + current.loudFrames ? current.loud : 0.3f; });
        const Limited run = limit(limiter, in);

        float peak = 0;
        for (const float v : run.out) {
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_LE(peak, kCeiling * 1.00001f);
        // Keeps a limiter that only gives silence from passing the ceiling check.
        EXPECT_GT(peak, 0.3f * 0.99f);
        float steepest = 0;
        for (size_t f = 1; f < run.gains.size(); ++f) {
            steepest = std::max(steepest, std::abs(run.gains[f] - run.gains[f - 1]));
        }
        // At this slope the gain needs the whole lookahead to fall from 1 to 0.
        EXPECT_LE(steepest, 1.0f / AudioLimiter::kLookahead + 1e-6f) << "every change of gain is a ramp";

        // Half a second after the loud part has left the output, the quiet sine is back at its own level.
        const int back = kStart + c.loudFrames + AudioLimiter::kLatency + kRate / 2;
        EXPECT_GT(run.gains[static_cast<size_t>(back)], 0.99f);
        for (int f = back; f < total; ++f) {
            const size_t i = static_cast<size_t>(2 * f);
            // A gain of 0.99 on the quiet 0.3 is off by 0.003, which is the tolerance here.
            ASSERT_NEAR(run.out[i], in[i - 2 * AudioLimiter::kLatency], 0.01f * 0.3f) << "frame " << f;
        }
    }
}

TEST(AudioLimiter, ResetForgetsTheHeldSoundAndTheGain) {
    AudioLimiter limiter(kCeiling, kRelease, kRate);
    // Leaves the limiter with a lowered gain and loud frames still held. Without the reset those
    // frames would come out at the start of the next run.
    limit(limiter, sine(kRate / 10, [](int) { return 5.0f; }));
    limiter.reset();
    const Limited run = limit(limiter, sine(kRate / 10, [](int) { return 0.5f; }));
    EXPECT_EQ(run.gains.back(), 1.0f);
    for (int f = 0; f < AudioLimiter::kLatency; ++f) {
        EXPECT_EQ(run.out[static_cast<size_t>(2 * f)], 0.0f);
    }
}

} // namespace
