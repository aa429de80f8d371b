#pragma once

// The game's single audio component. It owns three sources, a one-voice effects source, a looping
// background-effect source and the music source, and the clips the scenes play. Everything else in
// the game reaches it through SoundManager::instance:
//
//     SoundManager::instance->PlaySingle(SoundManager::instance->selection);   // a click, music ducks
//     SoundManager::instance->PlayMusicInDrag(paste);                          // every frame of a drag
//     SoundManager::instance->PlayIndependentSound(popsound);                  // overlaps freely
//
// Music ducking: the music has its own volume, 1 after PlayBackgroundMusic and 0 after
// StopBackgroundMusic, and every PlaySingle ducks it by half for the clip's length. The ducks of clips
// still sounding stack: one click takes the music to half, two overlapping clicks to a quarter. Each
// click's start and end tween the music over 0.1 s to its own volume halved once per click then
// sounding, so after any burst of clicks the last one's end brings it back to exactly that volume.
// PlayBackgroundMusic and StopBackgroundMusic set the volume outright: they end the running tween and
// the ducks of clicks still sounding (a click just before them no longer pulls the new volume down).
//
// The first SoundManager created becomes the instance and survives every scene load (its routines and
// tweens go on across loads); a later one destroys its own object. Its routines wait in game time.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/routine/Operations.h"
#include "platform/tween/TweenHandle.h"

#include <any>
#include <vector>

namespace slime {

class SoundManager : public platform::Component {
    PLATFORM_OPERATIONS(SoundManager, PLATFORM_OP(SoundManager, PlaySingleIsEnded), PLATFORM_OP(SoundManager, StopClip),
                        PLATFORM_OP(SoundManager, destroyEfxIndependentGO), PLATFORM_OP(SoundManager, StopPlaySingle),
                        PLATFORM_OP(SoundManager, StopEfxWithVolume), PLATFORM_OP(SoundManager, PlayEfxWithVolume),
                        PLATFORM_OP(SoundManager, StopPlayingMusicWithVolume),
                        PLATFORM_OP(SoundManager, StopPlayingEfxBGMusicWithVolume),
                        PLATFORM_OP(SoundManager, StopBackgroundMusic))

public:
    using Clip = platform::AudioClipPtr;
    using ClipList = std::vector<platform::AudioClipPtr>;

    platform::Ref<platform::AudioSource> efxSource;
    platform::Ref<platform::AudioSource> efxBackgrondSource;
    platform::Ref<platform::AudioSource> BackgroundmusicSource;
    /// The single live instance; null until the first one wakes and after it is destroyed.
    static SoundManager* instance;
    Clip paste;
    Clip slime;
    Clip selection;
    Clip popsound;
    Clip spray;
    Clip cutting;
    Clip nailpolish;
    Clip unicorn1, unicorn2, unicorn3, unicorn4, unicorn5, unicorn6;
    ClipList slimesound;
    ClipList crusher;
    Clip poking;
    Clip racketupsound;
    Clip crusher1;
    ClipList slimeparticle;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;

    /// A one-shot on the effects source; the music ducks to half for the clip's length.
    void PlaySingle(Clip clip);
    /// Plays on the effects source at volume 1 unless it is already playing.
    void PlaySingleAtEnd(Clip clip);
    /// The same as PlaySingleAtEnd; drag tools call it every frame, so the clip plays back to back.
    void PlayMusicInDrag(Clip clip);
    /// Plays unless the effects source is playing; the volume stays as it is.
    void PlaySingleAtEndAndStop(Clip clip);
    void StopPlaySingle();
    /// A random clip of the list at a random pitch in [lowPitchRange, highPitchRange]; the pitch stays
    /// on the effects source until the next call.
    void RandomizeSfx(const ClipList& clips);
    /// Plays the clip and stops the effects source after `t` seconds.
    void PlaySingleForSec(Clip clip, float t);
    void PlayMusicInLoop(bool Loop);
    void StopPlayingMusicWithVolume();
    void StopEfxWithVolume();
    /// Sets the effects volume back to 1 and stops the effects source.
    void PlayEfxWithVolume();
    void PlayMusicEfxBGInLoop(Clip clip);
    void StopPlayingEfxBGMusicWithVolume();
    /// The clip on a new object of its own, destroyed after the clip's length; nothing when the
    /// effects volume is exactly 0.
    void PlayIndependentSound(Clip clip);
    /// The same at a random pitch, without the volume test.
    void PlayIndependentSoundRandomPitch(Clip clip, float minPitch, float maxPitch);
    /// Music at volume 1, whatever the sound setting says.
    void PlayBackgroundMusic();
    /// Plays `clip` on the background-effect source (not the music source).
    void PlayBackgroundMusic(Clip clip);
    void StopBackgroundMusic();
    /// Changes the music clip without restarting it.
    void ChangeBackgroundMusic(Clip clip);

protected:
    void awake() override;
    void onDestroy() override;

private:
    platform::Routine PlaySingleIsEnded(float time);
    platform::Routine StopClip(float t);
    /// `parms`: the object (a Ref<GameObject>) and the seconds to wait (a float).
    platform::Routine destroyEfxIndependentGO(std::vector<std::any> parms);

    platform::AudioSource* efx();
    platform::AudioSource* background();
    platform::AudioSource* music();
    /// Tweens the music over 0.1 s to its own volume halved once per click still sounding.
    void tweenMusicToDuckedVolume();
    /// Sets the music's own volume outright, ending the ducks and the tween.
    void setMusicVolume(platform::AudioSource& source, float volume);
    /// Plays the clip on a new object of its own, destroyed after the clip's length.
    platform::AudioSource& playOnItsOwnObject(const Clip& clip);

    float efxSourceVolumeBackup = 0;   // kept from the scene data's layout; never read or written
    float musicVolume_ = 1;            ///< the music's volume without ducks: what the last start or stop set
    bool effectsOn_ = true;            ///< the sound setting as StopEfxWithVolume / PlayEfxWithVolume last set it
    std::vector<double> duckEnds_;     ///< game times at which the ducking clicks' clips end
    platform::TweenHandle musicTween_; ///< the one tween on the music volume, if any
};

} // namespace slime
