/*
 * Builds the short effect sounds sample by sample and registers them all immediately. A recipe
 * sizes its buffer, sums oscillators and filtered noise shaped by pluck and bump envelopes, then
 * sets the level and finally fades the ends. Noise comes from local generators with fixed seeds,
 * so one recipe can change without disturbing another. Where the main loop assigns its samples,
 * bubbles have to be added after it; where bubbles or cracks come first, the loop must add to what
 * is there. Variants of a sound share one function that takes an index or a CrunchRecipe and are
 * registered as numbered lists.
 */
#include "assets/sounds/ClipGroups.h"
#include "assets/sounds/Synth.h"

#include "platform/audio/AudioClips.h"

#include <cmath>
#include <string>

namespace slime::sounds {
// A namespace of its own per recipe file, so the files can also be compiled as one unit.
namespace effects {
namespace {

using namespace synth;

float timeAt(int i) {
    return static_cast<float>(i) / kRate;
}

std::vector<float> selection() {
    std::vector<float> out(static_cast<size_t>(samplesFor(0.09)));
    Oscillator body;
    Oscillator ring;
    Rng rng(11);
    Smooth tick(3000);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        // The pitch drops from 1800 towards 1100 Hz with a time constant of 12 ms, so after 12 ms
        // it is near 1358 Hz.
        const float f = 1100 + 700 * fastExp(-t / 0.012f);
        // The ring follows the body at 2.76 times its pitch. That is no whole-number ratio, so it
        // sounds like struck metal or glass rather than part of the same note, and it dies away
        // sooner than the body.
        out[i] = body.next(f) * pluck(t, 0, 0.001f, 0.018f) +
                 0.35f * ring.next(f * 2.76f) * pluck(t, 0, 0.001f, 0.008f) +
                 0.25f * tick.process(rng.white()) * pluck(t, 0, 0.0005f, 0.002f);
    }
    level(out, 0.12f, 0.8f);
    fadeEnds(out, 0.0005f, 0.01f);
    return out;
}

// A locked play button: a soft, falling "uh-uh", two rounded notes a fourth apart, so it says "not
// yet" without sounding like a mistake.
std::vector<float> locked() {
    std::vector<float> out(static_cast<size_t>(samplesFor(0.36)));
    Oscillator low;
    Oscillator high;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        const float first = bump(t, 0.0f, 0.15f);
        const float second = bump(t, 0.16f, 0.19f);
        // The pitch changes at 0.155 s, between the end of the first bump at 0.15 s and the start
        // of the second at 0.16 s, so the jump is not heard. The second note then sags by 3
        // percent over its length.
        const float hz = t < 0.155f ? noteHz(76) : noteHz(71) * (1.0f - 0.03f * std::min(1.0f, (t - 0.16f) / 0.19f));
        // A little second harmonic rounds the sine into a hum, the way a toy's voice sounds.
        const float tone = low.next(hz) + 0.25f * high.next(hz * 2.0f);
        out[i] = tone * (first + second);
    }
    level(out, 0.12f, 0.8f);
    fadeEnds(out, 0.002f, 0.02f);
    return out;
}

std::vector<float> popsound() {
    std::vector<float> out(static_cast<size_t>(samplesFor(0.2)));
    Oscillator osc;
    Rng rng(12);
    Filter snap(2000, 1.5f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        // The pitch climbs in a straight line from 420 to 1344 Hz during the first 0.1 s and then
        // holds; at 0.05 s it is 882 Hz.
        const float f = 420 * (1 + 2.2f * std::min(t, 0.1f) / 0.1f);
        out[i] = osc.next(f) * pluck(t, 0, 0.002f, 0.04f) +
                 0.3f * snap.process(rng.white()).band * pluck(t, 0, 0.0005f, 0.004f);
    }
    level(out, 0.15f, 0.85f);
    fadeEnds(out, 0.0005f, 0.02f);
    return out;
}

std::vector<float> paste() {
    std::vector<float> out(static_cast<size_t>(samplesFor(0.75)));
    Rng rng(13);
    Filter body(500, 0.9f);
    Oscillator blorp;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        if (i % 32 == 0) {
            // The filter opens from 350 up to 1250 and closes again, following one squeeze of the
            // tube.
            body.set(350 + 900 * bump(t, 0, 0.7f), 0.9f);
        }
        // The level moves between 0.3 and 1, about seven times a second. The slower inner sine
        // shifts the phase so that the pulses are not evenly spaced.
        const float wobble = 0.65f + 0.35f * sine(7.3f * t + 0.2f * sine(2.1f * t));
        const float squeeze = body.process(rng.white()).low * bump(t, 0, 0.62f) * wobble;
        // A closing blorp starts at 0.5 s and slides from 150 down to 85 Hz by 0.7 s, where the
        // min holds it. Earlier the formula gives higher pitches, but the pluck has not begun.
        const float tail =
            0.6f * blorp.next(150 - 65 * std::min(1.0f, (t - 0.5f) / 0.2f)) * pluck(t, 0.5f, 0.01f, 0.06f);
        out[i] = squeeze + tail;
    }
    level(out, 0.12f);
    fadeEnds(out, 0.005f, 0.03f);
    return out;
}

