/*
 * Exercises the simulated ads from two sides: ads are loaded and shown through the ad classes as a
 * game would, while SimulatedAds sets outcomes, plays the player and tells what is on screen. A
 * load is recorded at once, but its callback waits for a later frame, and the events of a shown ad
 * wait in the same way, so the tests run frames between an action and the check of its events.
 * What is on screen changes within the call itself. Build settings, overrides and the log are
 * static state, so a test that loops over several cases has to reset what would carry over.
 */
#include "support/EngineFixture.h"

#include "platform/ads/MobileAds.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/GameObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform::ads;
using platform::BuildSettings;
using platform::Log;

namespace {

// Keeps the focus changes in the order they came, so a test can check both their number and their
// sequence.
class FocusRecorder : public platform::Component {
public:
    std::vector<bool> changes;
    void onApplicationFocus(bool focused) override { changes.push_back(focused); }
};

// The load callback writes its answer into the fixture's members, which the tests then read. Those
// members describe the latest answer only.
class SimulatedAdsTest : public testing_support::EngineTest {
protected:
    /// Starts an interstitial load and keeps what its callback gets.
    void loadInterstitial(const std::string& id) {
        InterstitialAd::load(id, AdRequest{}, [this](std::shared_ptr<InterstitialAd> ad, const AdError* error) {
            answered = true;
            interstitial = std::move(ad);
            // The parameter hides the member of the same name, hence `this->`. The error is copied
            // out, so the test does not depend on the pointer after the callback returns.
            if (error != nullptr) {
                this->error = *error;
            }
        });
    }
    // The unit's load delay must be under the 1 second run here. The fixture keeps a reference
    // beside the returned one, until another load answers or the test resets the member.
    std::shared_ptr<InterstitialAd> loadedInterstitial(const std::string& id) {
        loadInterstitial(id);
        runFor(1);
        return interstitial;
    }
    std::shared_ptr<RewardedAd> loadedRewarded(const std::string& id) {
        std::shared_ptr<RewardedAd> out;
        // The callback holds a reference to a local, so the load has to answer during the run
        // below, before this function returns. Unlike the interstitial helper, this one leaves the
        // caller as the ad's holder.
        RewardedAd::load(id, AdRequest{}, [&out](std::shared_ptr<RewardedAd> ad, const AdError*) { out = ad; });
        runFor(1);
        return out;
    }

