#pragma once

// A fresh engine whose scene 0 holds the three managers the shell's handlers talk to, as the game's first
// scene holds them: a SoundManager with its three sources and short test tones (a looping "music", a
// 0.5 s "selection"), a VibrationManager, and an ads facade on the simulated network with an account and
// every ad kind preloaded, without the interstitial cap. The test gives the scenes from index 1 on; helpers count log
// lines and events, also from a mark, so a test can ask what one press wrote.

#include "ads/AdsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"
#include "support/EngineFixture.h"

#include "platform/audio/AudioTestClips.h"

#include <string>
#include <vector>

namespace shell_testing {

/// The surviving sound manager and two of its sources.
inline slime::SoundManager& sound() {
    return *slime::SoundManager::instance;
}
inline platform::AudioSource& music() {
    return *sound().BackgroundmusicSource;
}
inline platform::AudioSource& efx() {
    return *sound().efxSource;
}

class ShellTest : public testing_support::EngineTest {
protected:
    /// Builds scene 0 with the managers and runs its first frame; `scenes` become indices 1, 2, ...; every
    /// index up to 13 that `scenes` leaves out loads empty.
    void startGame(std::vector<platform::SceneEntry> scenes = {}) {
        std::vector<platform::SceneEntry> table{{"first", buildManagers}};
        for (auto& s : scenes) {
            table.push_back(std::move(s));
        }
        while (table.size() < 14) {
            table.push_back({"scene " + std::to_string(table.size()), {}});
        }
        engine.setSceneTable(std::move(table));
        engine.requestSceneLoad(0);
        frames(1);
    }
    /// Loads the scene and runs the frame that builds it (its components' start included).
    void load(int index) {
        engine.requestSceneLoad(index);
        frames(1);
    }

    /// A position in the log; the counts below can start from it.
    static size_t mark() { return platform::Log::lines().size(); }
    /// Events equal to `text` written since `from`.
    static int events(const std::string& text, size_t from = 0) { return count(platform::LogKind::Event, text, from); }
    /// Plain lines equal to `text` written since `from`.
    static int infos(const std::string& text, size_t from = 0) { return count(platform::LogKind::Info, text, from); }
    /// Error lines containing `text` written since `from`.
    static int errors(const std::string& text, size_t from = 0) {
        const auto& lines = platform::Log::lines();
        int n = 0;
        for (size_t i = from; i < lines.size(); ++i) {
            n += lines[i].kind == platform::LogKind::Error && lines[i].text.find(text) != std::string::npos;
        }
        return n;
    }

private:
    static int count(platform::LogKind kind, const std::string& text, size_t from) {
        const auto& lines = platform::Log::lines();
        int n = 0;
        for (size_t i = from; i < lines.size(); ++i) {
            n += lines[i].kind == kind && lines[i].text == text;
        }
        return n;
    }

    static void buildManagers(platform::Scene& scene) {
        using platform::AudioSource;
        platform::GameObject* object = scene.createObject("SoundManager");
        auto* manager = object->addComponent<slime::SoundManager>();
        manager->efxSource = object->addComponent<AudioSource>();
        manager->efxBackgrondSource = object->addComponent<AudioSource>();
        AudioSource* musicSource = object->addComponent<AudioSource>();
        musicSource->setClip(audio_test::tone("music", 2, 8000));
        musicSource->setLoop(true);
        manager->BackgroundmusicSource = musicSource;
        manager->selection = audio_test::tone("selection", 0.5, 8000);

        scene.createObject("VibrationManager")->addComponent<slime::VibrationManager>();

        auto* ads = scene.createObject("AdsManager")->addComponent<slime::AdsManager>();
        ads->accountName = slime::AdsManager::Account::GooglePlay;
        ads->admobAdPlacement = slime::AdsManager::AdmobAdPlacements::AllPlacements;
        ads->admobBannerID = "banner";
        ads->admobInterstitialID = {"inter-0"};
        ads->admobRewardedID = {"reward-0"};
        ads->admobAppOpenID = {};
        ads->minSecondsBetweenInterstitials = 0; // the loaders' own ad timing
        ads->privacyPolicyLink = "https://example.com/privacy";
    }
};

} // namespace shell_testing
