/*
 * Renders looping nature sounds as mono sample buffers and registers them to be made on first use.
 * A recipe allocates the loop plus a short tail with blank(), writes a bed of filtered noise over
 * all of it, then mixes in short events, and finish() folds the tail into the start and sets the
 * level. The random generators are local with fixed seeds, so adding, removing or reordering draws
 * changes the later sounds of the same recipe. water(), fire() and rain() return unfinished
 * buffers so that a caller can still add to them before finish().
 */
#include "assets/sounds/ClipGroups.h"
#include "assets/sounds/Synth.h"

#include "platform/audio/AudioClips.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace slime::sounds {
// A namespace of its own per recipe file, so the files can also be compiled as one unit.
namespace ambience {
namespace {

using namespace synth;

constexpr float kTouchLoop = 3.0f;    ///< the simulator's touch loops
constexpr float kAmbientLoop = 22.0f; ///< the sound screen's ambient loops
constexpr float kTail = 0.25f;        ///< rendered past the loop's end and cross-faded into its start

// A slowly wandering level in [0, 1]: random targets `hz` times a second, smoothed.
class Drift {
public:
    // At 6 Hz and 22050 samples a second a target lasts 3675 samples. The floor of 1 keeps the
    // modulo in next() from dividing by zero at very high rates.
    Drift(std::uint32_t seed, float hz) : rng_(seed), smooth_(hz), every_(std::max(1, samplesFor(1.0 / hz))) {}
    float next() {
        // The counter starts at 0, so the first call draws a target at once.
        if (count_++ % every_ == 0) {
            target_ = rng_.unit();
        }
        return smooth_.process(target_);
    }

private:
    Rng rng_;
    Smooth smooth_;
    int every_;
    int count_ = 0;
    float target_ = 0.5f;
};

// The extra tail is what finish() needs for its cross-fade: a 3 s loop is rendered as 3.25 s.
// Recipes must fill the tail too, or the loop's start would fade in from silence.
std::vector<float> blank(float loopSeconds) {
    return std::vector<float>(static_cast<size_t>(samplesFor(loopSeconds + kTail)));
}

float timeAt(size_t i) {
    return static_cast<float>(i) / kRate;
}

// A crack, a drop or a twig: a few milliseconds of filtered noise dying away.
void addTick(std::vector<float>& out, float start, float hz, float amp, float seconds, Rng& rng) {
    const int first = samplesFor(start);
    const int length = samplesFor(seconds);
    Filter tone(hz, 2);
    // The bound drops whatever would run past the buffer, so events may start close to the end.
    // Nothing checks for a negative start.
    for (int j = 0; j < length && first + j < static_cast<int>(out.size()); ++j) {
        // The envelope falls from 1 to about 0.05 (e to the power -3) over the tick, whatever its
        // length.
        out[static_cast<size_t>(first + j)] +=
            amp * tone.process(rng.white()).band * fastExp(-3.0f * static_cast<float>(j) / static_cast<float>(length));
    }
}

// Calls fn(t) at random moments `minGap` to `maxGap` apart over the rendering.
template <class Fn>
void scatter(const std::vector<float>& out, Rng& rng, float minGap, float maxGap, Fn&& fn) {
    const float end = static_cast<float>(out.size()) / kRate;
    // The end includes the tail, so events also fall in the part that is cross-faded. The gaps
    // must be positive for the loop to advance. The callback may draw from the same generator,
    // which then also shifts the moments that follow.
    for (float t = rng.range(0, maxGap); t < end; t += rng.range(minGap, maxGap)) {
        fn(t);
    }
}

// A bird's chirp: a quick sine sweep.
void addChirp(std::vector<float>& out, float start, float fromHz, float toHz, float seconds, float amp) {
    const int first = samplesFor(start);
    const int length = samplesFor(seconds);
    Oscillator osc;
    for (int j = 0; j < length && first + j < static_cast<int>(out.size()); ++j) {
        const float u = static_cast<float>(j) / static_cast<float>(length);
        out[static_cast<size_t>(first + j)] += amp * osc.next(fromHz + (toHz - fromHz) * u) * bump(u, 0, 1);
    }
}

// The level is set after the cross-fade because the fade changes the samples being measured.
std::vector<float> finish(std::vector<float> out, float loopSeconds, float rms) {
    crossfadeLoop(out, samplesFor(loopSeconds));
    level(out, rms, 0.9f);
    return out;
}

std::vector<float> bubblingSlime() {
    auto out = blank(kTouchLoop);
    Rng rng(80);
    Filter body(500, 1.2f);
    Drift drift(81, 6);
    for (size_t i = 0; i < out.size(); ++i) {
        // The drift moves the bed between 0.4 and 1 of its level, so it never drops out entirely.
        out[i] = body.process(rng.white()).low * (0.4f + 0.6f * drift.next());
    }
    // Gaps average 0.09 s, which gives roughly 36 bubbles over the 3.25 s rendered.
    scatter(out, rng, 0.05f, 0.13f, [&](float t) {
        // One draw per statement: the order of argument evaluation is up to the compiler.
        const float hz = rng.range(250, 700);
        const float amp = rng.range(0.2f, 0.45f);
        addBubble(out, t, hz, amp, rng.range(0.02f, 0.04f));
    });
    return finish(std::move(out), kTouchLoop, 0.12f);
}

// The number of swells must be whole so that the last one ends where the first begins: 4 swells in
// 22 s take 5.5 s each. The result still has its tail and is not levelled.
std::vector<float> water(float loopSeconds, int swells, std::uint32_t seed, float foam) {
    auto out = blank(loopSeconds);
    Rng rng(seed);
    Filter body(400, 0.8f);
    Filter spray(4000, 0.7f);
    const float period = loopSeconds / static_cast<float>(swells);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(i);
        // The quarter-turn offset starts the loop in a trough: at t = 0 the sine is 1 and the rise
        // is 0.
        const float rise = 0.5f - 0.5f * sine(t / period + 0.25);
        // Raising to the power 1.5 narrows the crests and widens the troughs. Halfway up, a rise
        // of 0.5 gives a swell of 0.35, and its cube below leaves only 0.04 for the foam, which is
        // therefore heard near the crests.
        const float swell = rise * std::sqrt(rise);
        if (i % 32 == 0) {
            // The low-pass opens from 300 to 1800 with the swell, so a wave gets brighter as it
            // gets louder. Steps of 32 samples, about 1.5 ms, are short against a swell lasting
            // seconds.
            body.set(300 + 1500 * swell, 0.8f);
        }
        const float noise = rng.white();
        out[i] = body.process(noise).low * (0.25f + 0.75f * swell) +
                 foam * spray.process(noise).high * swell * swell * swell;
    }
    return out;
}

std::vector<float> splashingWater() {
    auto out = water(kTouchLoop, 2, 82, 0.05f);
    Rng rng(83);
    scatter(out, rng, 0.02f, 0.06f, [&](float t) { addBubble(out, t, rng.range(900, 2000), 0.15f, 0.01f); });
    return finish(std::move(out), kTouchLoop, 0.12f);
}

std::vector<float> oceanWaves() {
    return finish(water(kAmbientLoop, 4, 90, 0.3f), kAmbientLoop, 0.1f);
}

std::vector<float> fire(float loopSeconds, std::uint32_t seed, float cracklesPerSecond, float pops) {
    auto out = blank(loopSeconds);
    Rng rng(seed);
    Filter roar(300, 0.7f);
    Drift flicker(seed + 1, 2);
    float brown = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        // The leak of 0.98 turns white noise into a deeper rumble and stops the running sum from
        // wandering off: input within 1 keeps it within 5.
        brown = 0.98f * brown + 0.1f * rng.white();
        out[i] = roar.process(brown).low * (0.6f + 0.4f * flicker.next());
    }
    // The gaps run from 0.2 to 1.8 times the mean, so the average rate holds: 25 crackles a second
    // give gaps of 0.008 to 0.072 s. The rate must be above zero.
    const float gap = 1 / cracklesPerSecond;
    scatter(out, rng, 0.2f * gap, 1.8f * gap, [&](float t) {
        const float hz = rng.range(1500, 4000);
        const float amp = rng.range(0.2f, 0.9f);
        // Only one number is drawn among the arguments. The generator itself goes by reference,
        // and addTick() then takes its noise from the same sequence.
        addTick(out, t, hz, amp, rng.range(0.002f, 0.006f), rng);
    });
    // Zero means no pops and also keeps the divisions below from dividing by zero.
    if (pops > 0) {
        scatter(out, rng, 0.3f / pops, 1.7f / pops,
                [&](float t) { addBubble(out, t, rng.range(200, 400), 0.5f, 0.015f); });
    }
    return out;
}

