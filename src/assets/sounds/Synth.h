#pragma once

// The small synthesiser the game's sound clips are made with: a seeded noise source, table oscillators,
// filters, envelopes and the finishing steps (levelling, fades, seamless loops). Every clip is mono at
// kRate; the mixer resamples to the device. Nothing here reads the game's random numbers, so the clips
// are the same in every run whatever the game's seed.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace slime::synth {

/// The sample rate of every synthesised clip.
inline constexpr int kRate = 22050;
inline constexpr float kPi = 3.14159265358979f;

/// Whole samples in `seconds` at kRate.
int samplesFor(double seconds);

/// A seeded xorshift generator: the same seed gives the same sound.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    /// Uniform in [0, 1).
    float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
    /// Uniform in [-1, 1): white noise.
    float white() { return unit() * 2 - 1; }
    /// Uniform in [lo, hi).
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }

private:
    std::uint32_t state_;
};

// The hot helpers below are defined here so that every recipe inlines them: a clip is tens of
// thousands of samples and a function call per sample would be most of its cost.

/// One cycle of a waveform, read with linear interpolation; built from harmonic amplitudes (1 = fundamental).
class Wavetable {
public:
    explicit Wavetable(std::span<const float> harmonics);
    /// The waveform at a phase in which 2^32 is one cycle.
    float at(std::uint32_t phase) const {
        const std::uint32_t i = phase >> kFractionBits;
        const float frac = static_cast<float>(phase & kFractionMask) * (1.0f / (kFractionMask + 1.0f));
        return table_[i] + (table_[i + 1] - table_[i]) * frac;
    }

private:
    static constexpr int kSizeBits = 10;
    static constexpr int kFractionBits = 32 - kSizeBits;
    static constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;
    std::vector<float> table_;
};

/// Phase steps of a frequency: 2^32 per cycle, at kRate.
inline std::uint32_t phaseStep(float hz) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(static_cast<double>(hz) * (4294967296.0 / kRate)));
}
/// The shared pure sine table.
const Wavetable& sineTable();
/// sin(2 pi x) for x in cycles, from the table (for LFOs and windows, where std::sin would cost most of a clip).
inline float sine(double cycles) {
    return sineTable().at(static_cast<std::uint32_t>(static_cast<std::int64_t>(cycles * 4294967296.0)));
}
/// e^x within 2e-4 (relative) for x <= 80; 0 below -80. Envelopes call it for every sample.
inline float fastExp(float x) {
    if (x < -80) {
        return 0;
    }
    const float t = std::min(x, 80.0f) * 1.44269504f;
    int whole = static_cast<int>(t);
    if (static_cast<float>(whole) > t) {
        --whole;
    }
    const float f = t - static_cast<float>(whole);
    // 2^f on [0, 1) by its series in f ln 2.
    const float p = 1 + f * (0.69314718f + f * (0.24022651f + f * (0.05550411f + f * (0.00961813f + f * 0.00133336f))));
    return std::bit_cast<float>(static_cast<std::uint32_t>(whole + 127) << 23) * p;
}

/// A phase accumulator over a wavetable; the frequency may change every sample.
class Oscillator {
public:
    explicit Oscillator(const Wavetable& table = sineTable()) : table_(&table) {}
    float next(float hz) { return nextStep(phaseStep(hz)); }
    /// As next(), with the step of phaseStep(hz) worked out once for a steady pitch.
    float nextStep(std::uint32_t step) {
        const float v = table_->at(phase_);
        phase_ += step;
        return v;
    }

private:
    const Wavetable* table_;
    std::uint32_t phase_ = 0;
};

/// A state-variable filter (trapezoidal, stable at any setting): low-, band- and high-pass at once.
class Filter {
public:
    struct Out {
        float low, band, high;
    };
    Filter(float hz, float q) { set(hz, q); }
    /// Retunes; `hz` is kept below the Nyquist limit.
    void set(float hz, float q);
    Out process(float x) {
        const float v3 = x - s2_;
        const float v1 = a1_ * s1_ + a2_ * v3;
        const float v2 = s2_ + a2_ * s1_ + a3_ * v3;
        // Flushed by hand: a filter ringing out would otherwise end in denormals, a hundred times slower.
        s1_ = flush(2 * v1 - s1_);
        s2_ = flush(2 * v2 - s2_);
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    static float flush(float v) { return std::abs(v) < 1e-15f ? 0.0f : v; }

    float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    float s1_ = 0, s2_ = 0;
};

/// A one-pole low-pass, for smoothing and gentle tone shaping.
class Smooth {
public:
    explicit Smooth(float hz) { set(hz); }
    void set(float hz);
    float process(float x) { return z_ += a_ * (x - z_); }

private:
    float a_ = 1, z_ = 0;
};

/// 0 before `start`, rising linearly over `attack`, then decaying exponentially with time constant `decay`.
inline float pluck(float t, float start, float attack, float decay) {
    const float u = t - start;
    if (u < 0) {
        return 0;
    }
    // Reciprocals of the (mostly constant) arguments fold at compile time: no division per sample.
    return u < attack ? u * (1.0f / attack) : fastExp((attack - u) * (1.0f / decay));
}
/// A smooth bump: sin^2 over [start, start + length], 0 outside.
inline float bump(float t, float start, float length) {
    const float u = (t - start) * (1.0f / length);
    if (u <= 0 || u >= 1) {
        return 0;
    }
    const float s = sine(0.5 * u);
    return s * s;
}
/// Equal-tempered frequency of a MIDI note.
float noteHz(float midi);

/// Adds a bubble (a sine whose pitch rises as it dies away) at `start` seconds.
void addBubble(std::vector<float>& out, float start, float hz, float level, float decay = 0.03f);

/// Scales to `rms` but never past a peak of `maxPeak`.
void level(std::vector<float>& samples, float rms, float maxPeak = 0.95f);
/// Linear fades at both ends, so a clip starts and ends in silence.
void fadeEnds(std::vector<float>& samples, float inSeconds, float outSeconds);
/// Turns a rendering longer than `loopSamples` into a seamless loop of that length: what lies past the
/// end is cross-faded (equal power) into the start. Suits steady textures.
void crossfadeLoop(std::vector<float>& samples, int loopSamples);
/// Turns a rendering longer than `loopSamples` into a loop by adding what rings past the end onto the
/// start, as a bar played again after the last one would. Suits music.
void wrapLoop(std::vector<float>& samples, int loopSamples);

} // namespace slime::synth
