/*
 * Plays the game's sounds through three shared sources and, for sounds that must overlap, through
 * short-lived objects. PlaySingle records when its clip ends in duckEnds_, and
 * tweenMusicToDuckedVolume works out the music volume from that list and musicVolume_, once at the
 * start and again from a routine at the end. Starting or stopping the music goes through
 * setMusicVolume, which resets that shared state. Effects on the shared source replace one
 * another, while effectsOn_ remembers the sound setting for drag sounds.
 */
#include "shell/SoundManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Required.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace slime {

using platform::AudioSource;

SoundManager* SoundManager::instance = nullptr;

namespace {
// A null clip counts as zero seconds, so callers can compute end times and waits without testing
// for it.
float lengthOf(const SoundManager::Clip& clip) {
    return clip != nullptr ? clip->length() : 0.0f;
}
} // namespace

PLATFORM_STATIC_RESET(SoundManager_instance) {
    SoundManager::instance = nullptr;
}

void SoundManager::awake() {
    if (BackgroundmusicSource) {
        // Clicks made before the music is first started duck from this value: a scene volume of
        // 0.6 goes to 0.3 for one click and back to 0.6.
        musicVolume_ = BackgroundmusicSource->volume(); // the scene's setting, until the music is started
    }
    if (instance == nullptr) {
        instance = this;
    } else if (instance != this) {
        platform::destroy(&gameObject());
    }
    platform::dontDestroyOnLoad(&gameObject());
}

// A duplicate destroyed in awake also comes through here; the comparison keeps it from clearing
// the pointer to the surviving instance.
void SoundManager::onDestroy() {
    // A destroyed instance reads as null to every caller, as the engine we model makes it.
    if (instance == this) {
        instance = nullptr;
    }
}

AudioSource* SoundManager::efx() {
    return platform::required(efxSource, "SoundManager.efxSource");
}

AudioSource* SoundManager::background() {
    return platform::required(efxBackgrondSource, "SoundManager.efxBackgrondSource");
}

AudioSource* SoundManager::music() {
    return platform::required(BackgroundmusicSource, "SoundManager.BackgroundmusicSource");
}

void SoundManager::tweenMusicToDuckedVolume() {
    AudioSource* source = music();
    if (source == nullptr) {
        return;
    }
    // A duck is over once its clip's end is reached, by the same clock test as the routine's wait; one
    // whose routine never came (its object was deactivated meanwhile) stops counting all the same.
    const double now = platform::Engine::current().clock().gameTime;
    std::erase_if(duckEnds_, [now](double end) { return end <= now + platform::kClockTolerance; });
    // Each remaining duck halves the volume: with musicVolume_ 1, two entries give 0.25, one gives
    // 0.5 and none gives 1. A musicVolume_ of 0 stays 0, so clicks cannot bring stopped music back
    // up.
    const float to = std::ldexp(musicVolume_, -static_cast<int>(duckEnds_.size()));
    // The old tween must end first, or two would write the same volume. The new one starts from
    // the source's present volume, so an interrupted fade goes on without a jump.
    musicTween_.kill();
    // The lambda holds a Ref and tests it at each step, because the source may be destroyed while
    // the tween runs.
    platform::Ref<AudioSource> target = source;
    musicTween_ = platform::Tween::value(source->volume(), to, 0.1f, [target](float v) {
                      if (target) {
                          target->setVolume(v);
                      }
                  }).setTarget(source);
}

// Killing the tween comes first, since a running one would overwrite the new volume at its next
// step. Routines of earlier clicks may still wake later; they find no ducks of their own and tween
// to musicVolume_, the value set here.
void SoundManager::setMusicVolume(AudioSource& source, float volume) {
    musicTween_.kill();
    duckEnds_.clear();
    musicVolume_ = volume;
    source.setVolume(volume);
}

void SoundManager::PlaySingle(Clip clip) {
    AudioSource* source = efx();
    if (source == nullptr) {
        return;
    }
    source->setLoop(false);
    source->setClip(clip);
    const float length = lengthOf(clip);
    // The end must be recorded before the tween is started, or this click would not be counted. A
    // 0.3 second clip at game time 10 adds 10.3; a null clip adds the present time and is dropped
    // again at once, so it ducks nothing.
    duckEnds_.push_back(platform::Engine::current().clock().gameTime + length);
    tweenMusicToDuckedVolume();
    startRoutine("PlaySingleIsEnded", length);
    source->play();
}

// Removes no particular duck: the helper drops every end time that has passed, so routines of
// overlapping clips need not know of each other.
platform::Routine SoundManager::PlaySingleIsEnded(float time) {
    co_await platform::WaitForSeconds{time};
    tweenMusicToDuckedVolume();
}

void SoundManager::PlaySingleAtEnd(Clip clip) {
    AudioSource* source = efx();
    if (source == nullptr || source->isPlaying()) {
        return;
    }
    // Back to full volume after a fade, but never past the sound setting: with sound switched off a
    // drag stays as silent as every other effect.
    source->setVolume(effectsOn_ ? 1.0f : 0.0f);
    source->setClip(clip);
    source->play();
}

void SoundManager::PlayMusicInDrag(Clip clip) {
    PlaySingleAtEnd(std::move(clip));
}

// Clears the loop flag, which PlaySingleAtEnd leaves as it was, and does not touch the volume, so
// after StopEfxWithVolume the clip runs at volume 0.
void SoundManager::PlaySingleAtEndAndStop(Clip clip) {
    AudioSource* source = efx();
    if (source == nullptr || source->isPlaying()) {
        return;
    }
    source->setClip(clip);
    source->setLoop(false);
    source->play();
}

