// The audio costs: the mixer's, as the share of one core that one second of 48 kHz stereo takes
// (core_pct), the limiter's share of it, and the start-up cost of synthesising the game's clips.

#include "assets/sounds/GameClips.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioLimiter.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace {

using platform::AudioClip;
using platform::AudioMixer;

constexpr int kBlock = 512; // what SDL's device asks for at a time

// Clips of the kinds the game plays: mono effects at 22050 Hz, and a stereo clip at the device rate.
platform::AudioClipPtr clip(int index) {
    const bool stereo = index % 4 == 3;
    const int rate = stereo ? AudioMixer::kSampleRate : 22050;
    const int channels = stereo ? 2 : 1;
    const int frames = rate * (1 + index % 3);
    std::vector<float> samples(static_cast<size_t>(frames * channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.3f * static_cast<float>(std::sin(0.05 * static_cast<double>(i) * (1 + index)));
    }
    return AudioClip::make("voice" + std::to_string(index), std::move(samples), channels, rate);
}

void BM_MixOneSecond(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<platform::MixVoice> voices;
    for (int i = 0; i < count; ++i) {
        // Looping, at the slightly random pitches of the game's effects, so no voice ever ends.
        voices.push_back({static_cast<std::uint64_t>(i + 1), 1, clip(i), 0.8f,
                          0.95f + 0.1f * static_cast<float>(i) / 16, true, 0.0});
    }
    AudioMixer mixer;
    std::vector<float> out(kBlock * AudioMixer::kChannels);
    int frame = 0;
    std::chrono::duration<double> spent{0};
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        for (int done = 0; done < AudioMixer::kSampleRate; done += kBlock) {
            // The frame loop publishes about every 800 frames of audio (60 frames a second).
            if (frame++ % 2 == 0) {
                voices[0].volume = frame % 4 == 0 ? 0.8f : 0.4f;
                mixer.publish(voices, true);
            }
            mixer.mixInto(out.data(), kBlock);
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
        spent += std::chrono::steady_clock::now() - begin;
    }
    // Each iteration mixes one second of sound: its time in seconds is the share of a core it takes.
    const double share = spent.count() / static_cast<double>(state.iterations());
    state.counters["core_pct"] = 100 * share;
    state.counters["per_voice_pct"] = 100 * share / count;
}

// The mixer's last stage alone, on a mix that keeps it busy (loud, so the gain moves all the time).
void BM_LimitOneSecond(benchmark::State& state) {
    platform::AudioLimiter limiter(AudioMixer::kCeiling, AudioMixer::kReleaseSeconds, AudioMixer::kSampleRate);
    std::vector<float> loud(static_cast<size_t>(AudioMixer::kSampleRate) * AudioMixer::kChannels);
    for (size_t i = 0; i < loud.size(); ++i) {
        loud[i] = (1.0f + 0.8f * static_cast<float>(std::sin(0.0003 * static_cast<double>(i)))) *
                  static_cast<float>(std::sin(0.05 * static_cast<double>(i)));
    }
    std::vector<float> block(kBlock * AudioMixer::kChannels);
    for (auto _ : state) {
        for (size_t at = 0; at < loud.size(); at += block.size()) {
            const size_t n = std::min(block.size(), loud.size() - at);
            std::copy_n(loud.begin() + static_cast<ptrdiff_t>(at), n, block.begin());
            limiter.process(block.data(), static_cast<int>(n / AudioMixer::kChannels));
        }
        benchmark::DoNotOptimize(block.data());
        benchmark::ClobberMemory();
    }
}

// What start-up pays: every effect, and the music, which the first scene asks for.
void BM_GameClipsAtStartUp(benchmark::State& state) {
    platform::Log::setEcho(nullptr);
    for (auto _ : state) {
        slime::registerGameClips();
        benchmark::DoNotOptimize(platform::AudioClips::find("music"));
    }
}

// What the simulator's screens pay on first use: the touch loops and the ambient loops.
void BM_GameClipLoops(benchmark::State& state) {
    platform::Log::setEcho(nullptr);
    const char* loops[] = {"Sounds/slime", "Sounds/waves", "Sounds/fire", "Sounds/forest", "Sounds/rain",
                           "rain",         "forest",       "waves",       "fire"};
    for (auto _ : state) {
        state.PauseTiming();
        slime::registerGameClips();
        state.ResumeTiming();
        for (const char* name : loops) {
            benchmark::DoNotOptimize(platform::AudioClips::find(name));
        }
    }
}

} // namespace

BENCHMARK(BM_MixOneSecond)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LimitOneSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameClipsAtStartUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameClipLoops)->Unit(benchmark::kMillisecond);