    // Tells an answer with neither ad nor error from no answer at all. It is never set back by the
    // helpers, so a test that loads again must clear it first.
    bool answered = false;
    std::shared_ptr<InterstitialAd> interstitial;
    std::optional<AdError> error;
};

TEST_F(SimulatedAdsTest, LoadAnswersInALaterFrameAfterItsConfiguredDelay) {
    BuildSettings::set("ads.simulated.unit.slow.loadDelay", 0.5);
    BuildSettings::set("ads.simulated.unit.quick.loadDelay", 0.0);
    loadInterstitial("slow");
    // The delay is 0.5 seconds: at 0.45 the load must still be waiting, and the further 0.1 brings
    // the time to 0.55, past the delay.
    runFor(0.45);
    EXPECT_FALSE(answered);
    runFor(0.1);
    EXPECT_TRUE(answered);
    ASSERT_NE(interstitial, nullptr);
    EXPECT_TRUE(interstitial->canShowAd());
    EXPECT_TRUE(Log::hasEvent("ad interstitial loaded slow"));

    answered = false;
    loadInterstitial("quick");
    EXPECT_FALSE(answered); // never inside the call
    // A delay of 0 still means the next frame, and one frame is enough.
    frames(1);
    EXPECT_TRUE(answered);
}

TEST_F(SimulatedAdsTest, UnknownIdsFillAfterAShortDelay) {
    loadInterstitial("never-configured");
    // Ten frames take less time than the default delay. The full delay is then run on top of them,
    // so the answer is due by the end.
    frames(10);
    EXPECT_FALSE(answered);
    runFor(AdUnitBehaviour::kDefaultLoadDelay);
    EXPECT_TRUE(answered);
    EXPECT_NE(interstitial, nullptr);
    EXPECT_FALSE(error);
}

struct FailureCase {
    const char* name;
    // Runs after the case's reset, so it must set up everything the case depends on.
    std::function<void()> configure;
    std::string adUnitId;
    std::optional<std::string> message; ///< nullopt: neither ad nor error
};

TEST_F(SimulatedAdsTest, FailuresComeFromTheBuildSettingsOrTheTestOverride) {
    const FailureCase cases[] = {
        {"build settings",
         [] {
             BuildSettings::set("ads.simulated.unit.dry.fill", false);
             BuildSettings::set("ads.simulated.unit.dry.error", "Out of slime.");
         },
         "dry", "Out of slime."},
        {"override wins",
         [] {
             // The settings say fill and the override says fail, so the message received shows
             // which of the two was used.
             BuildSettings::set("ads.simulated.unit.dry.fill", true);
             SimulatedAds::setBehaviour("dry", {LoadOutcome::Fail, "Overridden.", 0.1f});
         },
         "dry", "Overridden."},
        {"empty answer", [] { SimulatedAds::setBehaviour("hollow", {LoadOutcome::Empty}); }, "hollow", std::nullopt},
        {"empty id", [] {}, "", "Invalid request: the ad unit id is empty."},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Overrides and settings both outlive a case, and two cases use the unit "dry". Both have
        // to be emptied before configure runs, or the earlier case would decide the later one's
        // outcome.
        SimulatedAds::reset();
        BuildSettings::clear();
        answered = false;
        interstitial.reset();
        error.reset();
        c.configure();
        loadInterstitial(c.adUnitId);
        runFor(1);
        // A failing load must still answer. For the empty case this is the only sign that the
        // callback ran, since ad and error are both absent.
        EXPECT_TRUE(answered);
        EXPECT_EQ(interstitial, nullptr);
        EXPECT_EQ(error.has_value(), c.message.has_value());
        if (error && c.message) {
            EXPECT_EQ(error->getMessage(), *c.message);
            EXPECT_NE(error->toString().find(*c.message), std::string::npos);
        }
    }
}

TEST_F(SimulatedAdsTest, BadDelaysInTheBuildSettingsFallBackWithOneErrorLine) {
    BuildSettings::set("ads.simulated.unit.odd.loadDelay", -3.0);
    // A negative delay is replaced by the default, not cut to 0, and an error line names the
    // offending key.
    EXPECT_EQ(SimulatedAds::behaviourFor("odd").loadDelay, AdUnitBehaviour::kDefaultLoadDelay);
    EXPECT_TRUE(Log::hasLine("ads.simulated.unit.odd.loadDelay is negative"));
}

TEST_F(SimulatedAdsTest, InitialisationReportsAStatusOrNullWhenConfiguredToFail) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        // Without this the first round, which succeeds, would leave the simulation initialised for
        // the round that is meant to fail.
        SimulatedAds::reset();
        BuildSettings::set("ads.simulated.initFails", fails);
        // Three states are needed: unset while no callback has come, false for a null status, true
        // for a real one.
        std::optional<bool> gotStatus;
        MobileAds::initialize([&](const InitializationStatus* status) { gotStatus = status != nullptr; });
        EXPECT_FALSE(gotStatus);
        runFor(0.5);
        ASSERT_TRUE(gotStatus);
        EXPECT_EQ(*gotStatus, !fails);
        EXPECT_EQ(SimulatedAds::isInitialized(), !fails);
        EXPECT_TRUE(Log::hasEvent(fails ? "ad initialization failed" : "ad initialized"));
    }
}

