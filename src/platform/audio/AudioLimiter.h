#pragma once

// The mixer's last stage: a look-ahead peak limiter on interleaved stereo. It holds the output at or
// below its ceiling without clipping a single sample, and leaves anything quieter untouched.
//
// How: the sound runs through a delay line of kLookahead - 1 frames. For every frame that enters, the
// gain it needs (ceiling / peak of its two sides, or 1) is held as the minimum over the next kLookahead
// frames, recovers exponentially with the release time once the hold lets go, and is averaged over
// kLookahead frames. The average turns every gain drop into a straight ramp of kLookahead frames that
// ends, at the latest, when the loud frame leaves the delay line; since every value averaged there is at
// or below what that frame needs, the frame never passes the ceiling. Rises follow the release curve.
// Nothing allocates; one AudioLimiter serves one stream (the audio thread's).

#include <array>
#include <cstdint>

namespace platform {

class AudioLimiter {
public:
    /// Frames of look-ahead: the length of every gain drop, at 48 kHz 2 ms.
    static constexpr int kLookahead = 96;
    /// Frames by which the output trails the input.
    static constexpr int kLatency = kLookahead - 1;

    /// `ceiling`: the highest output level (0..1]; `releaseSeconds`: the time constant with which the gain
    /// comes back once loud input has passed.
    AudioLimiter(float ceiling, float releaseSeconds, int sampleRate);

    /// Limits `frames` stereo frames in place; the output is the input of kLatency frames earlier.
    void process(float* stereo, int frames);
    /// Forgets the delayed sound and the gain: the next process starts from silence at gain 1.
    void reset();

    /// The gain applied to the last frame written.
    float gain() const { return gain_; }

private:
    float ceiling_;
    float release_; ///< share of the way back to the held gain covered per frame
    std::array<float, 2 * kLookahead> delay_{};
    std::array<float, kLookahead> averaged_{};
    double sum_ = kLookahead; ///< of averaged_
    // The minimum of the gains needed over the last kLookahead frames: a queue of (frame, gain) with
    // increasing gains, oldest first, in a ring of kLookahead entries.
    std::array<std::int64_t, kLookahead> holdFrame_{};
    std::array<float, kLookahead> holdGain_{};
    int holdFirst_ = 0;
    int holdCount_ = 0;
    float envelope_ = 1;
    float gain_ = 1;
    std::int64_t frame_ = 0;
};

} // namespace platform