void SoundManager::StopPlaySingle() {
    if (AudioSource* source = efx()) {
        source->stop();
        source->setLoop(false);
    }
}

void SoundManager::RandomizeSfx(const ClipList& clips) {
    AudioSource* source = efx();
    if (source == nullptr) {
        return;
    }
    const int index = platform::Random::range(0, static_cast<int>(clips.size()));
    const float pitch = platform::Random::range(lowPitchRange, highPitchRange);
    source->setPitch(pitch);
    // An empty list is a caller's mistake the game never makes; it plays nothing rather than crash.
    source->setClip(index < static_cast<int>(clips.size()) ? clips[static_cast<size_t>(index)] : nullptr);
    source->play();
}

// Records no duck, so the music keeps its volume while the clip plays.
void SoundManager::PlaySingleForSec(Clip clip, float t) {
    AudioSource* source = efx();
    if (source == nullptr) {
        return;
    }
    source->setClip(clip);
    startRoutine("StopClip", t);
    source->play();
}

platform::Routine SoundManager::StopClip(float t) {
    co_await platform::WaitForSeconds{t};
    StopPlaySingle();
}

// Despite its name it sets the loop flag of the effects source, not of the music, and starts
// nothing.
void SoundManager::PlayMusicInLoop(bool Loop) {
    if (AudioSource* source = efx()) {
        source->setLoop(Loop);
    }
}

// The steps of StopEfxWithVolume without switching the effects off: a stop, not the sound setting.
void SoundManager::StopPlayingMusicWithVolume() {
    if (AudioSource* source = efx()) {
        source->setVolume(0);
        source->stop();
    }
}

void SoundManager::StopEfxWithVolume() {
    // Set before the source is looked up, so the setting is remembered even when the effects
    // source is missing. PlaySingleAtEnd reads it to choose between volume 1 and 0.
    effectsOn_ = false;
    StopPlayingMusicWithVolume();
}

void SoundManager::PlayEfxWithVolume() {
    effectsOn_ = true;
    if (AudioSource* source = efx()) {
        source->setVolume(1);
        source->stop();
    }
}

void SoundManager::PlayMusicEfxBGInLoop(Clip clip) {
    if (AudioSource* source = background()) {
        source->setVolume(1);
        source->setClip(clip);
        source->setLoop(true);
        source->play();
    }
}

// Leaves the volume at 0; PlayMusicEfxBGInLoop sets it back to 1, whereas PlayBackgroundMusic with
// a clip does not.
void SoundManager::StopPlayingEfxBGMusicWithVolume() {
    if (AudioSource* source = background()) {
        source->setVolume(0);
        source->stop();
    }
}

AudioSource& SoundManager::playOnItsOwnObject(const Clip& clip) {
    platform::GameObject* object = platform::GameObject::create("independent sound");
    AudioSource* source = object->addComponent<AudioSource>();
    source->setClip(clip);
    source->play();
    // The list must hold exactly a Ref to the object and a float, in this order, because
    // std::any_cast matches exact types: a double for the seconds would be refused and the object
    // never destroyed by the routine.
    startRoutine("destroyEfxIndependentGO",
                 std::vector<std::any>{platform::Ref<platform::GameObject>(object), lengthOf(clip)});
    return *source;
}

void SoundManager::PlayIndependentSound(Clip clip) {
    AudioSource* source = efx();
    // The new object's source does not take over the effects volume, so this test is what keeps
    // such sounds silent while sound is off.
    if (source == nullptr || source->volume() == 0) {
        return;
    }
    playOnItsOwnObject(clip);
}

void SoundManager::PlayIndependentSoundRandomPitch(Clip clip, float minPitch, float maxPitch) {
    // The pitch is set on the new source alone, so the shared effects source keeps its own.
    playOnItsOwnObject(clip).setPitch(platform::Random::range(minPitch, maxPitch));
}

platform::Routine SoundManager::destroyEfxIndependentGO(std::vector<std::any> parms) {
    const auto* object = parms.size() == 2 ? std::any_cast<platform::Ref<platform::GameObject>>(&parms[0]) : nullptr;
    const auto* seconds = parms.size() == 2 ? std::any_cast<float>(&parms[1]) : nullptr;
    if (object == nullptr || seconds == nullptr) {
        platform::Log::error("destroyEfxIndependentGO needs the object and its seconds");
        co_return;
    }
    const platform::Ref<platform::GameObject> target = *object;
    co_await platform::WaitForSeconds{*seconds};
    platform::destroy(target.get()); // gone already when its scene was unloaded meanwhile
}

void SoundManager::PlayBackgroundMusic() {
    if (AudioSource* source = music()) {
        setMusicVolume(*source, 1);
        source->play();
    }
}

void SoundManager::PlayBackgroundMusic(Clip clip) {
    if (AudioSource* source = background()) {
        source->setClip(clip);
        source->play();
    }
}

void SoundManager::StopBackgroundMusic() {
    if (AudioSource* source = music()) {
        // Storing 0 as the music's own volume, not just stopping the source, makes later clicks
        // tween from 0 to 0.
        setMusicVolume(*source, 0);
        source->stop();
    }
}

// musicVolume_ and the ducks are left alone, so the new clip inherits the present volume.
void SoundManager::ChangeBackgroundMusic(Clip clip) {
    if (AudioSource* source = music()) {
        source->setClip(clip);
    }
}

} // namespace slime
