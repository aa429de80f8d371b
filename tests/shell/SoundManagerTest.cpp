#include "shell/SoundManager.h"
#include "assets/sounds/GameClips.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/Tween.h"
#include "support/EngineFixture.h"

#include "platform/audio/AudioTestClips.h"

using platform::AudioSource;
using platform::GameObject;
using slime::SoundManager;

namespace {

// Scene 0 holds the manager with its three sources, as the first scene does; scene 1 is empty.
void buildSoundScene(platform::Scene& scene) {
    GameObject* object = scene.createObject("SoundManager");
    auto* manager = object->addComponent<SoundManager>();
    manager->efxSource = object->addComponent<AudioSource>();
    manager->efxBackgrondSource = object->addComponent<AudioSource>();
    AudioSource* music = object->addComponent<AudioSource>();
    music->setClip(audio_test::tone("music", 2, 8000));
    music->setLoop(true);
    manager->BackgroundmusicSource = music;
    manager->selection = audio_test::tone("selection", 0.5);
    manager->paste = audio_test::tone("paste", 0.5);
    manager->popsound = audio_test::tone("popsound", 0.25);
    manager->crusher = {audio_test::tone("crusher_1", 0.3), audio_test::tone("crusher_2", 0.3)};
}

class SoundManagerTest : public testing_support::EngineTest {
protected:
    SoundManagerTest() {
        engine.setSceneTable({{"first", buildSoundScene}, {"menu", {}}});
        engine.requestSceneLoad(0);
        frames(1);
        sound = SoundManager::instance;
        sound->PlayBackgroundMusic();
    }

