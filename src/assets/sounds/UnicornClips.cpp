/*
 * Synthesises the unicorn sounds and hands them to the audio clip store. Each animal sound
 * describes its pitch, loudness and breath as a function of time, and voice() calls that function
 * once per sample to drive one oscillator and three filters. The raw result is then levelled and
 * faded at its ends. The cheer reuses a finished whinny and mixes it under a chime. All the
 * rendering happens inside the registering call.
 */
#include "assets/sounds/ClipGroups.h"
#include "assets/sounds/Synth.h"

#include "platform/audio/AudioClips.h"

#include <cmath>
#include <functional>

namespace slime::sounds {
// A namespace of its own per recipe file, so the files can also be compiled as one unit.
namespace unicorns {
namespace {

using namespace synth;

// What a voice does at a moment: its pitch, loudness and how breathy it is.
struct Utterance {
    float hz;
    float loudness;
    float breath;
};

// A soft, bright voice: a few harmonics through two vowel formants, with a little breath noise.
std::vector<float> voice(float seconds, std::uint32_t seed, float f1, float f2,
                         const std::function<Utterance(float)>& at) {
    static const float harmonics[] = {1.0f, 0.5f, 0.33f, 0.22f, 0.15f, 0.1f, 0.07f, 0.05f};
    // Static because the oscillator keeps only a pointer to its table, and because one table
    // serves all the voices.
    static const Wavetable bright(harmonics);
    std::vector<float> out(static_cast<size_t>(samplesFor(seconds)));
    Oscillator glottis(bright);
    Rng rng(seed);
    Filter low(f1, 5);
    Filter high(f2, 6);
    Filter air(5000, 1);
    for (size_t i = 0; i < out.size(); ++i) {
        const Utterance u = at(static_cast<float>(i) / kRate);
        const float g = glottis.next(u.hz);
        // Some of the unfiltered tone is kept, so pitches far from both formants do not vanish.
        const float formed = 0.35f * g + low.process(g).band + 0.7f * high.process(g).band;
        out[i] = u.loudness * formed + u.breath * air.process(rng.white()).band;
    }
    return out;
}

float smoothstep(float a, float b, float t) {
    // Needs a and b to differ. The curve is flat at both ends, so a pitch following it starts and
    // stops moving gently.
    const float u = std::clamp((t - a) / (b - a), 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
}

// A whinny: a quick rise, then a warbling fall.
std::vector<float> whinny(float seconds, float pitch, std::uint32_t seed) {
    // The rise keeps its share of the clip: 0.18 s of 1.1 s, or about 0.14 s of 0.85 s.
    const float rise = 0.18f * seconds / 1.1f;
    auto shape = [=](float t) {
        const float top = 1000 * pitch;
        const float hz = t < rise ? 450 * pitch + (top - 450 * pitch) * smoothstep(0, rise, t)
                                  : top - (top - 420 * pitch) * (t - rise) / (seconds - rise);
        // The phase is rate * t with rate itself falling, so the warble really slows from 10 to 4
        // cycles per second: the slope of 10t - 3t^2 / seconds is 10 - 6t / seconds.
        const float rate = 10 - 3 * t / seconds;
        const float warble = sine(rate * t);
        const float fade = std::min(1.0f, t / 0.04f) * std::min(1.0f, (seconds - t) / 0.2f);
        const float depth = t < rise ? 0.02f : 0.1f;
        return Utterance{hz * (1 + depth * warble), fade * (0.7f + 0.3f * warble), 0.04f * fade};
    };
    auto out = voice(seconds, seed, 650, 1900, shape);
    level(out, 0.14f, 0.85f);
    fadeEnds(out, 0.003f, 0.03f);
    return out;
}

// A giggle: short "hee" syllables, each with a breath before it; `slope` < 0 falls, > 0 rises.
std::vector<float> giggle(int syllables, float hz, float slope, float gap, std::uint32_t seed) {
    const float length = 0.07f;
    const float seconds = static_cast<float>(syllables) * gap + 0.15f;
    auto shape = [=](float t) {
        // The clamp keeps the 0.15 s after the last gap on the last syllable instead of starting
        // another one.
        const int k = std::clamp(static_cast<int>((t - 0.02f) / gap), 0, syllables - 1);
        const float start = 0.02f + static_cast<float>(k) * gap;
        const float within = std::clamp((t - start) / length, 0.0f, 1.0f);
        // Each syllable glides from 1.08 to 0.95 of its own pitch. With hz 900 and slope -0.05,
        // the seventh (k = 6) is centred on a base of 900 * 0.7 = 630 Hz.
        const float f = hz * (1 + slope * static_cast<float>(k)) * (1.08f - 0.13f * within);
        return Utterance{f * (1 + 0.03f * sine(24 * t)), bump(t, start, length),
                         0.15f * bump(t, start - 0.015f, 0.03f)};
    };
    auto out = voice(seconds, seed, 400, 2300, shape);
    level(out, 0.13f, 0.85f);
    fadeEnds(out, 0.003f, 0.03f);
    return out;
}

// A low, fluttering nicker.
std::vector<float> nicker(std::uint32_t seed) {
    const float seconds = 0.8f;
    auto shape = [=](float t) {
        const float flutter = 0.5f + 0.5f * sine(14 * t);
        const float fade = std::min(1.0f, t / 0.05f) * std::min(1.0f, (seconds - t) / 0.25f);
        // Only the tone is multiplied by the flutter; the breath runs on through the gaps between
        // pulses.
        return Utterance{300 - 80 * t / seconds, fade * flutter, 0.06f * fade};
    };
    auto out = voice(seconds, seed, 500, 1500, shape);
    level(out, 0.13f, 0.85f);
    fadeEnds(out, 0.003f, 0.03f);
    return out;
}

// The "well done" unicorn: a rising chime, then a short happy whinny.
std::vector<float> cheer() {
    std::vector<float> out = whinny(0.8f, 1.15f, 76);
    const float lead = 0.35f;
    // Longer than the whinny by exactly the offset used when mixing, so the last whinny sample
    // lands on the last element.
    std::vector<float> chime(static_cast<size_t>(samplesFor(lead)) + out.size());
    const float notes[] = {84, 88, 91, 96};
    Oscillator bells[4];
    float bellHz[4];
    for (int n = 0; n < 4; ++n) {
        bellHz[n] = noteHz(notes[n]);
    }
    for (size_t i = 0; i < chime.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        for (int n = 0; n < 4; ++n) {
            // The notes enter at 0, 0.08, 0.16 and 0.24 s, all before the whinny at 0.35 s, and
            // ring on beneath it.
            chime[i] += 0.3f * bells[n].next(bellHz[n]) * pluck(t, 0.08f * static_cast<float>(n), 0.002f, 0.25f);
        }
    }
    for (size_t i = 0; i < out.size(); ++i) {
        chime[i + static_cast<size_t>(samplesFor(lead))] += out[i];
    }
    // The whinny was levelled alone; the sum with the bells needs levelling again to keep its peak
    // within 0.85.
    level(chime, 0.14f, 0.85f);
    fadeEnds(chime, 0.001f, 0.03f);
    return chime;
}

} // namespace
} // namespace unicorns

void registerUnicornClips() {
    using namespace unicorns;
    using platform::AudioClips;
    // Every voice has its own seed, 71 to 76 (76 is inside cheer()), so no two clips start from
    // the same noise state.
    AudioClips::add(monoClip("unicorn1", whinny(1.1f, 1.0f, 71)));
    AudioClips::add(monoClip("unicorn2", giggle(7, 900, -0.05f, 0.11f, 72)));
    AudioClips::add(monoClip("unicorn3", whinny(0.85f, 1.2f, 73)));
    AudioClips::add(monoClip("unicorn4", giggle(4, 700, 0.08f, 0.1f, 74)));
    AudioClips::add(monoClip("unicorn5", nicker(75)));
    AudioClips::add(monoClip("unicorn6", cheer()));
}

} // namespace slime::sounds