std::vector<float> squelch() {
    std::vector<float> out(static_cast<size_t>(samplesFor(0.45)));
    Rng rng(14);
    Filter wet(1000, 6);
    Smooth soft(2500);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        if (i % 16 == 0) {
            // The resonant band slides from 1100 towards 200, which makes the noise sound wet.
            // After 0.15 s it has reached about 531.
            wet.set(200 + 900 * fastExp(-t / 0.15f), 6);
        }
        out[i] = soft.process(wet.process(rng.white()).band) * pluck(t, 0, 0.012f, 0.12f);
    }
    // The bubbles must follow the loop above, which assigns each sample and would erase them.
    addBubble(out, 0.05f, 520, 0.25f);
    addBubble(out, 0.14f, 380, 0.2f);
    addBubble(out, 0.22f, 640, 0.15f);
    level(out, 0.14f);
    fadeEnds(out, 0.002f, 0.03f);
    return out;
}

std::vector<float> spray() {
    const float length = 0.9f;
    std::vector<float> out(static_cast<size_t>(samplesFor(length)));
    Rng rng(15);
    Filter hiss(3500, 0.7f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        // The hiss rises in 30 ms, falls over the last 150 ms and flutters between 0.8 and 1 of
        // its level 23 times a second.
        const float env =
            std::min(1.0f, t / 0.03f) * std::min(1.0f, (length - t) / 0.15f) * (0.9f + 0.1f * sine(23 * t));
        out[i] = hiss.process(rng.white()).high * env;
    }
    // A hiss sounds loud for its level: kept well below the other effects.
    level(out, 0.07f, 0.5f);
    fadeEnds(out, 0.002f, 0.005f);
    return out;
}

std::vector<float> cutting() {
    std::vector<float> out(static_cast<size_t>(samplesFor(0.42)));
    Rng rng(16);
    Filter scrape(3200, 2.5f);
    Oscillator thunk;
    // Each partial needs an oscillator of its own, because an oscillator carries its phase from
    // one sample to the next.
    Oscillator ping[3];
    const float pingHz[3] = {2630, 3940, 5270};
    const float pingLevel[3] = {0.25f, 0.15f, 0.08f};
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        if (i % 32 == 0) {
            // The scrape rises from 2800 to 3600 by 0.22 s. The value keeps growing after that,
            // when the scrape's envelope is over.
            scrape.set(2800 + 800 * t / 0.22f, 2.5f);
        }
        float v = 0.7f * scrape.process(rng.white()).band * bump(t, 0, 0.22f);
        // The blade lands at 0.2 s, just before the scrape ends at 0.22 s, so the two overlap
        // without a gap. The metallic pings start at the same moment and outlast the thunk.
        v += 0.6f * thunk.next(170) * pluck(t, 0.2f, 0.002f, 0.03f);
        for (int p = 0; p < 3; ++p) {
            v += pingLevel[p] * ping[p].next(pingHz[p]) * pluck(t, 0.2f, 0.002f, 0.07f);
        }
        out[i] = v;
    }
    level(out, 0.12f, 0.85f);
    fadeEnds(out, 0.002f, 0.03f);
    return out;
}

std::vector<float> nailpolish() {
    std::vector<float> out(static_cast<size_t>(samplesFor(0.65)));
    Rng rng(17);
    Filter bristles(2200, 1.2f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        // Two brush strokes back to back: the first ends at 0.3 s, where the second begins at 0.8
        // of its level and runs to 0.62 s.
        const float strokes = bump(t, 0, 0.3f) + 0.8f * bump(t, 0.3f, 0.32f);
        out[i] = bristles.process(rng.white()).band * strokes * (0.85f + 0.15f * sine(31 * t));
    }
    level(out, 0.08f);
    fadeEnds(out, 0.002f, 0.01f);
    return out;
}