std::vector<float> cracklingFire() {
    return finish(fire(kTouchLoop, 84, 25, 0), kTouchLoop, 0.12f);
}

std::vector<float> campfire() {
    return finish(fire(kAmbientLoop, 91, 12, 1), kAmbientLoop, 0.1f);
}

// Chirps start 0.09 s apart and last 0.06 s, leaving 0.03 s of silence between them. Each sweeps
// up by a factor of 1.4, for example from 3000 to 4200 Hz.
void addTweets(std::vector<float>& out, float start, int chirps, float baseHz, float amp) {
    for (int c = 0; c < chirps; ++c) {
        addChirp(out, start + 0.09f * static_cast<float>(c), baseHz, baseHz * 1.4f, 0.06f, amp);
    }
}

std::vector<float> rustlingLeaves() {
    auto out = blank(kTouchLoop);
    Rng rng(85);
    Filter leaves(2500, 0.8f);
    Drift gust(86, 3);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = leaves.process(rng.white()).band * (0.2f + 0.8f * gust.next());
    }
    addTweets(out, 0.9f, 3, 3000, 0.25f);
    return finish(std::move(out), kTouchLoop, 0.1f);
}

std::vector<float> forest() {
    auto out = blank(kAmbientLoop);
    Rng rng(92);
    Filter wind(600, 0.7f);
    Filter leaves(3000, 0.8f);
    Drift gust(93, 1.5f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(i);
        // Periods that divide the loop, so the wind swells the same way across the seam.
        const float swell = 0.5f + 0.25f * sine(t * 3 / kAmbientLoop) + 0.25f * sine(t * 5 / kAmbientLoop + 0.16);
        const float noise = rng.white();
        out[i] = wind.process(noise).low * swell + 0.3f * leaves.process(noise).band * gust.next();
    }
    for (int phrase = 0; phrase < 10; ++phrase) {
        // The margins keep birds clear of the seam. A start is at most 20.5 s and the two-note
        // call lasts 0.6 s, so it is over before 22 s, and nothing begins in the first 0.25 s,
        // where the tail is mixed in.
        const float start = rng.range(0.5f, kAmbientLoop - 1.5f);
        if (rng.unit() < 0.6f) {
            const int chirps = 3 + static_cast<int>(rng.range(0, 3));
            const float hz = rng.range(2600, 3400);
            addTweets(out, start, chirps, hz, rng.range(0.15f, 0.3f));
        } else {
            addChirp(out, start, 650, 640, 0.25f, 0.2f);
            addChirp(out, start + 0.3f, 530, 515, 0.3f, 0.2f);
        }
    }
    return finish(std::move(out), kAmbientLoop, 0.08f);
}

