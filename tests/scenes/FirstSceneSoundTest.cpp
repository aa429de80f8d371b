// The game's sound as the first scene places it, played through the offline mixer at the moments when
// most of it sounds at once.

#include "scenes/FirstSceneSound.h"

#include "assets/sounds/GameClips.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <vector>

using platform::AudioMixer;
using slime::SoundManager;

namespace {

class FirstSceneSoundTest : public testing_support::EngineTest {
protected:
    // Runs once before the first fixture is constructed, so the clips are registered by the time
    // the constructor builds the sound manager.
    static void SetUpTestSuite() {
        platform::Log::setEcho(nullptr);
        slime::registerGameClips();
    }

    FirstSceneSoundTest() {
        engine.addSubsystem(&audio);
        engine.setSceneTable({{"first", [](platform::Scene& scene) { slime::buildSoundManager(scene); }}});
        engine.requestSceneLoad(0);
        // The requested scene is loaded in the course of this frame, so the instance can only be
        // picked up afterwards.
        frames(1);
        sound = SoundManager::instance;
    }
    // The audio member is destroyed before the base class, so it is taken off the engine first;
    // otherwise the engine would keep a dangling pointer.
    ~FirstSceneSoundTest() override { engine.removeSubsystem(&audio); }

    // Plays frames of 1/60 s and mixes each frame's share of sound after its render phase, as the device
    // would pull it.
    std::vector<float> play(double seconds) {
        constexpr int kPerFrame = AudioMixer::kSampleRate / 60;
        std::vector<float> out;
        // Adding 0.5 rounds to the nearest whole frame, so 0.5 seconds gives 30 frames even if the
        // product falls slightly short.
        for (int f = 0; f < static_cast<int>(seconds * 60 + 0.5); ++f) {
            frames(1);
            // Grow first and take the pointer afterwards, because resizing may move the buffer.
            // The mix then goes into the newly added tail.
            out.resize(out.size() + kPerFrame * AudioMixer::kChannels);
            audio.mixInto(out.data() + out.size() - kPerFrame * AudioMixer::kChannels, kPerFrame);
        }
        return out;
    }

    platform::AudioSystem audio{platform::AudioOutput::Offline};
    SoundManager* sound = nullptr;
};

// Seconds into the music where its loudest sample is.
double loudestMomentOfTheMusic() {
    const platform::AudioClipPtr music = platform::AudioClips::find("music");
    const std::span<const float> s = music->samples();
    // Compares magnitudes, so a deep negative swing counts as much as a positive peak.
    const auto loudest =
        std::max_element(s.begin(), s.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
    // The samples of the channels are interleaved, hence both divisions: index 96000 in a stereo
    // clip at 48000 Hz is 1 second. The cast keeps the fraction.
    return static_cast<double>(loudest - s.begin()) / music->channels() / music->sampleRate();
}

TEST_F(FirstSceneSoundTest, TheBusiestMomentsStayBelowFullScale) {
    struct Case {
        const char* what;
        std::function<void(SoundManager&)> start;
    };
    const double loudest = loudestMomentOfTheMusic();
    const std::vector<Case> cases{
        {"music, a crunch and a pop",
         [&](SoundManager& s) {
             s.PlayBackgroundMusic();
             // Starts 10 ms ahead of the music's loudest sample, so that this peak meets the
             // beginning of the crunch and the pop.
             s.BackgroundmusicSource->setTime(static_cast<float>(loudest - 0.01));
             s.efxSource->setClip(s.crusher[0]);
             s.efxSource->play();
             s.PlayIndependentSound(s.popsound);
         }},
        {"music, the soft-body crunch and a pop",
         [&](SoundManager& s) {
             s.PlayBackgroundMusic();
             s.BackgroundmusicSource->setTime(static_cast<float>(loudest - 0.01));
             s.efxSource->setClip(s.crusher1);
             s.efxSource->play();
             s.PlayIndependentSound(s.popsound);
         }},
        {"three pops in one frame and the knife",
         [](SoundManager& s) {
             // All three start before any frame is mixed, so their waveforms line up and add at
             // full strength.
             for (int i = 0; i < 3; ++i) {
                 s.PlayIndependentSound(s.popsound);
             }
             s.PlayIndependentSound(s.cutting);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.start(*sound);
        const std::vector<float> mix = play(1.0);
        float peak = 0;
        int clipped = 0;
        for (const float v : mix) {
            peak = std::max(peak, std::abs(v));
            clipped += std::abs(v) >= 1.0f;
        }
        // The tiny factor allows for float rounding at the ceiling itself.
        EXPECT_LE(peak, AudioMixer::kCeiling * 1.00001f);
        EXPECT_EQ(clipped, 0);
        sound->StopBackgroundMusic();
        sound->StopPlaySingle();
        // This mix is thrown away; it gives sounds still ringing time to fade before the next case
        // starts on the same manager.
        play(0.5);
    }
}

} // namespace
