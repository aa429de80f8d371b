#pragma once

// Small clips for the audio tests: a steady tone whose level is known.

#include "platform/audio/AudioClip.h"

#include <cmath>
#include <string>
#include <vector>

namespace audio_test {

constexpr float kToneAmplitude = 0.5f;

/// A mono sine of `seconds` at `rate` Hz, amplitude kToneAmplitude.
inline platform::AudioClipPtr tone(std::string name, double seconds, int rate = 48000, float hz = 440) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate + 0.5));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = kToneAmplitude * static_cast<float>(std::sin(2 * M_PI * hz * static_cast<double>(i) / rate));
    }
    return platform::AudioClip::make(std::move(name), std::move(samples), 1, rate);
}

} // namespace audio_test
