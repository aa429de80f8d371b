/*
 * Renders the mixer's output offline and measures its level and length. Game-side changes to the
 * source reach the mixer only when they are published, either by hand or by an engine frame, and
 * mix() then pulls blocks from the audio system. Most tests run no engine frame, so the source's
 * own clock stands still while the mixer's cursor moves on. The output comes kLatency frames late,
 * and the limiter's held frames carry over from one mix() to the next, so the measurements allow
 * for that.
 */
#include "support/EngineFixture.h"

#include "AudioTestClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"

#include <cmath>
#include <vector>

using platform::AudioMixer;
using platform::AudioSource;
using platform::GameObject;

namespace {

constexpr int kRate = AudioMixer::kSampleRate;
constexpr int kLatency = AudioMixer::kLatencyFrames;
// A tone played at volume 1, as the mix gives it.
const float kToneRms = audio_test::kToneAmplitude / std::sqrt(2.0f) * AudioMixer::kHeadroom;

// Stereo frames rendered offline, with the measures the tests ask of them.
struct Render {
    std::vector<float> samples;

    // The range must lie inside the rendered samples; nothing here checks it.
    float rms(int firstFrame, int frameCount, int channel = 0) const {
        double sum = 0;
        for (int f = firstFrame; f < firstFrame + frameCount; ++f) {
            const double v = samples[static_cast<size_t>(2 * f + channel)];
            sum += v * v;
        }
        return static_cast<float>(std::sqrt(sum / frameCount));
    }
    /// Frames up to and including the last one that is not silent.
    int soundingFrames() const {
        // Searches backwards on the left side only. A sine can end close to zero, so the result
        // may fall a few frames short of the true end, which the tests' tolerances cover.
        for (int f = static_cast<int>(samples.size() / 2) - 1; f >= 0; --f) {
            if (std::abs(samples[static_cast<size_t>(2 * f)]) > 1e-4f) {
                return f + 1;
            }
        }
        return 0;
    }
};

class AudioMixerTest : public testing_support::EngineTest {
protected:
    platform::AudioSystem audio{platform::AudioOutput::Offline};
    AudioSource* source = GameObject::create("speaker")->addComponent<AudioSource>();

    // The system is added once both members exist and removed in the destructor's body, before
    // `audio` is destroyed, so the engine is not left holding a dead subsystem.
    AudioMixerTest() { engine.addSubsystem(&audio); }
    ~AudioMixerTest() override { engine.removeSubsystem(&audio); }