// Crunches are clusters of tiny filtered cracks, dense at first, with a soft thump under them.
struct CrunchRecipe {
    // Recipes are written as plain value lists, so the order of these fields is part of how they
    // are used.
    std::uint32_t seed;
    float length;
    // How many cracks are scattered over the first 70 percent of the length.
    int grains;
    // Range from which each crack draws the frequency of its filter.
    float lowHz, highHz;
    float thumpHz;
    float squish; ///< level of a low squelch under the cracks (soft bodies)
};

std::vector<float> crunch(const CrunchRecipe& r) {
    std::vector<float> out(static_cast<size_t>(samplesFor(r.length)));
    Rng rng(r.seed);
    const float spread = r.length * 0.7f;
    for (int g = 0; g < r.grains; ++g) {
        const float u = rng.unit();
        // Squaring crowds the cracks towards the start: half of the draws are below 0.5 and so
        // land in the first quarter of the spread.
        const int start = samplesFor(spread * u * u);
        const int length = samplesFor(rng.range(0.004f, 0.01f));
        // The same draw also sets the loudness, so later cracks are softer, down to 0.4 of their
        // level at the end of the spread.
        const float amp = rng.range(0.3f, 1.0f) * (1 - 0.6f * u);
        // A fresh filter for each crack, so no ringing carries over from the one before.
        Filter crack(rng.range(r.lowHz, r.highHz), 3);
        for (int j = 0; j < length && start + j < static_cast<int>(out.size()); ++j) {
            // Cracks overlap, so they are summed. Each decays with a time constant of 30 percent
            // of its length and is down to about 0.04 when it stops.
            out[static_cast<size_t>(start + j)] +=
                amp * crack.process(rng.white()).band *
                fastExp(-static_cast<float>(j) / (0.3f * static_cast<float>(length)));
        }
    }
    Oscillator thump;
    Filter wet(700, 3);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        out[i] += 0.5f * thump.next(r.thumpHz) * pluck(t, 0, 0.002f, 0.04f);
        // Without squish no noise is drawn here and the cracks and thump stand alone.
        if (r.squish > 0) {
            if (i % 16 == 0) {
                wet.set(300 + 400 * fastExp(-t / 0.15f), 3);
            }
            out[i] += r.squish * wet.process(rng.white()).band * pluck(t, 0, 0.01f, 0.15f);
        }
    }
    level(out, 0.15f, 0.9f);
    fadeEnds(out, 0.001f, 0.03f);
    return out;
}

// Bursts of slime particles: a handful of bubbles with a little sparkle on top.
std::vector<float> particleBurst(int variant) {
    std::vector<float> out(static_cast<size_t>(samplesFor(0.5)));
    Rng rng(40 + static_cast<std::uint32_t>(variant));
    // Variants 0, 1 and 2 get 6, 8 and 10 bubbles, so the bursts grow denser as well as different.
    const int bubbles = 6 + 2 * variant;
    for (int b = 0; b < bubbles; ++b) {
        // One draw per statement: the order of argument evaluation is up to the compiler.
        const float start = rng.range(0, 0.3f);
        const float hz = rng.range(500, 1400);
        const float amp = rng.range(0.3f, 0.6f);
        addBubble(out, start, hz, amp, rng.range(0.02f, 0.04f));
    }
    const float sparkle[3][3] = {{96, 100, 103}, {98, 101, 105}, {93, 97, 100}};
    Oscillator bell[3];
    float bellHz[3];
    for (int n = 0; n < 3; ++n) {
        // The remainder keeps larger variants inside the table of three chords.
        bellHz[n] = noteHz(sparkle[variant % 3][n]);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        for (int n = 0; n < 3; ++n) {
            // The three bells enter one after another at 0.03, 0.09 and 0.15 s. They are added
            // because the bubbles are already in the buffer.
            out[i] += 0.08f * bell[n].next(bellHz[n]) * pluck(t, 0.03f + 0.06f * static_cast<float>(n), 0.002f, 0.08f);
        }
    }
    level(out, 0.13f, 0.85f);
    fadeEnds(out, 0.001f, 0.05f);
    return out;
}

