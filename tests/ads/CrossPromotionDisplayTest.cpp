/*
 * Checks two promoters of other games: the interstitial manager, with its panel, sounds, back key
 * and rate-us box, and the splash card that downloads pictures and shows the games in turn. Both
 * read their games from static parallel lists, where one index names a game's package and its
 * picture, and take settings from Prefs. A test therefore fills the lists and Prefs first, then
 * requests a game or activates the card, then steps frames and looks at the panel, the static
 * state and the log. Waits are counted in frames, 60 to a second.
 */
#include "ads/CP_AdsManager.h"
#include "ads/SplashAdsManager.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/web/LoopbackServer.h"
#include "platform/web/WebClient.h"
#include "scenes/CrossPromotionView.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <memory>

namespace {

using platform::Prefs;
using slime::CP_AdsManager;
using slime::SplashAdsManager;

// The name comes back later as the shown sprite and as the key in TextureLibrary, so two test
// pictures must not share one.
platform::TexturePtr picture(const std::string& name) {
    return std::make_shared<platform::Texture>(name, 4, 3, platform::Color::white());
}

class CrossPromotionDisplay : public testing_support::EngineTest {
protected:
    // One frame passes before the test body, so a test meets the manager after its first frame and
    // not fresh from the builder.
    CrossPromotionDisplay()
        : manager(slime::buildCrossPromotionManager(engine.activeScene(), "com.example.slimemaker")) {
        frames(1);
    }

    // Two interstitial games as the catalogue reader leaves them, the cross-promotion switched on.
    void twoGames(const char* repeat) {
        // Entry n of the three lists belongs to one game, and the total must equal their length.
        // linkNumber is left as it stands, so a test that needs a pass from the first game sets it
        // itself.
        CP_AdsManager::interstitialPackages = {"com.studio.one", "com.studio.two"};
        CP_AdsManager::interstitalLinks = {picture("cp/interstitial/0"), picture("cp/interstitial/1")};
        CP_AdsManager::bgColorsList = {"#FF8800", "0x11223380"};
        CP_AdsManager::totalInterstitialLinks = 2;
        Prefs::setString("CPF", "true");
        Prefs::setString("Repeat", repeat);
        // The request puts the picture at linkNumber into LoadedInst. It also drops an installed
        // game, so the installed apps must be set before twoGames is called.
        manager.RequestInterstitial();
    }

    // Found by position: the builder has to keep the panel as the manager's third child.
    platform::GameObject& panel() const { return manager.transform().child(2)->gameObject(); }

