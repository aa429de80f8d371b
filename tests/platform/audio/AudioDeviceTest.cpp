/*
 * Plays a looping tone through the real device path and checks what came out of it. Two
 * environment variables choose SDL's file-writing driver and its target, so they must be set
 * before the audio system is created and stay set until it is gone. The engine runs one frame to
 * hand the source over, the test sleeps while SDL's thread writes, and the file is then read back
 * as raw floats.
 */
#include "support/EngineFixture.h"

#include "AudioTestClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Sets an environment variable for the test's length.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied, since the pointer from getenv may no longer be valid after
        // setenv.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    // Empty means the variable was not set before, in which case the destructor unsets it.
    std::optional<std::string> old_;
};

using AudioDeviceTest = testing_support::EngineTest;

// SDL's "disk" driver plays into a file in real time, so what the sound card would get can be read back.
TEST_F(AudioDeviceTest, SdlsThreadPlaysTheMixAtTheSourcesVolume) {
    // The process id keeps test runs going on at the same time out of each other's file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("slime-audio-" + std::to_string(::getpid()) + ".raw");
    const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnv output("SDL_DISKAUDIOFILE", file.string());
    {
        // The inner block destroys the audio system before the file is read, while both variables
        // are still set.
        platform::AudioSystem audio(platform::AudioOutput::Device);
        if (!audio.hasDevice()) {
            GTEST_SKIP() << "SDL's disk audio driver does not open here";
        }
        engine.addSubsystem(&audio);
        auto* source = platform::GameObject::create("speaker")->addComponent<platform::AudioSource>();
        source->setClip(audio_test::tone("tone", 0.1));
        source->setLoop(true);
        source->setVolume(0.5f);
        source->play();
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        engine.removeSubsystem(&audio);
    }

    std::ifstream in(file, std::ios::binary);
    std::vector<float> samples;
    float value = 0;
    while (in.read(reinterpret_cast<char*>(&value), sizeof value)) {
        samples.push_back(value);
    }
    in.close();
    std::filesystem::remove(file);

    float peak = 0;
    size_t sounding = 0;
    for (const float s : samples) {
        peak = std::max(peak, std::abs(s));
        sounding += std::abs(s) > 1e-3f ? 1 : 0;
    }
    EXPECT_GT(sounding, 2u * 4800) << "at least 0.05 s of sound on both sides";
    // The loudest sample is the tone's 0.5 times the volume 0.5, so 0.25 times the headroom.
    EXPECT_NEAR(peak, audio_test::kToneAmplitude * 0.5f * platform::AudioMixer::kHeadroom, 2e-3);
}

} // namespace