    float musicVolume() const { return sound->BackgroundmusicSource->volume(); }
    AudioSource& efx() const { return *sound->efxSource; }
    int independentSounds() const {
        int n = 0;
        engine.forEachObject(
            [&](GameObject* o) {
                n += o->name() == "independent sound";
                return true;
            },
            true);
        return n;
    }
    static long eventCount(const std::string& text) {
        long n = 0;
        for (const platform::LogLine& line : platform::Log::lines()) {
            n += line.kind == platform::LogKind::Event && line.text == text;
        }
        return n;
    }

    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, TwoQuickClicksDuckTheMusicToAQuarterAndBackToFull) {
    sound->PlaySingle(sound->selection);
    runFor(0.2);
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
    sound->PlaySingle(sound->selection); // ducks under the first one's duck
    runFor(0.2);
    EXPECT_FLOAT_EQ(musicVolume(), 0.25f);
    runFor(0.2); // the first click's clip ended at 0.5 s: one duck is left
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
    runFor(0.3);
    EXPECT_FLOAT_EQ(musicVolume(), 1.0f);
}

// Bursts of clicks with the game's own click (shorter than the 0.1 s duck), alone or followed by the music
// being started or stopped, as the activity buttons and Back do. Whatever the timing, the music ends at
// the volume the last start or stop gave it, and stays there.
TEST_F(SoundManagerTest, AfterAnyBurstOfClicksTheMusicSettlesAtItsOwnVolume) {
    slime::registerGameClips();
    sound->selection = platform::AudioClips::find("selection");
    enum class Then { Nothing, Play, Stop };
    struct Case {
        int clicks;
        int framesApart;
        Then then;
        int framesBefore; ///< between the last click and the start or stop
        float volume;     ///< a second and a half later
    };
    for (const Case& c : {
             Case{1, 0, Then::Nothing, 0, 1},
             Case{2, 1, Then::Nothing, 0, 1},
             Case{2, 6, Then::Nothing, 0, 1},
             Case{2, 7, Then::Nothing, 0, 1},
             Case{2, 9, Then::Nothing, 0, 1},
             Case{2, 10, Then::Nothing, 0, 1},
             Case{10, 6, Then::Nothing, 0, 1},
             Case{10, 8, Then::Nothing, 0, 1},
             Case{10, 10, Then::Nothing, 0, 1},
             Case{10, 30, Then::Nothing, 0, 1},
             Case{1, 0, Then::Play, 0, 1},
             Case{3, 8, Then::Play, 2, 1},
             Case{1, 0, Then::Stop, 3, 0},
             Case{1, 0, Then::Stop, 0, 0},
             Case{4, 7, Then::Stop, 5, 0},
         }) {
        SCOPED_TRACE(testing::Message() << c.clicks << " clicks " << c.framesApart << " frames apart, then "
                                        << static_cast<int>(c.then) << " after " << c.framesBefore);
        if (c.then == Then::Play) {
            sound->StopBackgroundMusic(); // as an activity button leaves it
        } else {
            sound->PlayBackgroundMusic();
        }
        runFor(1);
        for (int i = 0; i < c.clicks; ++i) {
            sound->PlaySingle(sound->selection);
            frames(i + 1 < c.clicks ? c.framesApart : c.framesBefore);
        }
        if (c.then == Then::Play) {
            sound->PlayBackgroundMusic();
        } else if (c.then == Then::Stop) {
            sound->StopBackgroundMusic();
        }
        runFor(1.5);
        EXPECT_FLOAT_EQ(musicVolume(), c.volume);
        EXPECT_EQ(sound->BackgroundmusicSource->isPlaying(), c.volume > 0);
    }
}

TEST_F(SoundManagerTest, StoppingTheMusicDuringADuckKeepsItAtZero) {
    sound->PlaySingle(sound->selection);
    runFor(0.2);
    sound->StopBackgroundMusic();
    runFor(1);
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_FALSE(sound->BackgroundmusicSource->isPlaying());
    sound->PlayBackgroundMusic();
    EXPECT_EQ(musicVolume(), 1);
}

// A parent who switched the sound off hears no drag either: a drag plays its clip silently and the
// effects stay off until the setting switches them on again.
TEST_F(SoundManagerTest, WithSoundOffDragSoundsAndIndependentSoundsStaySilent) {
    sound->StopEfxWithVolume();
    sound->StopBackgroundMusic();
    sound->PlayIndependentSound(sound->popsound);
    frames(1);
    EXPECT_EQ(independentSounds(), 0);

    sound->PlayMusicInDrag(sound->paste);
    EXPECT_EQ(efx().volume(), 0);
    EXPECT_TRUE(efx().isPlaying());
    sound->PlayIndependentSound(sound->popsound);
    EXPECT_EQ(independentSounds(), 0);

    sound->PlayEfxWithVolume();
    sound->PlayMusicInDrag(sound->paste);
    EXPECT_EQ(efx().volume(), 1);
    sound->StopPlayingMusicWithVolume(); // a fade to silence, not the setting
    sound->PlayMusicInDrag(sound->paste);
    EXPECT_EQ(efx().volume(), 1) << "a drag brings the effects back after a stop";
}

TEST_F(SoundManagerTest, DragSoundCalledEveryFrameRestartsOnlyAfterItEnded) {
    for (int frame = 0; frame < 72; ++frame) { // 1.2 s of a drag over a 0.5 s clip
        sound->PlayMusicInDrag(sound->paste);
        frames(1);
    }
    EXPECT_EQ(eventCount("sound paste"), 3);
}

TEST_F(SoundManagerTest, AClickCutsTheDragSound) {
    sound->PlayMusicInDrag(sound->paste);
    frames(5);
    sound->PlaySingle(sound->selection);
    EXPECT_EQ(efx().clip(), sound->selection);
    EXPECT_TRUE(efx().isPlaying());
    EXPECT_FALSE(efx().loop());
}

TEST_F(SoundManagerTest, IndependentSoundsGoAfterTheirClipAndAZeroLengthOneOnTheNextTick) {
    sound->PlayIndependentSound(sound->popsound);
    sound->PlayIndependentSound(audio_test::tone("empty", 0));
    EXPECT_EQ(independentSounds(), 2);
    frames(1);
    EXPECT_EQ(independentSounds(), 1);
    runFor(0.25);
    EXPECT_EQ(independentSounds(), 0);
}

TEST_F(SoundManagerTest, RandomPitchStaysOnTheEffectsSource) {
    sound->RandomizeSfx(sound->crusher);
    const float pitch = efx().pitch();
    EXPECT_GE(pitch, 0.95f);
    EXPECT_LE(pitch, 1.05f);
    sound->PlaySingle(sound->selection);
    EXPECT_EQ(efx().pitch(), pitch);
}

TEST_F(SoundManagerTest, RoutinesAndTweensGoOnAcrossSceneLoads) {
    sound->PlaySingle(sound->selection);
    platform::SceneManager::loadScene(1);
    runFor(0.2);
    ASSERT_EQ(platform::SceneManager::activeSceneIndex(), 1);
    EXPECT_EQ(SoundManager::instance, sound);
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
    runFor(0.5);
    EXPECT_FLOAT_EQ(musicVolume(), 1.0f);
}

TEST_F(SoundManagerTest, ASecondManagerDestroysItsOwnObject) {
    engine.requestSceneLoad(0); // scene 0 again builds another manager
    frames(2);
    EXPECT_EQ(SoundManager::instance, sound);
    EXPECT_EQ(engine.findObjectsOfType<SoundManager>().size(), 1u);
}

TEST_F(SoundManagerTest, AMissingSourceIsOneErrorLineNotACrash) {
    sound->efxSource = nullptr;
    platform::Log::clear();
    sound->PlaySingle(sound->selection);
    EXPECT_TRUE(platform::Log::hasLine("Missing reference: SoundManager.efxSource"));
}

} // namespace
