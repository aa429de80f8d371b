/*
 * Mixes the published voices into a stereo buffer. The main thread fills its own slot in publish()
 * and swaps it into the middle; mixInto() on the audio thread swaps the newest slot to the front,
 * matches its voices to the playback cursors, adds each voice into the output and runs the
 * limiter. Each side touches only the slot it owns, so the atomic middle_ is the only meeting
 * point. The cursors belong to the audio side and carry position and gain from block to block.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {
namespace {

struct Block {
    const float* samples;
    int frames; ///< clip frames
    int channels;
    bool loop;
    double step; ///< clip frames per output frame
    float gain;
    float gainStep; ///< ramps the gain to the new volume across the block, so volume tweens do not crackle
};

// Channels is the clip's channel count, or 0 for any count (folded to stereo by even and odd channels).
// Returns the clip position after the block; sets `ended` when a non-looping clip ran out.
template <int Channels>
double renderBlock(const Block& b, double position, float* out, int outFrames, bool& ended) {
    const float* s = b.samples;
    const int n = b.frames;
    const int channels = Channels > 0 ? Channels : b.channels;
    float gain = b.gain;
    for (int f = 0; f < outFrames; ++f) {
        if (position >= n) {
            if (!b.loop) {
                ended = true;
                return position;
            }
            // A step can be longer than the clip, so one subtraction might not be enough: position
            // 9.5 in a 4-frame clip wraps to 1.5.
            position = std::fmod(position, static_cast<double>(n));
        }
        const int i0 = static_cast<int>(position);
        const float frac = static_cast<float>(position - i0);
        int i1 = i0 + 1;
        if (i1 >= n) {
            // The last frame blends into frame 0 when looping, which keeps the seam smooth;
            // otherwise it blends with itself, so nothing is read past the end.
            i1 = b.loop ? 0 : i0;
        }
        // Stepping before use makes the last frame reach the new volume: 0 to 1 over 4 frames
        // gives 0.25, 0.5, 0.75, 1.
        gain += b.gainStep;
        const float* a = s + static_cast<ptrdiff_t>(i0) * channels;
        const float* z = s + static_cast<ptrdiff_t>(i1) * channels;
        if constexpr (Channels == 1) {
            const float v = (a[0] + (z[0] - a[0]) * frac) * gain;
            out[2 * f] += v;
            out[2 * f + 1] += v;
        } else if constexpr (Channels == 2) {
            out[2 * f] += (a[0] + (z[0] - a[0]) * frac) * gain;
            out[2 * f + 1] += (a[1] + (z[1] - a[1]) * frac) * gain;
        } else {
            float sides[2] = {0, 0};
            for (int c = 0; c < channels; ++c) {
                sides[c & 1] += a[c] + (z[c] - a[c]) * frac;
            }
            // Each side is averaged over its own channels: with 3 channels, 0 and 2 share the left
            // and 1 is the right.
            const int left = (channels + 1) / 2;
            const int right = channels / 2;
            out[2 * f] += sides[0] / static_cast<float>(left) * gain;
            out[2 * f + 1] += (right > 0 ? sides[1] / static_cast<float>(right) : sides[0]) * gain;
        }
        position += b.step;
    }
    return position;
}

} // namespace

// Capacity is reserved up front, and publish() never passes on more than kMaxVoices, so
// takeLatest() does not allocate on the audio thread.
AudioMixer::AudioMixer() {
    for (Publication& slot : slots_) {
        slot.voices.reserve(kMaxVoices);
    }
    cursors_.reserve(kMaxVoices);
    scratch_.reserve(kMaxVoices);
}

bool AudioMixer::publish(std::span<const MixVoice> voices, bool listening) {
    assert(std::is_sorted(voices.begin(), voices.end(),
                          [](const MixVoice& a, const MixVoice& b) { return a.key < b.key; }) &&
           "voices are published in key order");
    // Voices beyond the limit are dropped from the end, which means the highest keys; the return
    // value is then false.
    const size_t kept = std::min(voices.size(), static_cast<size_t>(kMaxVoices));
    Publication& slot = slots_[back_];
    // Copying into the main thread's own slot releases the clips it held here, never on the audio thread.
    slot.voices.assign(voices.begin(), voices.begin() + static_cast<ptrdiff_t>(kept));
    slot.listening = listening;
    // The release half makes the slot's contents visible to the mixer. The main thread gets back
    // whichever slot was in the middle, so a publication the mixer never took is simply
    // overwritten later. The mask removes the kFresh flag and leaves the slot index.
    back_ = middle_.exchange(back_ | kFresh, std::memory_order_acq_rel) & 3u;
    return kept == voices.size();
}

void AudioMixer::takeLatest() {
    // This load only tells whether there is news; the acquire in the exchange below is what makes
    // the slot's contents readable. Without news, the front slot and its cursors carry on.
    if ((middle_.load(std::memory_order_relaxed) & kFresh) == 0) {
        return;
    }
    front_ = middle_.exchange(front_, std::memory_order_acq_rel) & 3u;

    // Both lists are in key order: a merge pairs every voice with the cursor it had, if any.
    const std::vector<MixVoice>& voices = slots_[front_].voices;
    scratch_.clear();
    size_t j = 0;
    for (const MixVoice& voice : voices) {
        while (j < cursors_.size() && cursors_[j].key < voice.key) {
            ++j;
        }
        // The same generation keeps its cursor, including its ended flag, so a finished clip stays
        // silent until a restart or seek changes the generation.
        if (j < cursors_.size() && cursors_[j].key == voice.key && cursors_[j].generation == voice.generation) {
            scratch_.push_back(cursors_[j]);
        } else {
            // The published position is in seconds: 0.5 s of a 44100 Hz clip starts at frame
            // 22050.
            const double frame = voice.clip ? voice.position * voice.clip->sampleRate() : 0.0;
            scratch_.push_back({voice.key, voice.generation, frame, voice.volume, false});
        }
    }
    // From here cursors_[i] belongs to voices[i], which mixInto() relies on.
    cursors_.swap(scratch_);
}

void AudioMixer::mixInto(float* out, int frames) {
    assert(frames >= 0);
    takeLatest();
    // Voices add to the buffer, so it must start at zero; with nobody listening, this is the
    // silence that goes out.
    std::fill(out, out + static_cast<ptrdiff_t>(frames) * kChannels, 0.0f);
    const Publication& current = slots_[front_];
    for (size_t i = 0; i < current.voices.size(); ++i) {
        mixVoice(current.voices[i], cursors_[i], current.listening ? out : nullptr, frames);
    }
    if (current.listening) {
        limiter_.process(out, frames);
    } else {
        // Clears the delay line, so sound from before the switch-off is not heard when listening
        // resumes.
        limiter_.reset();
    }
}

void AudioMixer::mixVoice(const MixVoice& voice, Cursor& cursor, float* out, int frames) const {
    // The empty cases must leave here: a clip without frames would make the wrap divide by zero,
    // and a block without frames would do the same to the gain ramp.
    if (cursor.ended || voice.clip == nullptr || voice.clip->frames() == 0 || frames == 0) {
        return;
    }
    const AudioClip& clip = *voice.clip;
    // Clip frames per output frame: 44100 Hz at pitch 1 gives 0.91875, and pitch 2 doubles it.
    const double step = static_cast<double>(clip.sampleRate()) / kSampleRate * voice.pitch;
    const double clipFrames = clip.frames();
    if (out == nullptr) {
        // Nobody listens: the voice goes on unheard.
        cursor.frame += step * frames;
        if (cursor.frame >= clipFrames) {
            if (voice.loop) {
                cursor.frame = std::fmod(cursor.frame, clipFrames);
            } else {
                cursor.ended = true;
            }
        }
        // No ramp is needed while unheard; the next audible block ramps from this volume.
        cursor.gain = voice.volume;
        return;
    }
    const Block block{clip.samples().data(),
                      clip.frames(),
                      clip.channels(),
                      voice.loop,
                      step,
                      cursor.gain * kHeadroom,
                      (voice.volume - cursor.gain) * kHeadroom / static_cast<float>(frames)};
    // Mono and stereo get their own instantiations, so the channel count is fixed inside their
    // loops.
    switch (clip.channels()) {
    case 1:
        cursor.frame = renderBlock<1>(block, cursor.frame, out, frames, cursor.ended);
        break;
    case 2:
        cursor.frame = renderBlock<2>(block, cursor.frame, out, frames, cursor.ended);
        break;
    default:
        cursor.frame = renderBlock<0>(block, cursor.frame, out, frames, cursor.ended);
        break;
    }
    // Set exactly, so rounding in the ramp does not build up over blocks.
    cursor.gain = voice.volume;
}

} // namespace platform