    // Renders in device-sized blocks, as SDL's thread would.
    Render mix(double seconds) {
        Render r;
        r.samples.resize(static_cast<size_t>(seconds * kRate) * 2);
        const int total = static_cast<int>(r.samples.size() / 2);
        // The last block may be shorter: 0.1 s is 4800 frames, nine blocks of 512 and one of 192.
        for (int at = 0; at < total; at += 512) {
            audio.mixInto(r.samples.data() + 2 * at, std::min(512, total - at));
        }
        return r;
    }
    // The order counts: a new clip stops the source, so play() comes after setClip(), and
    // publish() comes last to show the mixer both.
    void playTone(double seconds, int rate = kRate) {
        source->setClip(audio_test::tone("tone", seconds, rate));
        source->play();
        audio.publish();
    }
};

TEST_F(AudioMixerTest, LevelFollowsTheSourceVolume) {
    for (float volume : {1.0f, 0.5f, 0.25f, 0.0f}) {
        SCOPED_TRACE(volume);
        source->setVolume(volume);
        playTone(0.5);
        const Render r = mix(0.5);
        // Measuring from kLatency skips the end of the previous volume's tone, which the limiter
        // still held.
        EXPECT_NEAR(r.rms(kLatency, kRate / 4, 0), kToneRms * volume, 1e-3);
        EXPECT_NEAR(r.rms(kLatency, kRate / 4, 1), kToneRms * volume, 1e-3) << "a mono clip plays on both sides";
    }
}

TEST_F(AudioMixerTest, MutedOrUnheardSourcesAreSilent) {
    playTone(1.0);
    source->setMute(true);
    audio.publish();
    // Starts 960 frames in, past the first block of 512.
    EXPECT_EQ(mix(0.1).rms(kRate / 50, kRate / 20), 0) << "muted (after the ramp of the first block)";
    source->setMute(false);
    platform::AudioListener::setEnabled(false);
    audio.publish();
    // Silent from frame 0, because the muted render before it left nothing sounding in the
    // limiter.
    EXPECT_EQ(mix(0.1).rms(0, kRate / 10), 0) << "listener off";
    platform::AudioListener::setEnabled(true);
    audio.publish();
    EXPECT_GT(mix(0.1).rms(kLatency, kRate / 20), 0.9f * kToneRms) << "the source went on unheard and is heard again";
}

TEST_F(AudioMixerTest, PitchScalesTheRenderedDuration) {
    struct Case {
        float pitch;
        int clipRate;
        double expectedSeconds;
    };
    // The expected length is the clip's 0.5 s divided by the pitch, whatever the clip's rate. At
    // 22050 Hz and pitch 2 the 11025 samples pass at 0.91875 per output frame, which makes 12000
    // frames or 0.25 s. The tolerance is 96 frames.
    for (const Case c : {Case{1, kRate, 0.5}, Case{2, kRate, 0.25}, Case{0.5f, kRate, 1.0}, Case{1, 22050, 0.5},
                         Case{2, 22050, 0.25}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " at " << c.clipRate << " Hz");
        source->setPitch(c.pitch);
        playTone(0.5, c.clipRate);
        EXPECT_NEAR(mix(1.5).soundingFrames() - kLatency, c.expectedSeconds * kRate, 0.002 * kRate);
    }
}

TEST_F(AudioMixerTest, ALoopKeepsSoundingAcrossTheEnd) {
    source->setLoop(true);
    playTone(0.1);
    const Render r = mix(0.5);
    // The window from 0.4 s to 0.5 s lies well after the clip's first end. The clip holds 44 whole
    // cycles, so the wrap makes no jump.
    EXPECT_NEAR(r.rms(kRate * 4 / 10, kRate / 10), kToneRms, 1e-2);
}

TEST_F(AudioMixerTest, RestartAndSeekResynchroniseTheMixersCursor) {
    playTone(0.5);
    mix(0.3);
    audio.publish(); // same generation: the mixer keeps its own cursor
    // 0.3 s of the 0.5 s are already mixed, so 0.2 s remain. Had the publish moved the cursor to
    // the source's own time, still 0 without engine frames, the whole clip would sound again.
    EXPECT_NEAR(mix(0.5).soundingFrames() - kLatency, 0.2 * kRate, 0.002 * kRate);

    source->play();
    audio.publish();
    EXPECT_NEAR(mix(1.0).soundingFrames() - kLatency, 0.5 * kRate, 0.002 * kRate) << "a restart plays the whole clip";

    source->play();
    source->setTime(0.4f);
    audio.publish();
    EXPECT_NEAR(mix(1.0).soundingFrames() - kLatency, 0.1 * kRate, 0.002 * kRate) << "a seek jumps there";
}

TEST_F(AudioMixerTest, StoppedSourcesLeaveTheMix) {
    playTone(1.0);
    mix(0.1);
    source->stop();
    audio.publish();
    EXPECT_LE(mix(0.1).soundingFrames(), kLatency) << "what the limiter still held";
}

TEST_F(AudioMixerTest, TheFramePublishesInItsRenderPhase) {
    source->setClip(audio_test::tone("tone", 1.0));
    source->play();
    // No publish() by hand here: the engine's frame has to do it.
    frames(1);
    EXPECT_GT(mix(0.1).rms(kLatency, kRate / 20), 0.9f * kToneRms);
}

TEST_F(AudioMixerTest, StereoClipsKeepTheirSides) {
    std::vector<float> leftOnly(static_cast<size_t>(kRate) * 2, 0.0f);
    for (size_t i = 0; i < leftOnly.size(); i += 2) {
        leftOnly[i] = 0.5f;
    }
    source->setClip(platform::AudioClip::make("left", std::move(leftOnly), 2, kRate));
    source->play();
    audio.publish();
    const Render r = mix(0.1);
    // The left side is a constant 0.5, so its RMS is the level itself and is not divided by the
    // root of 2 as for a tone.
    EXPECT_NEAR(r.rms(kLatency, kRate / 20, 0), 0.5f * AudioMixer::kHeadroom, 1e-4);
    // Exactly zero from the first frame, so nothing of the left side leaks over.
    EXPECT_EQ(r.rms(0, kRate / 10, 1), 0);
}

} // namespace
