/*
 * Works out a source's playback state on demand from the game clock instead of advancing it each
 * frame. position_ and anchor_ hold a position and the game time it was taken at; progressAt()
 * extrapolates from that pair without changing anything, and settle() stores the result as the new
 * pair. A change of pitch, loop or pause has to settle first, or it would also apply to time
 * already past.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr float kMaximumPitch = 3;

// Construction appends and std::erase keeps the order of the rest, so serials increase along the
// list, as AudioMixer::publish() requires.
std::vector<AudioSource*>& liveSources() {
    static std::vector<AudioSource*> sources;
    return sources;
}

std::uint64_t gNextSerial = 1;

double gameTimeNow() {
    return Engine::current().clock().gameTime;
}

} // namespace

AudioSource::AudioSource() : serial_(gNextSerial++) {
    liveSources().push_back(this);
}

AudioSource::~AudioSource() {
    std::erase(liveSources(), this);
}

std::span<AudioSource* const> AudioSource::all() {
    return liveSources();
}

void AudioSource::setVolumeOfAll(float volume, bool includeInactive) {
    for (AudioSource* source : Engine::current().findObjectsOfType<AudioSource>(includeInactive)) {
        source->setVolume(volume);
    }
}

void AudioSource::setClip(AudioClipPtr clip) {
    if (clip == clip_) {
        return;
    }
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::setPitch(float pitch) {
    // Books the elapsed time at the old rate: 2 s at pitch 1, then 1 s at pitch 2, gives 2 + 1 * 2
    // = 4 s, not 6.
    settle();
    pitch_ = std::clamp(pitch, 0.0f, kMaximumPitch);
}

void AudioSource::setLoop(bool loop) {
    settle();
    loop_ = loop;
}

void AudioSource::play() {
    if (clip_ == nullptr) {
        Log::error("Audio source on '" + gameObject().name() + "' has no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::info("Can not play a disabled audio source on '" + gameObject().name() + "'");
        return;
    }
    playing_ = true;
    paused_ = false;
    position_ = 0;
    anchor_ = gameTimeNow();
    ++generation_;
    Log::event("sound " + clip_->name());
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
}

void AudioSource::pause() {
    settle();
    if (playing_) {
        paused_ = true;
    }
}

void AudioSource::unpause() {
    // For a paused source this only moves anchor_ to now, so the length of the pause does not
    // count as playback.
    settle();
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return !paused_ && progressAt(gameTimeNow()).playing;
}

float AudioSource::time() const {
    return static_cast<float>(progressAt(gameTimeNow()).position);
}

void AudioSource::setTime(float seconds) {
    settle();
    if (!playing_) {
        return;
    }
    // clip_ is set here: play() refuses to start without a clip, and setClip() stops the source
    // before swapping it.
    position_ = std::clamp(static_cast<double>(seconds), 0.0, clip_->lengthSeconds());
    ++generation_;
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_ != nullptr) {
        play();
    }
}

void AudioSource::onDisable() {
    stop();
}

AudioSource::Progress AudioSource::progressAt(double gameTime) const {
    if (!playing_) {
        return {false, 0};
    }
    if (paused_) {
        return {true, position_};
    }
    const double length = clip_->lengthSeconds();
    double position = position_ + (gameTime - anchor_) * pitch_;
    if (position < length - kClockTolerance) {
        return {true, position};
    }
    if (!loop_) {
        return {false, 0};
    }
    // Leaves before std::fmod, which would give NaN for a length of 0.
    if (length <= kClockTolerance) {
        return {true, 0};
    }
    // A 3 s clip at pitch 2, 2 s after its start: 4 s wraps to 1 s.
    position = std::fmod(position, length);
    return {true, position > length - kClockTolerance ? 0 : position};
}

void AudioSource::settle() {
    const double now = gameTimeNow();
    const Progress progress = progressAt(now);
    playing_ = progress.playing;
    paused_ = paused_ && playing_;
    position_ = progress.position;
    anchor_ = now;
}

} // namespace platform
