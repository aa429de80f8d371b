#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioLimiter.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// One playing source as the main thread saw it when it published.
struct MixVoice {
    std::uint64_t key = 0;        ///< the source's serial; voices are published in increasing key order
    std::uint32_t generation = 0; ///< moves on when the source restarts or seeks
    AudioClipPtr clip;
    float volume = 1; ///< 0 when muted
    float pitch = 1;
    bool loop = false;
    double position = 0; ///< seconds into the clip at publication
};

/// Renders the published voices into float stereo at 48 kHz. The main thread publishes the set of voices
/// once a frame; the audio thread (or a test, offline) mixes. Publishing and mixing never wait for each
/// other: the voice sets travel through a triple buffer with one atomic exchange per hand-over, and the
/// mixer keeps its own playback cursor per voice, taking the published position only when a voice is
/// new to it or its generation moved on. Mixing never allocates and never frees a clip.
///
/// Level: every voice is mixed at kHeadroom times its volume, and the sum passes a look-ahead limiter
/// (AudioLimiter.h) that holds it at or below kCeiling, so overlapping sounds never clip; the limiter
/// delays the sound by kLatencyFrames.
class AudioMixer {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kChannels = 2;
    /// The gain of every voice in the mix (-3 dB): one loud clip, or a clip over the music, passes the
    /// limiter untouched.
    static constexpr float kHeadroom = 0.7071f;
    /// The highest level the mix reaches (-1 dBFS).
    static constexpr float kCeiling = 0.8913f;
    /// Time constant of the mix's return to full gain after a loud moment.
    static constexpr float kReleaseSeconds = 0.1f;
    /// Frames by which the mix trails the voices' cursors (2 ms).
    static constexpr int kLatencyFrames = AudioLimiter::kLatency;
    /// Voices beyond this many in one publication are left out (the first ones by key are kept).
    static constexpr int kMaxVoices = 64;

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// Main thread: the voices to render from the next mixed block on, sorted by key (asserted), and
    /// whether anyone listens. Returns false when voices had to be left out.
    bool publish(std::span<const MixVoice> voices, bool listening);

    /// Audio thread, or offline: writes `frames` interleaved stereo frames (overwriting `out`) and advances
    /// every voice by them. A non-looping voice ends at its clip's end; a looping one wraps. While nobody
    /// listens the output is silence and the limiter starts afresh. One caller at a time.
    void mixInto(float* out, int frames);

private:
    struct Publication {
        std::vector<MixVoice> voices;
        bool listening = true;
    };
    struct Cursor {
        std::uint64_t key = 0;
        std::uint32_t generation = 0;
        double frame = 0; ///< position in clip frames
        float gain = 0;   ///< gain at the end of the last block, to ramp volume changes
        bool ended = false;
    };

    void takeLatest();
    void mixVoice(const MixVoice& voice, Cursor& cursor, float* out, int frames) const;

    static constexpr unsigned kFresh = 4; ///< set in middle_ when it holds an unread publication

    std::array<Publication, 3> slots_;
    std::atomic<unsigned> middle_{1};
    unsigned back_ = 0;  ///< main thread's slot
    unsigned front_ = 2; ///< mixing thread's slot
    // Mixing thread only: cursors_[i] follows slots_[front_].voices[i].
    std::vector<Cursor> cursors_;
    std::vector<Cursor> scratch_;
    AudioLimiter limiter_{kCeiling, kReleaseSeconds, kSampleRate};
};

} // namespace platform
