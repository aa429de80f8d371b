/*
 * Drives the rectangle banner component against the simulated ad network, checking which size and
 * position it asks for, when it refuses to ask, and what remains after it is disabled. Each test
 * first starts an ads facade that carries the rectangle unit id, then builds the component on an
 * inactive object so its fields are set before it is enabled. Enabling sends the request at once,
 * while the tests let simulated time run before they look for the banner among the shown ones.
 * Results are read back from the network's request and banner lists and from the log.
 */
#include "ads/AdsTestSupport.h"

#include "ads/AdmobRectBanner.h"
#include "platform/ads/BannerView.h"
#include "platform/math/Vector2.h"

#include <cmath>

namespace {

using platform::GameObject;
using platform::ads::AdKind;
using platform::ads::AdPosition;
using platform::ads::AdSize;
using platform::ads::ShownBanner;
using platform::ads::SimulatedAds;
using slime::AdmobRectBanner;
using slime::AdsManager;
using Position = AdmobRectBanner::RectBannerPosition;

constexpr const char* kRectId = "rect-0";

class RectBanner : public ads_testing::AdsTest {
protected:
    void start(const Configure& more = {}) {
        // `more` is captured by value because the scene table keeps this function and runs it
        // again whenever scene 0 is loaded, after start() has returned. It runs after the id is
        // set, so a test can still override it.
        startAds([more](AdsManager& m) {
            m.admobRectBannerID = kRectId;
            if (more) {
                more(m);
            }
        });
    }
    /// An enabled rectangle banner component set up by `configure` before it is enabled.
    AdmobRectBanner& makeBanner(const std::function<void(AdmobRectBanner&)>& configure = {}) {
        GameObject* object = GameObject::create("rectbanner");
        // The object is switched off before the component is added; otherwise the component would
        // be enabled with its default fields and `configure` would come too late.
        object->setActive(false);
        auto* banner = object->addComponent<AdmobRectBanner>();
        if (configure) {
            configure(*banner);
        }
        object->setActive(true);
        return *banner;
    }
    static std::vector<ShownBanner> rectBanners() {
        std::vector<ShownBanner> out;
        // Filtering by unit id keeps the facade's own banner, unit "banner", out of the counts.
        for (const ShownBanner& b : SimulatedAds::shownBanners()) {
            if (b.adUnitId == kRectId) {
                out.push_back(b);
            }
        }
        return out;
    }
};

TEST_F(RectBanner, DisablingAndEnablingAgainReplacesTheBannerAndLogsEachLoad) {
    start();
    AdmobRectBanner& banner = makeBanner();
    runFor(0.5);
    ASSERT_EQ(rectBanners().size(), 1u);
    EXPECT_EQ(rectBanners()[0].size, (AdSize{250, 250}));
    EXPECT_EQ(count("Rect Banner Loaded!"), 1);

    // Disabling destroys the banner rather than hiding it, and does so at once: no frame runs
    // before the checks.
    banner.gameObject().setActive(false);
    EXPECT_TRUE(rectBanners().empty());
    EXPECT_EQ(banner.rectBanner(), nullptr);
    EXPECT_TRUE(platform::Log::hasEvent("ad banner destroyed rect-0"));

    banner.gameObject().setActive(true);
    runFor(0.5);
    EXPECT_EQ(rectBanners().size(), 1u);
    // The second enabling sends a fresh request instead of reusing the first banner, so the same
    // id appears twice.
    EXPECT_EQ(requested(AdKind::Banner), (std::vector<std::string>{kRectId, kRectId}));
    EXPECT_EQ(count("Rect Banner Loaded!"), 2);
}

TEST_F(RectBanner, EachNamedPositionIsTheServicesPositionOfThatName) {
    start();
    // Custom is absent because it takes its size and coordinates from other fields, which the next
    // tests cover.
    const std::pair<Position, AdPosition> cases[] = {
        {Position::Top, AdPosition::Top},
        {Position::Bottom, AdPosition::Bottom},
        {Position::TopLeft, AdPosition::TopLeft},
        {Position::TopRight, AdPosition::TopRight},
        {Position::BottomLeft, AdPosition::BottomLeft},
        {Position::BottomRight, AdPosition::BottomRight},
        {Position::Center, AdPosition::Center},
    };
    for (const auto& [mine, theirs] : cases) {
        SCOPED_TRACE(platform::ads::positionName(theirs));
        AdmobRectBanner& banner = makeBanner([mine](AdmobRectBanner& b) { b.rectBannerPosition = mine; });
        ASSERT_NE(banner.rectBanner(), nullptr);
        EXPECT_EQ(banner.rectBanner()->position(), theirs);
        EXPECT_EQ(banner.rectBanner()->size(), (AdSize{250, 250}));
        // The object is destroyed and a frame run before the next case, so that banners of earlier
        // positions do not pile up.
        platform::destroy(&banner.gameObject());
        frames(1);
    }
}

TEST_F(RectBanner, CustomWithTheDefaultSizeIs320By250AtTheTruncatedPosition) {
    start();
    makeBanner([](AdmobRectBanner& b) {
        b.rectBannerPosition = Position::Custom;
        // Only the position is set, so the size is the component's default. The fractions tell
        // cutting from rounding: 12.9 must become 12, where rounding would give 13.
        b.customBannerPosition = {12.9f, 40.2f};
    });
    runFor(0.5);
    ASSERT_EQ(rectBanners().size(), 1u);
    const ShownBanner shown = rectBanners()[0];
    EXPECT_EQ(shown.size, (AdSize{320, 250}));
    EXPECT_EQ(shown.position, AdPosition::Custom);
    EXPECT_EQ(shown.x, 12);
    EXPECT_EQ(shown.y, 40);
    EXPECT_TRUE(platform::Log::hasEvent("ad banner shown custom 12,40 rect-0"));
}

TEST_F(RectBanner, UnusableCustomValuesAndUnknownPositionsLoadNothing) {
    start();
    // Each case breaks one value: not a number, 3e9 which is above the largest 32-bit integer
    // (2147483647), a width of 0.5 that would be cut to 0, and an infinite height. Converting the
    // first two or the last to an integer is undefined in C++, so they have to be refused before
    // the conversion.
    const std::function<void(AdmobRectBanner&)> cases[] = {
        [](AdmobRectBanner& b) {
            b.customBannerPosition = {std::nanf(""), 0};
        },
        [](AdmobRectBanner& b) {
            b.customBannerPosition = {3e9f, 0};
        },
        [](AdmobRectBanner& b) {
            b.customBannerSize = {0.5f, 250};
        },
        [](AdmobRectBanner& b) {
            b.customBannerSize = {320, -INFINITY};
        },
    };
    for (const auto& configure : cases) {
        // Clearing the log ties the count of 1 below to this case alone.
        platform::Log::clear();
        makeBanner([&configure](AdmobRectBanner& b) {
            b.rectBannerPosition = Position::Custom;
            configure(b);
        });
        EXPECT_EQ(count("AdmobRectBanner : the custom banner position or size is not usable; no banner is loaded"), 1);
    }
    // The cast makes a position that none of the enum's names covers; the message reports its
    // number.
    makeBanner([](AdmobRectBanner& b) { b.rectBannerPosition = static_cast<Position>(9); });
    EXPECT_EQ(count("AdmobRectBanner : rectBannerPosition 9 is out of range; no banner is loaded"), 1);
    EXPECT_TRUE(requested(AdKind::Banner).empty());
}

TEST_F(RectBanner, NoBannerIsAskedForBeforeAdvertisingHasStarted) {
    start([](AdsManager& m) {
        m.userConsent = AdsManager::UserConsent::ShowConsent;
        m.consentDialogue = [](platform::Scene& scene) { return scene.createObject("ConsentDialog"); };
    });
    AdmobRectBanner& banner = makeBanner();
    EXPECT_EQ(count("AdmobRectBanner : advertising has not started; no rectangle banner is loaded"), 1);
    EXPECT_TRUE(requested(AdKind::Banner).empty());

    // Once the dialog is answered, the request goes out as a children's request.
    ads().OnConsentUser(true, 6);
    // The component asks for a banner when it is enabled and was refused then, so the test
    // switches it off and on to make it ask again.
    banner.gameObject().setActive(false);
    banner.gameObject().setActive(true);
    ASSERT_EQ(requested(AdKind::Banner).size(), 1u);
    EXPECT_EQ(SimulatedAds::requests().back().configuration.tagForChildDirectedTreatment,
              platform::ads::TagForChildDirectedTreatment::True);
}

TEST_F(RectBanner, AFailedLoadLogsNothingOfItsOwn) {
    start();
    platform::ads::AdUnitBehaviour fail;
    fail.outcome = platform::ads::LoadOutcome::Fail;
    // The failure has to be set before makeBanner, since enabling the component already sends the
    // request.
    SimulatedAds::setBehaviour(kRectId, fail);
    makeBanner();
    runFor(0.5);
    EXPECT_EQ(count("Rect Banner Loaded!"), 0);
    EXPECT_TRUE(rectBanners().empty());
}

} // namespace