std::vector<float> rain(float loopSeconds, std::uint32_t seed, float dropsPerSecond, float drips) {
    auto out = blank(loopSeconds);
    Rng rng(seed);
    Filter bed(1200, 0.5f);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = 0.35f * bed.process(rng.white()).band;
    }
    // At 120 drops a second the mean gap is 8.3 ms, varying from 1.7 to 15 ms.
    const float gap = 1 / dropsPerSecond;
    scatter(out, rng, 0.2f * gap, 1.8f * gap, [&](float t) {
        const float hz = rng.range(2000, 5000);
        const float amp = rng.range(0.2f, 0.8f);
        addTick(out, t, hz, amp, rng.range(0.002f, 0.004f), rng);
    });
    if (drips > 0) {
        scatter(out, rng, 0.3f / drips, 1.7f / drips,
                [&](float t) { addBubble(out, t, rng.range(800, 1500), 0.3f, 0.012f); });
    }
    return out;
}

std::vector<float> patteringRain() {
    return finish(rain(kTouchLoop, 87, 120, 0), kTouchLoop, 0.1f);
}

std::vector<float> steadyRain() {
    return finish(rain(kAmbientLoop, 94, 60, 1.5f), kAmbientLoop, 0.09f);
}

// The name is captured by value because the lambda outlives this call. It runs the recipe only
// when the clip is made.
void addLazy(const std::string& name, std::vector<float> (*make)()) {
    platform::AudioClips::addLazy(name, [name, make] { return monoClip(name, make()); });
}

} // namespace
} // namespace ambience

// The prefix keeps the short and long versions apart: "Sounds/rain" and "rain" are different clips
// with different lengths and recipes.
void registerAmbientClips() {
    using namespace ambience;
    // The simulator's touch sounds, read from the resource folder "Sounds/" by name.
    addLazy("Sounds/slime", bubblingSlime);
    addLazy("Sounds/waves", splashingWater);
    addLazy("Sounds/fire", cracklingFire);
    addLazy("Sounds/forest", rustlingLeaves);
    addLazy("Sounds/rain", patteringRain);
    // The sound screen's ambient loops.
    addLazy("rain", steadyRain);
    addLazy("forest", forest);
    addLazy("waves", oceanWaves);
    addLazy("fire", campfire);
}

} // namespace slime::sounds
