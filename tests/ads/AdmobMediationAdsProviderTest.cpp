/*
 * Checks a provider whose operations are placeholders: a call writes one error line naming the
 * operation, answers false where it has an answer, and leaves the callbacks alone. A table pairs
 * the names with calls made through the IAdsProvider interface, and one loop applies the same
 * checks to each entry.
 */
#include "ads/AdmobMediationAdsProvider.h"

#include "platform/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class MediationProvider : public testing_support::EngineTest {};

TEST_F(MediationProvider, EveryOperationWritesOneLineAnswersFalseAndCallsNoCallback) {
    auto& provider = *engine.activeScene().createObject("AdsManager")->addComponent<slime::AdmobMediationAdsProvider>();
    slime::IAdsProvider& ads = provider;
    int called = 0;
    const slime::StatusCallback cb = [&](const std::string&) { ++called; };
    struct Operation {
        const char* name;
        std::function<bool()> call; ///< the answer; true for the operations without one, so only a wrong one fails
    };
    // The comma expression runs a void operation and then yields false, so for those entries the
    // log checks do the testing. The name must match the logged method name, because the expected
    // line is built from it.
    const std::vector<Operation> operations{
        {"Initialize", [&] { return ads.Initialize(), false; }},
        {"ShowBannerAd", [&] { return ads.ShowBannerAd(cb, cb, cb); }},
        {"ShowInterstitialAd", [&] { return ads.ShowInterstitialAd(cb, cb, cb); }},
        {"ShowRewardedAd", [&] { return ads.ShowRewardedAd(cb, cb, cb); }},
        {"LoadBannerAD", [&] { return ads.LoadBannerAD(), false; }},
        {"LoadInterstitialAD", [&] { return ads.LoadInterstitialAD(), false; }},
        {"LoadRewardedAD", [&] { return ads.LoadRewardedAD(), false; }},
        {"LoadAppOpenAD", [&] { return ads.LoadAppOpenAD(), false; }},
        {"CheckRewardIsAvailable", [&] { return ads.CheckRewardIsAvailable(); }},
        {"CheckInterstitialIsAvailable", [&] { return ads.CheckInterstitialIsAvailable(); }},
        {"CheckBannerIsAvailable", [&] { return ads.CheckBannerIsAvailable(); }},
        {"HideBanner", [&] { return ads.HideBanner(), false; }},
        {"ShowHideBanner", [&] { return ads.ShowHideBanner(), false; }},
        {"DestroyBanner", [&] { return ads.DestroyBanner(), false; }},
    };
    for (const Operation& op : operations) {
        platform::Log::clear();
        EXPECT_FALSE(op.call()) << op.name;
        // Stops the test here on an empty log, since the lines below index its first entry.
        ASSERT_EQ(platform::Log::lines().size(), 1u) << op.name;
        EXPECT_EQ(platform::Log::lines()[0].text,
                  std::string("AdmobMediationAdsProvider : ") + op.name + " is not implemented");
        EXPECT_EQ(platform::Log::lines()[0].kind, platform::LogKind::Error);
    }
    // Gives a callback deferred to a later frame the chance to run before the counter is read.
    frames(2);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(ads.toString(), "AdsManager (AdmobMediationAdsProvider)");
}

} // namespace
