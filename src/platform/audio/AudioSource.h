#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <span>

namespace platform {

/// A component that plays one clip at a time. Its state (playing, position) is a function of the engine's
/// game clock: the position moves by game time x pitch, so it freezes at time scale 0 and never depends
/// on the sound card. A non-looping source stops by itself at the clip's end; a looping one wraps.
///
/// As in the engine we model, disabling the component or deactivating its object stops it (position
/// back to 0), and play() on a disabled source or an inactive object is refused with one log line;
/// with playOnAwake set it plays each time it is enabled.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return clip_; }
    /// Another clip stops the source (the caller plays it); the same clip changes nothing.
    void setClip(AudioClipPtr clip);

    float volume() const { return volume_; }
    /// Clamped to 0..1.
    void setVolume(float volume);
    float pitch() const { return pitch_; }
    /// Playback rate, clamped to 0..3 (this runtime does not play backwards); takes effect from now on.
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    /// Takes effect from now on: a source already past its clip's end keeps playing only while looping.
    void setLoop(bool loop);
    /// A muted source plays on unheard.
    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    /// When set, the source plays its clip each time it is enabled on an active object. False by default.
    void setPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

    /// Starts the clip from the beginning (also when playing or paused) and writes the event "sound NAME".
    /// Refused with one line: an error line without a clip, a plain line on a disabled source or inactive object.
    void play();
    /// Stops and rewinds; nothing when already stopped.
    void stop();
    /// Holds a playing source at its position; isPlaying() is false until unpause().
    void pause();
    /// Resumes a paused source where it was.
    void unpause();
    /// Playing and not paused, as of the engine's current game time.
    bool isPlaying() const;
    /// Seconds into the clip; 0 when stopped.
    float time() const;
    /// Seeks a playing or paused source, clamped into the clip; ignored when stopped (play() starts at 0).
    void setTime(float seconds);

    /// Sets the volume (clamped to 0..1) of every source of the loaded scenes: those on active objects, or
    /// all of them with `includeInactive`.
    static void setVolumeOfAll(float volume, bool includeInactive = false);
    /// Every live source in creation order, for the audio system (main thread only).
    static std::span<AudioSource* const> all();

    /// Unique for the life of the process; the mixer knows a voice by it.
    std::uint64_t serial() const { return serial_; }
    /// Moves on at every start and seek, so the mixer resynchronises its own playback cursor.
    std::uint32_t generation() const { return generation_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Progress {
        bool playing;
        double position;
    };
    Progress progressAt(double gameTime) const;
    /// Folds the time elapsed since the last change into the stored position.
    void settle();

    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    bool playing_ = false; ///< started and not yet stopped (paused included)
    bool paused_ = false;
    double position_ = 0; ///< seconds into the clip at anchor_
    double anchor_ = 0;   ///< game time position_ was taken at
    std::uint64_t serial_;
    std::uint32_t generation_ = 0;
};

} // namespace platform