    CP_AdsManager& manager;
};

TEST_F(CrossPromotionDisplay, HexColoursReadAsTheCatalogueWritesThem) {
    struct Case {
        const char* text;
        platform::Color colour;
        bool readable;
    };
    // Each pair of digits is one channel over 255: 0x11223380 gives 17, 34, 51 and, from the
    // fourth pair, alpha 128, while six digits leave alpha at 1. A "#", a "0x" or both in that
    // order may come first. A wrong digit count or a letter past F gives white, so only isHexColor
    // tells a failure from a real ffffff.
    const Case cases[] = {
        {"#FF8800", {1.0f, 136 / 255.0f, 0.0f, 1.0f}, true},
        {"0x11223380", {17 / 255.0f, 34 / 255.0f, 51 / 255.0f, 128 / 255.0f}, true},
        {"ffffff", platform::Color::white(), true},
        {"#0x00ff00", {0.0f, 1.0f, 0.0f, 1.0f}, true},
        {"", platform::Color::white(), false},
        {"#12", platform::Color::white(), false},
        {"#GGHHII", platform::Color::white(), false},
        {"#FF88001", platform::Color::white(), false},
        {"0x", platform::Color::white(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const platform::Color got = CP_AdsManager::hexToColor(c.text);
        EXPECT_NEAR(got.r, c.colour.r, 1e-6);
        EXPECT_NEAR(got.g, c.colour.g, 1e-6);
        EXPECT_NEAR(got.b, c.colour.b, 1e-6);
        EXPECT_NEAR(got.a, c.colour.a, 1e-6);
        EXPECT_EQ(CP_AdsManager::isHexColor(c.text), c.readable);
    }
}

TEST_F(CrossPromotionDisplay, APassEndsOrStartsAgainByRepeat) {
    for (const char* repeat : {"true", "false", ""}) {
        SCOPED_TRACE(repeat);
        // The index is static and carries over from the round before; the picture check below
        // needs the pass to begin at the first game.
        CP_AdsManager::linkNumber = 0;
        twoGames(repeat);
        for (int shown = 0; shown < 2; ++shown) {
            ASSERT_TRUE(manager.InterstitialIsLoaded());
            EXPECT_EQ(CP_AdsManager::LoadedInst, CP_AdsManager::interstitalLinks[shown]);
            manager.ShowInterstitial();
            EXPECT_TRUE(manager.InterstitialShowing());
            EXPECT_TRUE(panel().activeSelf());
            // Cancelling also loads the next game, which is why the loop can expect a loaded one
            // again without a new request.
            manager.CancelInterstitial();
            EXPECT_FALSE(panel().activeSelf());
        }
        // With two games the index goes 0, 1 and then, on "true", back to 0. The other values end
        // the pass with the total at 0 and nothing loaded.
        if (std::string(repeat) == "true") {
            EXPECT_EQ(CP_AdsManager::linkNumber, 0);
            EXPECT_EQ(CP_AdsManager::LoadedInst, CP_AdsManager::interstitalLinks[0]);
        } else {
            EXPECT_EQ(CP_AdsManager::totalInterstitialLinks, 0);
            EXPECT_FALSE(manager.InterstitialIsLoaded());
        }
    }
}

TEST_F(CrossPromotionDisplay, TheInterstitialShowsItsPictureOnItsColourOnlyWhenSwitchedOn) {
    twoGames("true");
    // The game is already loaded here, so a closed panel proves that the switch is read again when
    // showing.
    Prefs::setString("CPF", "false");
    manager.ShowInterstitial();
    EXPECT_FALSE(panel().activeSelf());

    Prefs::setString("CPF", "true");
    manager.CancelInterstitial(); // the second game, with an alpha in its colour
    manager.ShowInterstitial();
    ASSERT_TRUE(panel().activeSelf());
    // The panel's own image holds the background colour and its first child holds the picture. The
    // last pair of 0x11223380 is 0x80, so alpha is 128/255, about 0.502.
    const platform::Color colour = panel().getComponent<platform::Image>()->color;
    EXPECT_NEAR(colour.a, 128 / 255.0f, 1e-6);
    auto* shown = panel().transform().child(0)->gameObject().getComponent<platform::Image>();
    EXPECT_EQ(shown->sprite, "cp/interstitial/1");
    EXPECT_TRUE(shown->preserveAspect);
    EXPECT_NE(platform::TextureLibrary::findQuietly("cp/interstitial/1"), nullptr);
    EXPECT_TRUE(platform::Log::hasLine("Custom InterstitialLog: market://details?id=com.studio.two    1"));
}

TEST_F(CrossPromotionDisplay, AnInstalledGameLeavesAllThreeListsWhenMet) {
    platform::BuildSettings::set("device.installedApps", "com.studio.one");
    twoGames("false");
    // Removing entry 0 moves com.studio.two into its place. Its colour and picture have to move
    // with it, or the next show would pair one game's picture with another's store page.
    EXPECT_EQ(CP_AdsManager::interstitialPackages, (std::vector<std::string>{"com.studio.two"}));
    EXPECT_EQ(CP_AdsManager::bgColorsList, (std::vector<std::string>{"0x11223380"}));
    ASSERT_EQ(CP_AdsManager::interstitalLinks.size(), 1u);
    EXPECT_EQ(CP_AdsManager::LoadedInst, CP_AdsManager::interstitalLinks[0]);
    EXPECT_EQ(CP_AdsManager::totalInterstitialLinks, 1);
}

TEST_F(CrossPromotionDisplay, EachSoundGetsItsOwnVolumeBackOnClose) {
    auto* music = platform::GameObject::create("music")->addComponent<platform::AudioSource>();
    auto* switchedOff = platform::GameObject::create("effects")->addComponent<platform::AudioSource>();
    // Two different volumes, so one value must be remembered per source: a shared one, or a reset
    // to 1, would turn the silent effects on.
    music->setVolume(0.4f);
    switchedOff->setVolume(0.0f);
    twoGames("true");
    manager.ShowInterstitial();
    EXPECT_EQ(music->volume(), 0.0f);
    manager.ClickInterstitial(); // the store page waits behind the gate; the game's sounds come back
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    EXPECT_EQ(switchedOff->volume(), 0.0f);
    EXPECT_FALSE(manager.InterstitialShowing());
}

TEST_F(CrossPromotionDisplay, TheBackKeyClosesTheInterstitialHalfASecondLaterOnce) {
    twoGames("true");
    manager.ShowInterstitial();
    // The first press starts the half-second wait. These 3 frames and the next 26 make 29, or
    // 0.483 s, so the panel is still up; two more make 31, or 0.517 s, and it is closed.
    for (int press = 0; press < 3; ++press) {
        engine.input().push({.kind = platform::InputEventKind::Back});
        frames(1);
    }
    frames(26); // 0.48 s after the first press
    EXPECT_TRUE(manager.InterstitialShowing());
    frames(2);
    EXPECT_FALSE(manager.InterstitialShowing());
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(CP_AdsManager::linkNumber, 1); // the next game, not the one after it
    // Another second, in which a close started by the second or third press would fire and move
    // the index on.
    frames(60);
    EXPECT_EQ(CP_AdsManager::linkNumber, 1);
}

TEST_F(CrossPromotionDisplay, RateUsFollowsTheStoredCounts) {
    struct Case {
        int showRateUs;
        int rated;
        bool shows;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{1, 1, false}}) {
        Prefs::setInt("ShowRateUS", c.showRateUs);
        Prefs::setInt("Rated", c.rated);
        // Closed first, since the case before may have left the box open: the third case expects
        // it hidden right after the second showed it.
        manager.CloseRateUsDB();
        manager.ShowRateUsDB();
        EXPECT_EQ(manager.rateUsDB->activeSelf(), c.shows) << c.showRateUs << " " << c.rated;
    }
}

class SplashPromotion : public testing_support::EngineTest {
protected:
    SplashPromotion() { platform::BuildSettings::set("device.installedApps", "com.studio.two"); }

    void games(std::vector<std::string> packages, std::vector<std::string> links) {
        SplashAdsManager::splashPackages = std::move(packages);
        SplashAdsManager::splashLinks = std::move(links);
        // The total is stored apart from the lists and has to match them. Call this before
        // promoter(), which activates the card.
        SplashAdsManager::totalSplashLinks = static_cast<std::int32_t>(SplashAdsManager::splashLinks.size());
        Prefs::setString("SplashRefreshTime", "2");
    }

    SplashAdsManager& promoter() {
        platform::GameObject* card = platform::GameObject::create("card");
        // Adding a component to an active object could start it at once, so the card stays
        // inactive until SplashObject is set.
        card->setActive(false);
        auto* splash = card->addComponent<SplashAdsManager>();
        platform::GameObject* picture = platform::GameObject::create("SplashObject");
        picture->addComponent<platform::Image>();
        picture->transform().setParent(&card->transform(), false);
        splash->SplashObject = picture;
        card->setActive(true);
        return *splash;
    }

    // Every transfer ends between two frames, as in a scenario.
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame; a product that lands just under a whole number
        // would otherwise lose one.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            engine.web().settle(5);
            frames(1);
        }
    }

