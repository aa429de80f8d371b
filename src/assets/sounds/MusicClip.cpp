#include "assets/sounds/ClipGroups.h"
#include "assets/sounds/Synth.h"

#include "platform/audio/AudioClips.h"

#include <algorithm>
#include <cmath>

namespace slime::sounds {
// A namespace of its own per recipe file, so the files can also be compiled as one unit.
namespace tune {
namespace {

using namespace synth;

// A gentle loop in C major at 80 beats a minute: a tune over eight bars of I-vi-IV-V, 24 s.
constexpr float kBeat = 0.75f;
constexpr int kBars = 8;
constexpr int kChords = 4; ///< the accompaniment repeats after four bars
constexpr float kLoopSeconds = kBars * 4 * kBeat;
constexpr float kTailSeconds = 2.5f; ///< notes ring on past the end and are wrapped onto the start

struct Chord {
    float pad[3];  ///< close voicing around middle C
    float bass[2]; ///< root on beat 1, fifth on beat 3
};

constexpr Chord kC{{60, 64, 67}, {48, 55}};
constexpr Chord kAm{{60, 64, 69}, {45, 52}};
constexpr Chord kF{{60, 65, 69}, {41, 48}};
constexpr Chord kG{{59, 62, 67}, {43, 50}};
constexpr Chord kProgression[kChords] = {kC, kAm, kF, kG};

struct Note {
    float beat;
    float midi;
    float beats;
};

// The tune: stepwise and mostly chord tones; the last bar leads back into the first.
constexpr Note kMelody[] = {
    {0, 76, 1},     {1, 74, 0.5f},     {1.5f, 76, 0.5f}, {2, 79, 2},        // C
    {4, 81, 1},     {5, 79, 1},        {6, 76, 2},                          // Am
    {8, 77, 1},     {9, 81, 1},        {10, 79, 1},      {11, 77, 1},       // F
    {12, 74, 1.5f}, {13.5f, 76, 0.5f}, {14, 74, 2},                         // G
    {16, 76, 1},    {17, 79, 1},       {18, 84, 1.5f},   {19.5f, 83, 0.5f}, // C
    {20, 81, 1},    {21, 76, 1},       {22, 81, 1},      {23, 79, 1},       // Am
    {24, 77, 1},    {25, 76, 1},       {26, 74, 1},      {27, 77, 1},       // F
    {28, 76, 1},    {29, 74, 1},       {30, 71, 1},      {31, 74, 1},       // G
};

struct Timbre {
    const Wavetable& table;
    float attack;
    float decay;   ///< while held
    float release; ///< after the note ends
};

void addNote(std::vector<float>& out, const Timbre& timbre, float start, float midi, float hold, float amp) {
    const int first = samplesFor(start);
    const float ringing = std::min(hold + 5 * timbre.release, timbre.attack + 7 * timbre.decay);
    const int length = std::min(samplesFor(ringing), static_cast<int>(out.size()) - first);
    Oscillator osc(timbre.table);
    const std::uint32_t step = phaseStep(noteHz(midi));
    // The envelope is stepped by constant factors: a whole tune is millions of samples.
    const int attack = std::max(1, samplesFor(timbre.attack));
    const int released = samplesFor(hold);
    const float decayStep = std::exp(-1.0f / (timbre.decay * kRate));
    const float releaseStep = std::exp(-1.0f / (timbre.release * kRate));
    float env = 0;
    for (int j = 0; j < length; ++j) {
        if (j < attack) {
            env = static_cast<float>(j) / static_cast<float>(attack);
        } else {
            env *= j < released ? decayStep : decayStep * releaseStep;
        }
        out[static_cast<size_t>(first + j)] += amp * env * osc.nextStep(step);
    }
}

std::vector<float> music() {
    static const float bellHarmonics[] = {1, 0, 0, 0.15f};
    static const float harpHarmonics[] = {1, 0.3f, 0.1f, 0.05f};
    static const float padHarmonics[] = {1, 0.2f, 0.05f};
    static const float bassHarmonics[] = {1, 0.25f};
    static const Wavetable bellTable(bellHarmonics);
    static const Wavetable harpTable(harpHarmonics);
    static const Wavetable padTable(padHarmonics);
    static const Wavetable bassTable(bassHarmonics);
    const Timbre bell{bellTable, 0.005f, 0.5f, 0.25f};
    const Timbre harp{harpTable, 0.004f, 0.35f, 0.2f};
    const Timbre pad{padTable, 0.4f, 4.0f, 0.4f};
    const Timbre bass{bassTable, 0.01f, 0.6f, 0.2f};

    // The accompaniment is made once as a loop of four bars and laid under the tune twice.
    const float chordsSeconds = kChords * 4 * kBeat;
    std::vector<float> chords(static_cast<size_t>(samplesFor(chordsSeconds + kTailSeconds)));
    for (int bar = 0; bar < kChords; ++bar) {
        const Chord& chord = kProgression[bar];
        const float start = static_cast<float>(bar) * 4 * kBeat;
        for (const float tone : chord.pad) {
            addNote(chords, pad, start, tone, 4 * kBeat, 0.05f);
        }
        addNote(chords, bass, start, chord.bass[0], 2 * kBeat, 0.3f);
        addNote(chords, bass, start + 2 * kBeat, chord.bass[1], 2 * kBeat, 0.22f);
        // Off-beat harp notes climbing through the chord.
        const float arpeggio[4] = {chord.pad[1], chord.pad[2], chord.pad[0] + 12, chord.pad[2]};
        for (int k = 0; k < 4; ++k) {
            addNote(chords, harp, start + (static_cast<float>(k) + 0.5f) * kBeat, arpeggio[k], 0.5f * kBeat, 0.09f);
        }
    }
    const int chordsLength = samplesFor(chordsSeconds);
    wrapLoop(chords, chordsLength);

    std::vector<float> out(static_cast<size_t>(samplesFor(kLoopSeconds + kTailSeconds)));
    for (const Note& n : kMelody) {
        addNote(out, bell, n.beat * kBeat, n.midi, n.beats * kBeat, 0.22f);
    }
    wrapLoop(out, samplesFor(kLoopSeconds));
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] += chords[i % static_cast<size_t>(chordsLength)];
    }
    level(out, 0.1f, 0.8f);
    return out;
}

} // namespace
} // namespace tune

void registerMusicClip() {
    using namespace tune;
    platform::AudioClips::addLazy("music", [] { return monoClip("music", music()); });
}

} // namespace slime::sounds