TEST_F(SimulatedAdsTest, EachRequestRecordsTheConfigurationItWasMadeUnder) {
    RequestConfiguration children;
    children.tagForChildDirectedTreatment = TagForChildDirectedTreatment::True;
    children.maxAdContentRating = MaxAdContentRating::G;
    MobileAds::setRequestConfiguration(children);
    loadInterstitial("a");
    // The configuration changes after the first request was made. requests[0] must keep the one in
    // force at its own call, so a request has to store a copy, not look up the current one.
    MobileAds::setRequestConfiguration({});
    AppOpenAd::load("b", ScreenOrientation::Portrait, AdRequest{}, {});

    // No frame has run since the loads: a request is listed as soon as it is made, before any
    // answer.
    const auto& requests = SimulatedAds::requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].configuration, children);
    EXPECT_EQ(requests[1].configuration, RequestConfiguration{});
    EXPECT_EQ(requests[1].kind, AdKind::AppOpen);
    EXPECT_EQ(requests[1].orientation, ScreenOrientation::Portrait);
    EXPECT_TRUE(Log::hasEvent("ad interstitial request a child-directed=true rating=G"));
    EXPECT_TRUE(Log::hasEvent("ad app-open request b child-directed=unspecified rating=unspecified"));
}

TEST_F(SimulatedAdsTest, ShownAdStaysUpUntilClosedAndTakesTheFocusMeanwhile) {
    // The recorder must exist before the ad goes up, or it would miss the loss of focus.
    auto* recorder = platform::GameObject::create("Listener")->addComponent<FocusRecorder>();
    auto ad = loadedInterstitial("i");
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> events;
    ad->onAdFullScreenContentOpened += [&] { events.push_back("opened"); };
    ad->onAdImpressionRecorded += [&] { events.push_back("impression"); };
    ad->onAdPaid += [&](const AdValue& v) { events.push_back("paid " + std::to_string(v.value) + v.currencyCode); };
    ad->onAdClicked += [&] { events.push_back("clicked"); };
    ad->onAdFullScreenContentClosed += [&] { events.push_back("closed"); };

    ad->show();
    // An ad can be shown once, so it stops being showable as soon as show is called.
    EXPECT_FALSE(ad->canShowAd());
    ASSERT_TRUE(SimulatedAds::shownFullScreenAd());
    EXPECT_EQ(SimulatedAds::shownFullScreenAd()->kind, AdKind::Interstitial);
    EXPECT_EQ(SimulatedAds::shownFullScreenAd()->adUnitId, "i");
    // The ad counts as shown already, but its events are held back until a frame runs.
    EXPECT_TRUE(events.empty());
    // Ten seconds pass to show that the ad does not close by itself; only the player's action
    // takes it down.
    runFor(10);
    EXPECT_TRUE(SimulatedAds::shownFullScreenAd());
    EXPECT_TRUE(SimulatedAds::clickShownAd());
    frames(1);
    EXPECT_TRUE(SimulatedAds::closeShownAd());
    EXPECT_FALSE(SimulatedAds::shownFullScreenAd());
    // The screen is free right after the close, but the closed event and the return of focus need
    // this frame.
    frames(1);

    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "paid 1000USD", "clicked", "closed"}));
    // Focus goes once when the ad opens and comes back once when it closes; the click in between
    // changes nothing.
    EXPECT_EQ(recorder->changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Log::hasEvent("ad interstitial shown i"));
    EXPECT_TRUE(Log::hasEvent("ad interstitial clicked i"));
    EXPECT_TRUE(Log::hasEvent("ad interstitial closed i"));
}

