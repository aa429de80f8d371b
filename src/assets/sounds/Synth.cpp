/*
 * Prepares and finishes sound around the inline per-sample code: it fills wavetables, turns
 * frequencies into filter coefficients, mixes in bubbles and reworks whole buffers in place. The
 * finishing steps measure or cut the complete buffer, so they come after rendering. The loop
 * functions fold the samples past the loop's end into its start.
 */
#include "assets/sounds/Synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace slime::synth {

int samplesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

Wavetable::Wavetable(std::span<const float> harmonics) : table_((1u << kSizeBits) + 1) {
    const int size = 1 << kSizeBits;
    for (int i = 0; i < size; ++i) {
        double v = 0;
        for (size_t h = 0; h < harmonics.size(); ++h) {
            v += harmonics[h] * std::sin(2 * M_PI * static_cast<double>(h + 1) * i / size);
        }
        table_[static_cast<size_t>(i)] = static_cast<float>(v);
    }
    // Entry 1024 repeats entry 0, because at() reads i + 1 and i goes up to 1023.
    table_[static_cast<size_t>(size)] = table_[0];
}

namespace {
const float kFundamental[] = {1.0f};
const Wavetable kSine(kFundamental);
} // namespace

const Wavetable& sineTable() {
    return kSine;
}

void Filter::set(float hz, float q) {
    // The upper clamp stops the angle at 0.45 pi, short of pi / 2 where tan has its pole. The
    // filter's running state is kept, so retuning in mid-sound does not restart it.
    const float g = std::tan(kPi * std::clamp(hz, 10.0f, 0.45f * kRate) / kRate);
    k_ = 1 / q;
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

void Smooth::set(float hz) {
    a_ = 1 - std::exp(-2 * kPi * hz / kRate);
}

float noteHz(float midi) {
    return 440.0f * std::exp2((midi - 69) / 12);
}

void addBubble(std::vector<float>& out, float start, float hz, float level, float decay) {
    const int first = samplesFor(start);
    // A start past the end makes this negative, and the loop then adds nothing.
    const int length = std::min(samplesFor(decay * 7), static_cast<int>(out.size()) - first);
    Oscillator osc;
    for (int i = 0; i < length; ++i) {
        const float u = static_cast<float>(i) / kRate;
        // A bubble's pitch rises as it shrinks; a 2 ms attack keeps the start click-free.
        const float f = hz * (1 + 2.5f * u / (decay * 3));
        out[static_cast<size_t>(first + i)] += level * osc.next(f) * pluck(u, 0, 0.002f, decay);
    }
}

void level(std::vector<float>& samples, float rms, float maxPeak) {
    double sum = 0;
    float peak = 0;
    for (const float s : samples) {
        sum += static_cast<double>(s) * s;
        peak = std::max(peak, std::abs(s));
    }
    // Silent and empty buffers both stop here, before the divisions by peak and current.
    if (peak <= 0) {
        return;
    }
    const float current = static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    // The smaller gain wins: with rms 0.14 of 0.2 (0.7) and peak 0.85 of 1.7 (0.5), the result is
    // 0.5.
    const float gain = std::min(rms / current, maxPeak / peak);
    for (float& s : samples) {
        s *= gain;
    }
}

void fadeEnds(std::vector<float>& samples, float inSeconds, float outSeconds) {
    const int n = static_cast<int>(samples.size());
    // At least one sample is faded, so the divisor is not zero and the end sample becomes 0; an
    // empty buffer gives 0 and skips the loop.
    const int in = std::min(n, std::max(1, samplesFor(inSeconds)));
    const int out = std::min(n, std::max(1, samplesFor(outSeconds)));
    for (int i = 0; i < in; ++i) {
        samples[static_cast<size_t>(i)] *= static_cast<float>(i) / in;
    }
    for (int i = 0; i < out; ++i) {
        samples[static_cast<size_t>(n - 1 - i)] *= static_cast<float>(i) / out;
    }
}

void crossfadeLoop(std::vector<float>& samples, int loopSamples) {
    const int tail = static_cast<int>(samples.size()) - loopSamples;
    assert(tail > 0 && tail <= loopSamples && "render the loop with a tail to fold in");
    for (int i = 0; i < tail; ++i) {
        // At i = 0 the sample is wholly the one at loopSamples, which followed the loop's last
        // sample in the rendering, so the seam is continuous.
        const float w = static_cast<float>(i) / tail;
        samples[static_cast<size_t>(i)] = samples[static_cast<size_t>(i)] * std::sqrt(w) +
                                          samples[static_cast<size_t>(loopSamples + i)] * std::sqrt(1 - w);
    }
    samples.resize(static_cast<size_t>(loopSamples));
}

void wrapLoop(std::vector<float>& samples, int loopSamples) {
    const int tail = static_cast<int>(samples.size()) - loopSamples;
    assert(tail >= 0 && tail <= loopSamples);
    for (int i = 0; i < tail; ++i) {
        samples[static_cast<size_t>(i)] += samples[static_cast<size_t>(loopSamples + i)];
    }
    samples.resize(static_cast<size_t>(loopSamples));
}

} // namespace slime::synth
