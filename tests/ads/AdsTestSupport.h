#pragma once

// A fresh engine whose scene 0 holds an ads facade on the simulated network, and helpers to read what
// the game wrote and asked for.

#include "ads/AdMobAdsProvider.h"
#include "ads/AdsManager.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace ads_testing {

using slime::AdsManager;

class AdsTest : public testing_support::EngineTest {
protected:
    using Configure = std::function<void(AdsManager&)>;

    /// Loads scene 0 with a facade set up as a plain working build (an account, three ids per tier list,
    /// no preload, no move to the menu, no consent dialog, no interstitial cap) and then by `configure`;
    /// scene 1 is empty.
    void startAds(const Configure& configure = {}, int sceneCount = 2) {
        std::vector<platform::SceneEntry> table;
        table.push_back({"first", [configure](platform::Scene& scene) {
                             auto* ads = scene.createObject("AdsManager")->addComponent<AdsManager>();
                             ads->accountName = AdsManager::Account::GooglePlay;
                             ads->admobBannerID = "banner";
                             ads->admobInterstitialID = {"inter-0", "inter-1", "inter-2"};
                             ads->admobRewardedID = {"reward-0", "reward-1", "reward-2"};
                             ads->admobAppOpenID = {"open-0", "open-1"};
                             ads->minSecondsBetweenInterstitials = 0;
                             if (configure) {
                                 configure(*ads);
                             }
                         }});
        for (int i = 1; i < sceneCount; ++i) {
            table.push_back({"scene " + std::to_string(i), {}});
        }
        engine.setSceneTable(std::move(table));
        engine.requestSceneLoad(0);
        frames(1);
    }

    AdsManager& ads() { return *AdsManager::Instance; }
    slime::IAdsProvider* provider() { return ads().provider(); }

    /// The plain and error lines written so far, oldest first.
    static std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (const platform::LogLine& line : platform::Log::lines()) {
            if (line.kind != platform::LogKind::Event) {
                out.push_back(line.text);
            }
        }
        return out;
    }
    /// How many plain or error lines are exactly `text`.
    static int count(const std::string& text) {
        const std::vector<std::string> all = lines();
        return static_cast<int>(std::count(all.begin(), all.end(), text));
    }
    /// The lines that are one of `wanted`, in the order written.
    static std::vector<std::string> linesAmong(const std::vector<std::string>& wanted) {
        std::vector<std::string> out;
        for (const std::string& line : lines()) {
            if (std::find(wanted.begin(), wanted.end(), line) != wanted.end()) {
                out.push_back(line);
            }
        }
        return out;
    }
    /// The ad unit ids requested for one kind, oldest first.
    static std::vector<std::string> requested(platform::ads::AdKind kind) {
        std::vector<std::string> out;
        for (const platform::ads::RecordedRequest& r : platform::ads::SimulatedAds::requests()) {
            if (r.kind == kind) {
                out.push_back(r.adUnitId);
            }
        }
        return out;
    }
    /// Loads of these ad unit ids fail with the network's "No fill." from now on.
    static void failLoads(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            platform::ads::AdUnitBehaviour noFill;
            noFill.outcome = platform::ads::LoadOutcome::Fail;
            platform::ads::SimulatedAds::setBehaviour(id, noFill);
        }
    }
    /// The player leaves the app (false) or comes back to it (true); takes effect in the next frame.
    void focus(bool focused) { engine.input().push({platform::InputEventKind::Focus, {}, 0, focused}); }

    static bool upNow(platform::ads::AdKind kind) {
        const auto shown = platform::ads::SimulatedAds::shownFullScreenAd();
        return shown && shown->kind == kind;
    }
};

} // namespace ads_testing