TEST_F(SimulatedAdsTest, ShowsThatCannotOpenReportTheirError) {
    // The load itself succeeds after 0.1 seconds; the last two values make the later show fail
    // with this text.
    SimulatedAds::setBehaviour("broken", {LoadOutcome::Fill, "", 0.1f, true, "Slime on the lens."});
    auto broken = loadedInterstitial("broken");
    auto first = loadedInterstitial("first");
    auto second = loadedInterstitial("second");
    std::vector<std::string> failures;
    // Each load replaced the fixture's pointer, so the three locals are what keep the first two
    // ads alive. Raw pointers are enough for attaching the handlers.
    for (auto* ad : {broken.get(), first.get(), second.get()}) {
        ad->onAdFullScreenContentFailed += [&](const AdError& e) { failures.push_back(e.getMessage()); };
    }

    // The order matters. The failed show must leave the screen free for `first`, which then blocks
    // `second`. Showing `first` again reports that it was already shown, even though an ad is also
    // up at that moment.
    broken->show(); // configured to fail
    first->show();
    second->show(); // another ad is up
    first->show();  // already shown
    frames(1);

    EXPECT_EQ(failures, (std::vector<std::string>{"Slime on the lens.", "Another full-screen ad is already showing.",
                                                  "The ad has already been shown."}));
    EXPECT_EQ(SimulatedAds::shownFullScreenAd()->adUnitId, "first");
    EXPECT_TRUE(Log::hasEvent("ad interstitial open-failed broken: Slime on the lens."));
}

TEST_F(SimulatedAdsTest, PlayerActionsRefuseWithAReasonWhenTheyDoNotApply) {
    std::string why;
    EXPECT_FALSE(SimulatedAds::closeShownAd(&why));
    EXPECT_EQ(why, "no full-screen ad is up to close");
    EXPECT_FALSE(SimulatedAds::clickShownAd(&why));
    EXPECT_EQ(why, "no full-screen ad is up to click");
    EXPECT_FALSE(SimulatedAds::finishShownAd(&why));
    EXPECT_EQ(why, "no full-screen ad is up to finish");

    auto ad = loadedInterstitial("i");
    ad->show();
    // Here an ad is up, but of a kind that pays nothing, so the reason names the kind instead of a
    // missing ad.
    EXPECT_FALSE(SimulatedAds::finishShownAd(&why));
    EXPECT_EQ(why, "the interstitial ad up has no reward to earn");
    // The reason is optional: a null pointer is accepted.
    EXPECT_TRUE(SimulatedAds::closeShownAd(nullptr));
}

TEST_F(SimulatedAdsTest, RewardIsEarnedOnceWhenThePlayerWatchesToTheEnd) {
    auto ad = loadedRewarded("r");
    ASSERT_NE(ad, nullptr);
    std::vector<std::string> got;
    ad->onAdFullScreenContentClosed += [&] { got.push_back("closed"); };
    ad->show([&](const Reward& reward) { got.push_back("reward " + reward.type); });

    EXPECT_TRUE(SimulatedAds::finishShownAd());
    // The reward is marked as earned within the call, so the second attempt is refused even before
    // the game's reward callback has run.
    EXPECT_TRUE(SimulatedAds::shownFullScreenAd()->rewardEarned);
    std::string why;
    EXPECT_FALSE(SimulatedAds::finishShownAd(&why));
    EXPECT_EQ(why, "the rewarded ad up has already paid its reward");
    EXPECT_TRUE(got.empty());
    frames(1);
    // The handler writes "reward " and then the reward's type, which is "reward" too, hence the
    // doubled word.
    EXPECT_EQ(got, (std::vector<std::string>{"reward reward"}));
    EXPECT_TRUE(SimulatedAds::shownFullScreenAd()); // still up until closed
    SimulatedAds::closeShownAd();
    frames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"reward reward", "closed"}));
    EXPECT_TRUE(Log::hasEvent("ad rewarded reward r"));
}

TEST_F(SimulatedAdsTest, DestroyedAdsHearNothingMoreButStayUpUntilClosed) {
    auto ad = loadedInterstitial("i");
    bool closed = false;
    ad->onAdFullScreenContentClosed += [&] { closed = true; };
    ad->show();
    // Destroying the ad cuts off its events but does not take it off the screen; the player still
    // has to close it, and that close goes unheard.
    ad->destroy();
    EXPECT_FALSE(ad->canShowAd());
    EXPECT_TRUE(SimulatedAds::shownFullScreenAd());
    EXPECT_TRUE(SimulatedAds::closeShownAd());
    frames(1);
    EXPECT_FALSE(closed);

    auto banner = std::make_shared<BannerView>("b", AdSize::banner(), AdPosition::Top);
    bool loaded = false;
    banner->onBannerAdLoaded += [&] { loaded = true; };
    banner->loadAd(AdRequest{});
    // The load is still pending here. Letting go of the last owner must stop it from calling the
    // handler and from putting a banner on screen.
    banner.reset(); // its end destroys it
    runFor(1);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(SimulatedAds::shownBanners().empty());
}

