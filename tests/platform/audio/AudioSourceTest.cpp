/*
 * Checks the source's game-side state: its position, whether it plays, its volume and the lines it
 * logs. No sound is rendered; the position moves only as the fixture runs frames of 1/60 s, scaled
 * by pitch and time scale. The fixture's clip lasts 0.5 s, so at pitch 1 it ends on the 30th
 * frame, and most frame counts below stand just before or on such an end.
 */
#include "support/EngineFixture.h"

#include "AudioTestClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>

using platform::AudioSource;
using platform::GameObject;

namespace {

class AudioSourceTest : public testing_support::EngineTest {
protected:
    AudioSource* source = GameObject::create("speaker")->addComponent<AudioSource>();

    AudioSourceTest() { source->setClip(audio_test::tone("beep", 0.5, 22050)); }

    // Counts the events whose whole text is "sound " and the clip's name, so a refused play()
    // shows up as a missing one.
    static long soundEvents(const std::string& clip) {
        const auto& lines = platform::Log::lines();
        return std::count_if(lines.begin(), lines.end(), [&](const platform::LogLine& l) {
            return l.kind == platform::LogKind::Event && l.text == "sound " + clip;
        });
    }
};

// One row for the clock test: the settings, the frames to run, and the state expected afterwards.
// A source that has stopped reports time 0.
struct ClockCase {
    const char* name;
    float pitch;
    bool loop;
    float timeScale;
    int frames;
    bool playing;
    float time;
};

TEST_F(AudioSourceTest, PositionFollowsGameTimeTimesPitch) {
    // Position is frames / 60 * pitch * time scale. At pitch 2, 14 frames give 28/60 s, still
    // under 0.5, and 15 reach the end. A loop takes whole clip lengths off: 45 frames are 0.75 s
    // and leave 0.25.
    const ClockCase cases[] = {
        {"plays to the last frame", 1, false, 1, 29, true, 29.0f / 60},
        {"stops at the clip's end after 30 frames", 1, false, 1, 30, false, 0},
        {"pitch 2 plays for half as long", 2, false, 1, 14, true, 28.0f / 60},
        {"pitch 2 stops after 15 frames", 2, false, 1, 15, false, 0},
        {"a loop wraps at the end", 1, true, 1, 45, true, 0.25f},
        {"a loop wraps exactly at the end", 1, true, 1, 60, true, 0},
        {"time scale 0 freezes it", 1, false, 0, 100, true, 0},
        {"time scale 0.5 slows it", 1, false, 0.5f, 30, true, 0.25f},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Time::setTimeScale(c.timeScale);
        source->setPitch(c.pitch);
        source->setLoop(c.loop);
        source->play();
        frames(c.frames);
        EXPECT_EQ(source->isPlaying(), c.playing);
        EXPECT_NEAR(source->time(), c.time, 1e-4);
        // The cases share one source, so each leaves it stopped for the next.
        source->stop();
    }
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStartAndLogsTheClip) {
    source->play();
    frames(12);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4);
    source->play();
    EXPECT_EQ(source->time(), 0);
    // 12 + 29 frames would be past the clip's end if play() had gone on from 0.2 s.
    frames(29);
    EXPECT_TRUE(source->isPlaying()) << "the restart gives the clip its whole length again";
    EXPECT_EQ(soundEvents("beep"), 2);
}

TEST_F(AudioSourceTest, PlayedInAFrameStartsAtZeroForTheRestOfIt) {
    source->play();
    EXPECT_EQ(source->time(), 0);
    // The frame after play() is the first one that moves the position.
    frames(1);
    EXPECT_NEAR(source->time(), 1.0f / 60, 1e-6);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnpauseGoesOn) {
    source->play();
    frames(6);
    source->pause();
    // Twice the clip's length passes while paused and must not count. Of the clip's 30 frames 6
    // are used, so 24 remain: still playing after 23, ended after one more.
    frames(60);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 1e-4);
    source->unpause();
    frames(23);
    EXPECT_TRUE(source->isPlaying());
    frames(1);
    EXPECT_FALSE(source->isPlaying()) << "0.1 s before the pause and 0.4 s after it";
}

TEST_F(AudioSourceTest, SeekMovesThePositionAndTheGeneration) {
    source->play();
    const auto started = source->generation();
    source->setTime(0.4f);
    // The generation is how a seek shows to others; the mixer moves its cursor only when it
    // changes.
    EXPECT_NE(source->generation(), started);
    // From 0.4 s, five frames reach 0.483 and the sixth reaches the end at 0.5.
    frames(5);
    EXPECT_TRUE(source->isPlaying());
    frames(1);
    EXPECT_FALSE(source->isPlaying());
    source->setTime(0.3f);
    EXPECT_EQ(source->time(), 0) << "a stopped source does not seek";
}

TEST_F(AudioSourceTest, ChangingThePitchKeepsThePositionReached) {
    source->play();
    frames(15); // 0.25 s
    // Only time from here on runs at the new pitch. Scaling all the time since play() would throw
    // the position back to 0.125 s.
    source->setPitch(0.5f);
    frames(29);
    EXPECT_TRUE(source->isPlaying());
    frames(1);
    EXPECT_FALSE(source->isPlaying()) << "the last 0.25 s take 0.5 s at half pitch";
}

TEST_F(AudioSourceTest, ANewClipStopsTheSource) {
    source->play();
    source->setClip(audio_test::tone("boop", 1.0));
    // Setting a clip does not start it; the next play() does, and logs the new name.
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_TRUE(platform::Log::hasEvent("sound boop"));
}

TEST_F(AudioSourceTest, DisablingOrDeactivatingStopsAndRefusesPlay) {
    source->play();
    frames(6);
    source->gameObject().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    // Refused while the object is inactive: it writes the error line and no sound event.
    source->play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(platform::Log::hasLine("Can not play a disabled audio source"));
    source->gameObject().setActive(true);
    EXPECT_FALSE(source->isPlaying()) << "reactivating does not resume";

    source->play();
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Three calls to play(), one of them refused.
    EXPECT_EQ(soundEvents("beep"), 2);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeItIsEnabled) {
    source->setPlayOnAwake(true);
    // The source was already awake when the flag was set, so it takes a switch off and on to
    // trigger it.
    source->setEnabled(false);
    source->setEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    auto* fresh = GameObject::create("ambience")->addComponent<AudioSource>();
    // The flag is off by default, so a new source stays silent until told to play.
    EXPECT_FALSE(fresh->playOnAwake());
}

TEST_F(AudioSourceTest, PlayWithoutAClipWritesAnErrorLine) {
    auto* empty = GameObject::create("mute")->addComponent<AudioSource>();
    // A missing clip is logged and play() returns with the source stopped.
    empty->play();
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_TRUE(platform::Log::hasLine("has no clip"));
}

TEST_F(AudioSourceTest, VolumeIsClampedAndSetForAllActiveSources) {
    // Values outside 0 to 1 are pulled to the nearer end, not refused.
    source->setVolume(2);
    EXPECT_EQ(source->volume(), 1);
    source->setVolume(-1);
    EXPECT_EQ(source->volume(), 0);

    auto* hidden = GameObject::create("hidden")->addComponent<AudioSource>();
    hidden->gameObject().setActive(false);
    AudioSource::setVolumeOfAll(0.25f);
    EXPECT_EQ(source->volume(), 0.25f);
    EXPECT_EQ(hidden->volume(), 1) << "only sources on active objects are found";
    // The second argument takes in sources on inactive objects too.
    AudioSource::setVolumeOfAll(0, true);
    EXPECT_EQ(hidden->volume(), 0);
}

} // namespace