    static std::vector<std::string> shownGames() {
        std::vector<std::string> out;
        for (const platform::LogLine& line : platform::Log::lines()) {
            if (line.text.starts_with("SplashAdsManager : showing ")) {
                // 27 is the length of the prefix with its last space, which leaves the package id.
                // Repeats are kept, in the order shown.
                out.push_back(line.text.substr(27));
            }
        }
        return out;
    }

    web_tests::LoopbackServer server;
};

TEST_F(SplashPromotion, BeforeTheCatalogueNothingShows) {
    SplashAdsManager& splash = promoter();
    run(0.5);
    EXPECT_TRUE(platform::Log::hasLine("False"));
    EXPECT_FALSE(splash.SplashObject->activeSelf());
    EXPECT_EQ(engine.web().pendingCount(), 0);
}

TEST_F(SplashPromotion, TheGamesTakeTurnsWithoutTheInstalledOne) {
    const std::string p = server.url("/picture.png");
    games({"com.studio.one", "com.studio.two", "com.studio.three"}, {p, p, p});
    SplashAdsManager& splash = promoter();
    run(0.1);
    EXPECT_TRUE(splash.SplashObject->activeSelf());
    // With the 0.1 s before, 6.1 s at a 2 s refresh fits four showings, at about 0, 2, 4 and 6 s.
    run(6.0);
    // The installed game leaves the lists when it is first met; the index is not moved back, so the
    // request after it wraps to the first game once before the two alternate.
    EXPECT_EQ(shownGames(),
              (std::vector<std::string>{"com.studio.one", "com.studio.one", "com.studio.three", "com.studio.one"}));
    EXPECT_EQ(SplashAdsManager::splashPackages, (std::vector<std::string>{"com.studio.one", "com.studio.three"}));
    EXPECT_EQ(SplashAdsManager::totalSplashLinks, 2);
}

TEST_F(SplashPromotion, EveryGameInstalledHidesTheSplash) {
    const std::string p = server.url("/picture.png");
    // Both entries are the installed game, so the lists empty by removal alone; 3 s then runs past
    // one refresh, which must not bring the card back.
    games({"com.studio.two", "com.studio.two"}, {p, p});
    SplashAdsManager& splash = promoter();
    run(3.0);
    EXPECT_TRUE(SplashAdsManager::splashPackages.empty());
    EXPECT_FALSE(splash.SplashObject->activeSelf());
    EXPECT_TRUE(shownGames().empty());
}

TEST_F(SplashPromotion, AFailedPictureShowsNothingAndTheNextGameIsTried) {
    games({"com.studio.one", "com.studio.three"}, {server.url("/not-a-picture.png"), server.url("/picture.png")});
    SplashAdsManager& splash = promoter();
    // 0.2 s is 12 frames, far less than the 2 s refresh, so the second game has to follow the
    // failure without waiting for its turn.
    run(0.2);
    EXPECT_EQ(shownGames(), (std::vector<std::string>{"com.studio.three"}));
    EXPECT_TRUE(splash.SplashObject->activeSelf());
}

} // namespace
