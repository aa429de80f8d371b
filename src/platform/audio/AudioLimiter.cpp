#include "platform/audio/AudioLimiter.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

AudioLimiter::AudioLimiter(float ceiling, float releaseSeconds, int sampleRate)
    : ceiling_(ceiling),
      release_(static_cast<float>(1 - std::exp(-1.0 / (static_cast<double>(releaseSeconds) * sampleRate)))) {
    assert(ceiling > 0 && ceiling <= 1 && releaseSeconds > 0 && sampleRate > 0);
    reset();
}

void AudioLimiter::reset() {
    delay_.fill(0);
    averaged_.fill(1);
    sum_ = kLookahead;
    holdFirst_ = 0;
    holdCount_ = 0;
    envelope_ = 1;
    gain_ = 1;
    frame_ = 0;
}

void AudioLimiter::process(float* stereo, int frames) {
    for (int f = 0; f < frames; ++f, ++frame_) {
        float* io = stereo + 2 * f;
        const float peak = std::max(std::abs(io[0]), std::abs(io[1]));
        const float need = peak > ceiling_ ? ceiling_ / peak : 1.0f;

        // Gains at or above the new one can never be the minimum again while it is held.
        while (holdCount_ > 0 && holdGain_[static_cast<size_t>((holdFirst_ + holdCount_ - 1) % kLookahead)] >= need) {
            --holdCount_;
        }
        if (holdCount_ > 0 && holdFrame_[static_cast<size_t>(holdFirst_)] <= frame_ - kLookahead) {
            holdFirst_ = (holdFirst_ + 1) % kLookahead;
            --holdCount_;
        }
        const auto back = static_cast<size_t>((holdFirst_ + holdCount_) % kLookahead);
        holdFrame_[back] = frame_;
        holdGain_[back] = need;
        ++holdCount_;
        const float held = holdGain_[static_cast<size_t>(holdFirst_)];

        envelope_ = held < envelope_ ? held : envelope_ + (held - envelope_) * release_;
        const auto slot = static_cast<size_t>(frame_ % kLookahead);
        sum_ += envelope_ - averaged_[slot];
        averaged_[slot] = envelope_;
        // The average cannot sit above the minimum it covers, but rounding may nudge it.
        gain_ = std::min(static_cast<float>(sum_ / kLookahead), 1.0f);

        // The delay line is as long as the average: the frame written kLookahead - 1 frames ago leaves now.
        const auto in = 2 * slot;
        const auto out = 2 * static_cast<size_t>((frame_ + 1) % kLookahead);
        delay_[in] = io[0];
        delay_[in + 1] = io[1];
        io[0] = delay_[out] * gain_;
        io[1] = delay_[out + 1] * gain_;
    }
}

} // namespace platform