// The simulator's touch sounds restart every frame of a drag: each has to speak at once.
std::vector<float> touchSquish(int variant) {
    std::vector<float> out(static_cast<size_t>(samplesFor(0.25)));
    Rng rng(60 + static_cast<std::uint32_t>(variant));
    Filter wet(600, 3);
    // Higher variants sound brighter: the starting frequency goes from 600 for variant 0 to 1350
    // for variant 3.
    const float top = 600 + 250 * static_cast<float>(variant);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        if (i % 16 == 0) {
            // The band sinks from the top towards half of it, which gives the squish its downward
            // turn.
            wet.set(top * (0.5f + 0.5f * fastExp(-t / 0.08f)), 3);
        }
        out[i] = wet.process(rng.white()).band * pluck(t, 0, 0.003f, 0.06f);
    }
    addBubble(out, 0.01f, 300 + 100 * static_cast<float>(variant), 0.3f, 0.025f);
    level(out, 0.14f);
    fadeEnds(out, 0.001f, 0.02f);
    return out;
}

std::vector<float> poking() {
    std::vector<float> out(static_cast<size_t>(samplesFor(0.4)));
    Oscillator tone;
    Oscillator overtone;
    Rng rng(18);
    Smooth thud(300);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        // Two movements are multiplied: a wobble of up to 25 percent, 13 times a second, that
        // fades out, and a quick rise of 30 percent. The pitch starts at 200 Hz and settles near
        // 260 Hz.
        const float f = 200 * (1 + 0.25f * sine(13 * t) * fastExp(-t / 0.1f)) * (1 + 0.3f * (1 - fastExp(-t / 0.05f)));
        const float env = pluck(t, 0, 0.004f, 0.12f);
        out[i] = (tone.next(f) + 0.3f * overtone.next(2 * f)) * env +
                 2.0f * thud.process(rng.white()) * pluck(t, 0, 0.002f, 0.02f);
    }
    level(out, 0.15f);
    fadeEnds(out, 0.001f, 0.03f);
    return out;
}

std::vector<float> racketUp() {
    std::vector<float> out(static_cast<size_t>(samplesFor(0.32)));
    Rng rng(19);
    Filter whoosh(400, 2);
    Oscillator chirp;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = timeAt(static_cast<int>(i));
        if (i % 16 == 0) {
            // An exponential sweep covers equal musical intervals in equal times: 400 at the
            // start, about 1058 at 0.14 s and 2800 at 0.28 s. The chirp below climbs the same way
            // from 220 to 660 Hz. Both hand fastExp() positive arguments, unlike the decays
            // elsewhere.
            whoosh.set(400 * fastExp(std::log(7.0f) * t / 0.28f), 2);
        }
        const float env = bump(t, 0, 0.3f);
        out[i] =
            whoosh.process(rng.white()).band * env + 0.4f * chirp.next(220 * fastExp(std::log(3.0f) * t / 0.3f)) * env;
    }
    level(out, 0.13f);
    fadeEnds(out, 0.002f, 0.02f);
    return out;
}

// The recipe gets an index from 0, while the clip names count from 1 without gaps, as
// gameClipList() expects when it looks them up.
void addNumbered(const std::string& list, int count, const auto& make) {
    for (int i = 0; i < count; ++i) {
        platform::AudioClips::add(monoClip(list + "_" + std::to_string(i + 1), make(i)));
    }
}

} // namespace
} // namespace effects

// Clip names need not match the recipe names: "slime" comes from squelch(), for example. All the
// rendering happens during this call.
void registerEffectClips() {
    using namespace effects;
    using platform::AudioClips;
    AudioClips::add(monoClip("selection", selection()));
    AudioClips::add(monoClip("locked", locked()));
    AudioClips::add(monoClip("popsound", popsound()));
    AudioClips::add(monoClip("paste", paste()));
    AudioClips::add(monoClip("slime", squelch()));
    AudioClips::add(monoClip("spray", spray()));
    AudioClips::add(monoClip("cutting", cutting()));
    AudioClips::add(monoClip("nailpolish", nailpolish()));
    AudioClips::add(monoClip("poking", poking()));
    AudioClips::add(monoClip("racketupsound", racketUp()));
    // This single clip is separate from the list below, whose names have an underscore:
    // "crusher_1" to "crusher_4".
    AudioClips::add(monoClip("crusher1", crunch({30, 0.45f, 18, 500, 1500, 70, 0.5f})));
    // Later variants are denser and higher. Index 3 has seed 34, 46 cracks between 1500 and 4100
    // Hz, a thump at 140 Hz and no squish.
    addNumbered("crusher", 4, [](int i) {
        const auto n = static_cast<float>(i);
        return crunch(
            {31 + static_cast<std::uint32_t>(i), 0.3f, 28 + 6 * i, 900 + 200 * n, 3500 + 200 * n, 95 + 15 * n, 0});
    });
    addNumbered("slimeparticle", 3, particleBurst);
    addNumbered("slimesound", 4, touchSquish);
}

} // namespace slime::sounds