TEST_F(SimulatedAdsTest, AHandlerThatDropsItsAdStopsTheRestOfThatEvent) {
    // The result goes back into the member the helper already filled, so no second owner exists
    // and the reset in the handler below really ends the ad.
    interstitial = loadedInterstitial("i");
    int later = 0;
    interstitial->onAdFullScreenContentOpened += [&] { interstitial.reset(); }; // the last owner lets go
    // The ad disappears while its opened event is being raised. Neither the next handler of that
    // event nor the impression event that would follow may run after that.
    interstitial->onAdFullScreenContentOpened += [&] { ++later; };
    interstitial->onAdImpressionRecorded += [&] { ++later; };
    interstitial->show();
    frames(2);
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(SimulatedAds::closeShownAd());
}

TEST_F(SimulatedAdsTest, BannersShowThemselvesWhenLoadedAndAnswerWhereTheyAre) {
    auto top = std::make_shared<BannerView>("top-banner", AdSize::banner(), AdPosition::Top);
    auto custom = std::make_shared<BannerView>("rect", AdSize{250, 250}, 10, 20);
    auto hidden = std::make_shared<BannerView>("hidden", AdSize::banner(), AdPosition::Bottom);
    // Hiding before the load is remembered: the banner loads but does not show itself.
    hidden->hide();
    for (auto* b : {top.get(), custom.get(), hidden.get()}) {
        b->loadAd(AdRequest{});
    }
    EXPECT_TRUE(SimulatedAds::shownBanners().empty());
    runFor(1);

    auto shown = SimulatedAds::shownBanners();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].adUnitId, "top-banner");
    EXPECT_EQ(shown[0].position, AdPosition::Top);
    // Giving x and y to the constructor instead of a named place makes the position Custom.
    EXPECT_EQ(shown[1].position, AdPosition::Custom);
    EXPECT_EQ(shown[1].x, 10);
    EXPECT_EQ(shown[1].y, 20);
    EXPECT_EQ(shown[1].size, (AdSize{250, 250}));
    EXPECT_TRUE(top->getResponseInfo());
    EXPECT_TRUE(Log::hasEvent("ad banner shown top top-banner"));

    // The hidden banner has already loaded, so show brings it up without another load. These three
    // calls take effect at once, with no frame in between.
    hidden->show();
    top->hide();
    custom->destroy();
    // The earlier list is a copy from before the changes, so it has to be fetched again.
    shown = SimulatedAds::shownBanners();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].adUnitId, "hidden");
    EXPECT_TRUE(Log::hasEvent("ad banner hidden top top-banner"));
    EXPECT_TRUE(Log::hasEvent("ad banner destroyed rect"));
}

TEST_F(SimulatedAdsTest, ResetForgetsEverything) {
    SimulatedAds::setBehaviour("x", {LoadOutcome::Fail});
    loadInterstitial("x");
    EXPECT_EQ(SimulatedAds::pendingDeliveries(), 1);
    // The reset goes through the general static reset, not SimulatedAds::reset, which shows that
    // the simulation takes part in it.
    platform::StaticReset::resetAll();
    EXPECT_EQ(SimulatedAds::pendingDeliveries(), 0);
    EXPECT_TRUE(SimulatedAds::requests().empty());
    EXPECT_EQ(SimulatedAds::behaviourFor("x").outcome, LoadOutcome::Fill);
    // Running on past the load delay proves that the pending answer was dropped, not just left out
    // of the count.
    runFor(1);
    EXPECT_FALSE(answered);
}

} // namespace
