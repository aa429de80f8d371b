#include "shell/SoundManager.h"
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
    sound->PlaySingle(sound->selection); // halves what it reads now
    runFor(0.2);
    EXPECT_FLOAT_EQ(musicVolume(), 0.25f);
    runFor(0.2); // the first click's clip ended at 0.5 s: doubled
    EXPECT_FLOAT_EQ(musicVolume(), 0.5f);
    runFor(0.3);
    EXPECT_FLOAT_EQ(musicVolume(), 1.0f);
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

TEST_F(SoundManagerTest, WithSoundOffIndependentSoundsStaySilentButADragSoundComesBack) {
    sound->StopEfxWithVolume();
    sound->StopBackgroundMusic();
    sound->PlayIndependentSound(sound->popsound);
    frames(1);
    EXPECT_EQ(independentSounds(), 0);

    sound->PlayMusicInDrag(sound->paste);
    EXPECT_EQ(efx().volume(), 1);
    EXPECT_TRUE(efx().isPlaying());
    EXPECT_TRUE(platform::Log::hasEvent("sound paste"));
    sound->PlayIndependentSound(sound->popsound); // heard again from now on
    EXPECT_EQ(independentSounds(), 1);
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
