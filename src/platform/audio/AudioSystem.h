#pragma once

#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"

#include <memory>
#include <vector>

namespace platform {

class SdlAudioDevice;

enum class AudioOutput {
    Device,  ///< SDL's audio device; silent (one log line) when none opens
    Offline, ///< no device and no SDL: the mix is rendered only by mixInto calls (tests, benchmarks)
};

/// The engine subsystem that hands the sources' state to the mixer: in the render phase of every frame
/// it publishes the playing sources as voices. The program adds one to the engine and keeps it alive
/// while the engine runs.
class AudioSystem : public EngineSubsystem {
public:
    explicit AudioSystem(AudioOutput output = AudioOutput::Device);
    /// Closes the device first, so SDL's audio thread has stopped before the mixer goes.
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    void render() override { publish(); }

    /// Publishes the voices of every playing source now; the frame does it in its render phase.
    void publish();
    /// True while an SDL device plays the mix.
    bool hasDevice() const { return device_ != nullptr; }
    /// Renders `frames` stereo frames of the mix into `out` (offline; asserts that no device pulls the mix).
    void mixInto(float* out, int frames);

private:
    AudioMixer mixer_;
    std::unique_ptr<SdlAudioDevice> device_;
    std::vector<MixVoice> voices_;
    bool reportedTooMany_ = false;
};

} // namespace platform
