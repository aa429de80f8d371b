/*
 * Runs the JSON-driven cross-promotion manager and its ads provider against a local HTTP server
 * and a temporary data folder. A catalogue is fetched, or read from its cached copy; its entries
 * are filtered, their pictures downloaded or read from the cache, and the results shown through
 * panels in the active scene. Tests set the server's answers or seed the cache first, start a
 * load, step frames until a flag or log line appears, then compare request counts, files and log
 * lines. The parameterised suite at the end feeds bad catalogues, pictures, addresses and account
 * names through the same path and checks that retries stop and no stray file appears.
 */
#include "ads/CrossPromotionManager.h"

#include "ads/AdsManager.h"
#include "ads/CrossPromotionAdsProvider.h"
#include "ads/CrossPromotionServer.h"
#include "ads/catalogue/NrbfString.h"
#include "app/TempFolder.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/GameObject.h"
#include "platform/device/DataFolder.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "scenes/CrossPromotionManagerView.h"
#include "shell/ParentalGate.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ads_tests::CrossPromotionServer;
using platform::Log;
using slime::CrossPromotionAdsProvider;
using slime::CrossPromotionManager;
using slime::IAdsProvider;

// One catalogue entry, with the fields in the order the brace lists below rely on. An empty path
// means the entry has no picture for that orientation.
struct Game {
    std::string storeID;
    std::string portrait;
    std::string landscape;
};

// Text goes in without escaping, so a caller who wants a quote inside a value has to supply the
// JSON backslash too, as one case at the end does.
std::string entriesJson(const std::vector<Game>& games) {
    std::string out = "[";
    for (const Game& g : games) {
        // The opening bracket alone makes the size 1, so the first entry gets no comma and each
        // later one does.
        out += (out.size() > 1 ? "," : "");
        out += "{\"storeID\":\"" + g.storeID + "\",\"portraitImagePath\":\"" + g.portrait +
               "\",\"landscapeImagePath\":\"" + g.landscape + "\"}";
    }
    return out + "]";
}

// Both lists are always written, even when empty; a test that needs a key to be absent spells out
// its own JSON. The refresh time, in seconds, belongs to the banners alone.
std::string catalogueJson(const std::vector<Game>& interstitials, const std::vector<Game>& banners, int refresh = 15) {
    return "{\"interstitialGamesList\":{\"interstitialDataList\":" + entriesJson(interstitials) +
           "},\"bannerGamesList\":{\"bannerRefreshTime\":" + std::to_string(refresh) +
           ",\"bannerDataList\":" + entriesJson(banners) + "}}";
}

bool hasError(const std::string& text) {
    for (const platform::LogLine& line : Log::lines()) {
        // A part of the line is enough here, so a test can leave out the changing pieces of an
        // error.
        if (line.kind == platform::LogKind::Error && line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool hasInfo(const std::string& text) {
    for (const platform::LogLine& line : Log::lines()) {
        // The whole text has to match, unlike in hasError, so a line with another index or ending
        // does not count.
        if (line.kind == platform::LogKind::Info && line.text == text) {
            return true;
        }
    }
    return false;
}

class CrossPromotionTest : public testing_support::EngineTest {
protected:
    // Both settings are in place before a test can build a manager: the folder decides where the
    // cache goes, and the installed app must be known when entries are filtered.
    CrossPromotionTest() {
        platform::setDataFolder(data());
        platform::BuildSettings::set("device.installedApps", "com.studio.installed");
    }

    fs::path data() const { return temp.path() / "data"; }
    // The last part is the default account name of makeManager; a manager with another account
    // does not use this folder. Nothing creates it here, so a test that seeds the cache makes it
    // first.
    fs::path cache() const { return data() / "CrossPromotionData" / "tester"; }

    /// A manager with its panels in the active scene, quick limits and retries, and a provider beside it.
    CrossPromotionManager& makeManager(const std::string& link, const std::string& account = "tester") {
        // The panels go into whichever scene is active now, so a test that loads a scene must do
        // that before calling this.
        CrossPromotionManager& cp = slime::buildJsonCrossPromotion(engine.activeScene());
        cp._plistLink = link;
        cp._accountName = account;
        // Three tries with waits of at most 0.1 s and no jitter keep a failing download short and
        // its request count exact.
        cp.retry = {.first = 0.05f, .cap = 0.1f, .jitter = 0.0f, .maxTries = 3};
        cp.limits = {.connectTimeout = 0.5, .totalTimeout = 1.0};
        // The member follows the newest manager: after a second call, the earlier provider can no
        // longer be reached through it.
        provider = cp.gameObject().addComponent<CrossPromotionAdsProvider>();
        return cp;
    }

    /// Runs frames (a millisecond apart in wall time) until `done` holds; false when it never did.
    bool runUntil(const std::function<bool()>& done, double wallSeconds = 8) {
        // The deadline is in wall time because the answers come over a real connection, whose
        // speed does not depend on how many frames are stepped.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        // The condition is tested before the deadline and before any frame, so one that already
        // holds returns true without moving the engine.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// Every file below the temp folder, relative to it.
    std::set<std::string> files() const {
        std::set<std::string> out;
        // The walk starts at the temp folder and not at the cache, so a file that climbed out is
        // seen too: account "../../x" under data/CrossPromotionData would end at x, beside data.
        // Folders are not listed, so an empty one goes unnoticed.
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(temp.path())) {
            if (e.is_regular_file()) {
                out.insert(fs::relative(e.path(), temp.path()).string());
            }
        }
        return out;
    }

    app_tests::TempFolder temp;
    // Held by pointer so that a test can shut the server down halfway and go on without it.
    std::unique_ptr<CrossPromotionServer> server = std::make_unique<CrossPromotionServer>();
    // Not owned: the provider lives on the manager's game object, so clearing the engine leaves
    // this pointer stale until makeManager sets it again.
    CrossPromotionAdsProvider* provider = nullptr;
};

// Both kinds must be loaded, so a test whose catalogue has only one kind waits for that kind's own
// flag; this would never turn true.
bool ready(const CrossPromotionManager& cp) {
    return cp.IsCrossPromotionInterstitialIsLoaded() && cp.IsCrossPromotionBannerIsLoaded();
}

TEST_F(CrossPromotionTest, FirstRunFetchesAndCachesEverythingAndASecondRunReadsTheCacheWithTheServerDown) {
    // Four interstitials of which two must drop out, placed in the middle so that the survivors'
    // catalogue indexes, 0 and 3, differ from their places in the filtered list, 0 and 1.
    const std::string json = catalogueJson(
        {{"com.studio.unicorn", server->url("/i0.png"), server->url("/i0-wide.png")},
         {"com.studio.slimemaker", server->url("/i1.png"), ""}, // this app itself
         {"com.studio.installed", server->url("/i2.png"), ""},  // already on the device
         {"com.studio.mermaid", server->url("/i3.png"), ""}},
        {{"com.studio.unicorn", server->url("/b0.png"), ""}, {"com.studio.mermaid", "", server->url("/b1.png")}});
    server->answer("/cp.json", {200, json});
    for (const char* p : {"/i0.png", "/i0-wide.png", "/i1.png", "/i2.png", "/i3.png", "/b0.png", "/b1.png"}) {
        server->picture(p);
    }

    {
        CrossPromotionManager& cp = makeManager(server->url("/cp.json"));
        static_cast<IAdsProvider&>(*provider).Initialize();
        ASSERT_TRUE(runUntil([&] { return ready(cp); }));
        EXPECT_TRUE(provider->IsAdProviderInitialized());
        EXPECT_TRUE(hasInfo("CrossPromotion Initialized..."));
        EXPECT_TRUE(hasInfo("CrossPromotion: No file found! Loading  from server"));
        // Index 3 is the catalogue's, although this game is second in interstitialStoreID. The
        // file name and texture name use the same number, which lets a later run match cached
        // pictures to entries.
        EXPECT_TRUE(hasInfo("Image 3 Loaded Successfully."));
        EXPECT_TRUE(hasInfo("CrossPromotion: All Interstitial AD Images Loaded From Server!"));
        EXPECT_TRUE(hasInfo("CrossPromotion: All Banner AD Images Loaded From Server!"));
        EXPECT_EQ(cp.interstitialStoreID, (std::vector<std::string>{"com.studio.unicorn", "com.studio.mermaid"}));
        EXPECT_EQ(cp.bannerStoreID, (std::vector<std::string>{"com.studio.unicorn", "com.studio.mermaid"}));
        // Portrait screen: portrait pictures; a banner with only a landscape picture uses that one.
        EXPECT_EQ(server->requests("/cp.json"), 1);
        EXPECT_EQ(server->requests("/i0.png"), 1);
        EXPECT_EQ(server->requests("/i0-wide.png"), 0);
        // Zero requests show that the filter runs before the downloads; a dropped game costs no
        // traffic.
        EXPECT_EQ(server->requests("/i1.png"), 0);
        EXPECT_EQ(server->requests("/i2.png"), 0);
        EXPECT_EQ(server->requests("/b1.png"), 1);
    }
    // The cache folder did not exist before; the pictures are named by their catalogue index.
    EXPECT_EQ(files(), (std::set<std::string>{"data/CrossPromotionData/tester/CommonLink.save",
                                              "data/CrossPromotionData/tester/Interstitial0.png",
                                              "data/CrossPromotionData/tester/Interstitial3.png",
                                              "data/CrossPromotionData/tester/Banner0.png",
                                              "data/CrossPromotionData/tester/Banner1.png"}));
    // The copy holds the server's text unchanged, entries that were filtered out included, so a
    // later run filters afresh against the apps installed by then.
    EXPECT_EQ(slime::catalogue::loadNrbfStringFile(cache() / "CommonLink.save"), json);

    // The address is taken while the server still exists, because the next line destroys it.
    const std::string link = server->url("/cp.json");
    server.reset();
    // Scene, textures and log are emptied so that nothing of the first run can satisfy the checks
    // below; only the files on disk carry over.
    engine.clearAll();
    platform::TextureLibrary::clear();
    Log::clear();

    CrossPromotionManager& again = makeManager(link);
    static_cast<IAdsProvider&>(*provider).Initialize();
    ASSERT_TRUE(runUntil([&] { return ready(again); }));
    EXPECT_TRUE(provider->IsAdProviderInitialized());
    EXPECT_TRUE(hasInfo("CrossPromotion: File Found! Loading from file"));
    EXPECT_TRUE(hasInfo("CrossPromotion: Interstitial Image 3 Loaded Successfully."));
    EXPECT_TRUE(hasInfo("CrossPromotion: All Interstitial AD Images Loaded From Local!"));
    EXPECT_TRUE(hasInfo("CrossPromotion: All Banner AD Images Loaded From Local!"));
    // The server is gone, so a request could only fail; this checks that none was even tried.
    EXPECT_FALSE(Log::hasLine("web: GET"));
    EXPECT_EQ(again.interstitialStoreID, (std::vector<std::string>{"com.studio.unicorn", "com.studio.mermaid"}));
    EXPECT_EQ(again.bannerSprites, (std::vector<std::string>{"cp/banner/0", "cp/banner/1"}));
    const platform::TexturePtr picture = platform::TextureLibrary::findQuietly("cp/interstitial/3");
    ASSERT_NE(picture, nullptr);
    // Size and colour are read from the pixels, so the cached file must have decoded into the
    // picture and not merely have been found.
    EXPECT_EQ(picture->width(), 2);
    EXPECT_EQ(picture->getPixel(0, 0), platform::Color::red());
}

TEST_F(CrossPromotionTest, APictureMissingFromTheCacheIsFetchedAgain) {
    // A run killed after the copy was written but before every picture was.
    fs::create_directories(cache());
    const std::string json = catalogueJson({}, {{"com.studio.unicorn", server->url("/b0.png"), ""}});
    // Only the catalogue copy is seeded. The server has no answer set for the catalogue, so its
    // contents can come from this file alone.
    ASSERT_TRUE(slime::catalogue::saveNrbfStringFile(cache() / "CommonLink.save", json));
    server->picture("/b0.png");

    CrossPromotionManager& cp = makeManager(server->url("/cp.json"));
    cp.LoadCrossPromotionData();
    ASSERT_TRUE(runUntil([&] { return cp.IsCrossPromotionBannerIsLoaded(); }));
    EXPECT_TRUE(hasError("CrossPromotion: Banner picture 0 is not in the cache; it is fetched again"));
    // A missing picture costs one picture request and does not make the manager distrust the copy.
    // The file is then written back for the next run.
    EXPECT_EQ(server->requests("/cp.json"), 0);
    EXPECT_EQ(server->requests("/b0.png"), 1);
    EXPECT_TRUE(fs::exists(cache() / "Banner0.png"));
}

TEST_F(CrossPromotionTest, ABrokenCopyIsFetchedAgainAndReplaced) {
    fs::create_directories(cache());
    {
        // The inner block closes the stream, so the bytes are on disk before the manager opens the
        // file.
        std::ofstream broken(cache() / "CommonLink.save", std::ios::binary);
        broken << "not a copy at all";
    }
    const std::string json = catalogueJson({}, {{"com.studio.unicorn", server->url("/b0.png"), ""}});
    server->answer("/cp.json", {200, json});
    server->picture("/b0.png");

    CrossPromotionManager& cp = makeManager(server->url("/cp.json"));
    cp.LoadCrossPromotionData();
    ASSERT_TRUE(runUntil([&] { return cp.IsCrossPromotionBannerIsLoaded(); }));
    EXPECT_TRUE(hasError("CrossPromotion: <color=Red>Error while opening CommonLink.plist file locally!</color>"));
    // Reading the copy fails, so the load falls back to one catalogue request, and the new text
    // replaces the broken file.
    EXPECT_EQ(server->requests("/cp.json"), 1);
    EXPECT_EQ(slime::catalogue::loadNrbfStringFile(cache() / "CommonLink.save"), json);
}

TEST_F(CrossPromotionTest, ALoaderStartedByItselfWritesIntoTheCacheAndNowhereElse) {
    server->picture("/b0.png");
    CrossPromotionManager& cp = makeManager(server->url("/cp.json"));
    // The data is set by hand and the loader called directly, skipping LoadCrossPromotionData. The
    // loader must therefore work out and create the cache folder itself.
    cp.crossPromotionData.bannerGamesList.bannerDataList = {{"com.studio.unicorn", server->url("/b0.png"), ""}};
    cp.LoadCrossPromotionBannerADFromServer();
    ASSERT_TRUE(runUntil([&] { return cp.IsCrossPromotionBannerIsLoaded(); }));
    // The picture is the only file: the catalogue copy is written by the catalogue's own load,
    // which did not run here.
    EXPECT_EQ(files(), std::set<std::string>{"data/CrossPromotionData/tester/Banner0.png"});

    CrossPromotionManager& stray = makeManager(server->url("/cp.json"), "..");
    // The same data that just loaded, so the account name is the only reason left to refuse.
    // Appended to data/CrossPromotionData, ".." would lead back to data itself.
    stray.crossPromotionData = cp.crossPromotionData;
    stray.LoadCrossPromotionBannerADFromServer();
    stray.LoadDataFileFromLocal();
    runFor(0.2);
    // Still the one request of the first manager: the refusal comes before any download.
    EXPECT_EQ(server->requests("/b0.png"), 1);
    EXPECT_TRUE(hasError("CrossPromotion: the account name \"..\" is not a folder name; nothing is loaded"));
}

TEST_F(CrossPromotionTest, TheProviderShowsClosesAndOpensTheInterstitialAndRotatesTheBanner) {
    server->answer("/cp.json", {200, catalogueJson({{"com.studio.unicorn", server->url("/i.png"), ""}},
                                                   {{"com.studio.mermaid", server->url("/b.png"), ""}}, 2)});
    server->picture("/i.png");
    server->picture("/b.png");
    CrossPromotionManager& cp = makeManager(server->url("/cp.json"));
    IAdsProvider& ads = *provider;
    auto* music = engine.activeScene().createObject("music")->addComponent<platform::AudioSource>();
    music->setVolume(0.4f);
    auto* effects = engine.activeScene().createObject("effects")->addComponent<platform::AudioSource>();
    effects->setVolume(0.0f); // sound switched off in the settings
    std::vector<std::string> completed;
    std::vector<std::string> others;
    auto complete = [&](const std::string& s) { completed.push_back(s); };
    auto other = [&](const std::string& s) { others.push_back(s); };

    ads.Initialize();
    EXPECT_FALSE(ads.CheckInterstitialIsAvailable());
    // Asked too early, the provider answers with false and calls none of the callbacks; the later
    // counts of completed and others depend on that.
    EXPECT_FALSE(ads.ShowInterstitialAd(complete, other, other));
    EXPECT_FALSE(cp.IsInterstitialShowing());
    ASSERT_TRUE(runUntil([&] { return ready(cp); }));

    EXPECT_FALSE(ads.ShowRewardedAd(complete, other, other));
    EXPECT_FALSE(ads.CheckRewardIsAvailable());
    EXPECT_TRUE(ads.CheckInterstitialIsAvailable());
    ASSERT_TRUE(ads.ShowInterstitialAd(complete, other, other));
    EXPECT_TRUE(cp.interstitialADGameObject->activeInHierarchy());
    EXPECT_EQ(cp.interstitialADImage->sprite, "cp/interstitial/0");
    EXPECT_EQ(music->volume(), 0.0f);

    cp.OnCrossPromotionInterstitialADClosed();
    cp.OnCrossPromotionInterstitialADClosed(); // a second press on a closing panel changes nothing
    // One entry after two closes: the callback is used up by the first, so a caller waiting on the
    // ad cannot be resumed twice.
    EXPECT_EQ(completed, std::vector<std::string>{"Cross-promotion Interstitial"});
    EXPECT_FALSE(cp.IsInterstitialShowing());
    EXPECT_TRUE(hasInfo("CrossPromotion: Closing interstitial AD CP"));
    // Exact equality, because the old volume is put back as it was stored. The effects were at 0
    // before the ad and must stay there.
    EXPECT_EQ(music->volume(), 0.4f);
    EXPECT_EQ(effects->volume(), 0.0f);

    // Pressing the picture closes it too and asks a grown-up before the store page opens.
    ASSERT_TRUE(ads.ShowInterstitialAd(complete, other, other));
    cp.OnCrossPromotionInterstitialADClicked();
    EXPECT_EQ(completed.size(), 2u);
    EXPECT_FALSE(cp.IsInterstitialShowing());
    EXPECT_NE(slime::ParentalGate::current(), nullptr);
    EXPECT_EQ(music->volume(), 0.4f);
    // Neither other callback has run at any point: closing and pressing both count as completion.
    EXPECT_TRUE(others.empty());

    platform::GameObject& bottom = cp.bottomBannerADGameObject->gameObject();
    EXPECT_TRUE(ads.ShowBannerAd({}, {}, {}));
    EXPECT_TRUE(hasInfo("Banner"));
    // The place is checked after 12 frames, not straight after the call, as the banner is put up
    // by a timed step.
    runFor(0.2);
    EXPECT_TRUE(bottom.activeSelf());
    EXPECT_EQ(cp.bottomBannerADGameObject->sprite, "cp/banner/0");
    EXPECT_FALSE(cp.topBannerADGameObject->gameObject().activeSelf());
    EXPECT_TRUE(cp.isInvoking("RefreshCrossPromotionBannerAD"));
    ads.HideBanner();
    EXPECT_FALSE(bottom.activeSelf());
    // Hiding has to stop the repeating refresh as well; left running, it would switch the banner
    // on again within 2 s.
    EXPECT_FALSE(cp.isInvoking("RefreshCrossPromotionBannerAD"));
    // After HideBanner this call brings the banner back, so hiding keeps what is needed to show it
    // again.
    ads.ShowHideBanner();
    runFor(0.2);
    EXPECT_TRUE(bottom.activeSelf());
    ads.DestroyBanner();
    EXPECT_FALSE(bottom.activeSelf());
}

TEST_F(CrossPromotionTest, ACatalogueOfBannersAloneRefreshesEveryTenSecondsAndLoadsNoInterstitial) {
    // Written by hand because catalogueJson always includes the interstitial list and the refresh
    // time. Without a refresh time the interval is 10 s, and without a landscape path the portrait
    // picture is used.
    server->answer(
        "/cp.json",
        {200, R"({"bannerGamesList":{"bannerDataList":[{"storeID":"com.studio.unicorn","portraitImagePath":")" +
                  server->url("/b.png") + R"("}]}})"});
    server->picture("/b.png");
    CrossPromotionManager& cp = makeManager(server->url("/cp.json"));
    cp.LoadCrossPromotionData();
    ASSERT_TRUE(runUntil([&] { return cp.IsCrossPromotionBannerIsLoaded(); }));
    EXPECT_FALSE(hasInfo("CrossPromotion: Interstitial Data found! Loading started.."));
    EXPECT_FALSE(cp.IsCrossPromotionInterstitialIsLoaded());

    platform::Image& place = *cp.bottomBannerADGameObject;
    cp.ShowCrossPromotionBannerAD();
    runFor(0.15);
    EXPECT_EQ(place.sprite, "cp/banner/0");
    place.sprite.clear(); // so the next refresh shows
    // 0.15 s and 9.9 s make 10.05 s since the call, before the second showing; another 0.2 s makes
    // 10.25 s, after it. Since the first showing takes up to 0.15 s itself, a 10 s interval falls
    // between the two checks.
    runFor(9.9);
    EXPECT_EQ(place.sprite, "");
    runFor(0.2);
    EXPECT_EQ(place.sprite, "cp/banner/0");
}

TEST_F(CrossPromotionTest, TheInterstitialCountsForTheFacadesCapOnInterstitials) {
    engine.setSceneTable({{"first", [](platform::Scene& scene) {
                               auto* ads = scene.createObject("AdsManager")->addComponent<slime::AdsManager>();
                               ads->accountName = slime::AdsManager::Account::GooglePlay;
                               ads->admobInterstitialID = {"inter-0"};
                           }}});
    // The load is carried out during the next frame. The manager is built after it, so its panels
    // land in the new scene beside AdsManager.
    engine.requestSceneLoad(0);
    frames(1);
    server->answer("/cp.json", {200, catalogueJson({{"com.studio.unicorn", server->url("/i.png"), ""}}, {})});
    server->picture("/i.png");
    CrossPromotionManager& cp = makeManager(server->url("/cp.json"));
    cp.LoadCrossPromotionData();
    ASSERT_TRUE(runUntil([&] { return cp.IsCrossPromotionInterstitialIsLoaded(); }));

    cp.ShowCrossPromotionInterstitialAD({}, {}, {});
    // False alone could have many causes, so the log line after it pins down the reason: the
    // cross-promotion panel counts as a full-screen ad that is up.
    EXPECT_FALSE(slime::AdsManager::Instance->CheckInterstitialIsAvailable());
    EXPECT_TRUE(hasInfo("AdsManager : a full-screen ad is up; no interstitial is asked for"));
    cp.OnCrossPromotionInterstitialADClosed();
    // Emptied so that the next answer's reason comes from a new line. The panel is closed by now,
    // and the refusal rests on the 60 s gap counted from it.
    Log::clear();
    EXPECT_FALSE(slime::AdsManager::Instance->CheckInterstitialIsAvailable());
    EXPECT_TRUE(Log::hasLine("s since the last full-screen ad, less than 60 s; no interstitial is asked for"));
}

// One bad input with its expected traces: the error line, the number of requests and whether a
// copy of the catalogue stays. The defaults describe an ordinary manager, so a case names only
// what differs.
struct HostileCase {
    const char* what;
    /// The catalogue's answer; its text may name "URL/" for the server's address.
    CrossPromotionServer::Answer catalogue;
    const char* account = "tester";
    // Replaces the server's address with a file address, so the catalogue answer is then never
    // asked for.
    bool fileLink = false;
    /// The error line that says what happened.
    const char* line = "";
    /// Requests the server gets in all: retries end, and nothing is fetched for what was set aside.
    int requests = 0;
    /// Whether the catalogue's copy is kept (it is, when the catalogue itself read).
    bool keepsCopy = false;
};

// GoogleTest finds this by argument type and uses it to name the parameter in its output; it has
// to stay in the same namespace as HostileCase. Without it the struct would be printed as raw
// bytes.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.what;
}

// The cases are built when the suite is registered, before any server exists, so they write "URL/"
// and the address is filled in here.
std::string withServer(std::string text, const CrossPromotionServer& server) {
    for (std::size_t at = text.find("URL/"); at != std::string::npos; at = text.find("URL/")) {
        // 4 is the length of "URL/". The search starts from the front each time, so the address
        // put in must not contain that text, or the loop would not end.
        text.replace(at, 4, server.url("/"));
    }
    return text;
}

// Adds the parameter to the ordinary fixture, so each case gets its own engine, temp folder and
// server.
class CrossPromotionHostile : public CrossPromotionTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(CrossPromotionHostile, IsLoggedBoundedAndWritesNothingOutsideTheCache) {
    const HostileCase& c = GetParam();
    // A copy, because the parameter is constant and its text still has to receive this server's
    // address.
    CrossPromotionServer::Answer catalogue = c.catalogue;
    catalogue.body = withServer(catalogue.body, *server);
    server->answer("/cp.json", catalogue);
    // The type says PNG while the body is a web page, so only decoding can reveal it.
    server->answer("/not-a-picture.png", {200, "<html>sorry</html>", "image/png"});
    server->answer("/broken.png", {500, "oops", "text/plain"});

    CrossPromotionManager& cp = makeManager(c.fileLink ? "file:///etc/passwd" : server->url("/cp.json"), c.account);
    cp.LoadCrossPromotionData();
    ASSERT_TRUE(runUntil([&] { return hasError(c.line); })) << "no error line containing: " << c.line;
    // Waits between tries are capped at 0.1 s, so half a second leaves room for an extra request
    // to show up in the count.
    runFor(0.5); // time for a retry that should not come
    EXPECT_EQ(server->allRequests(), c.requests);
    EXPECT_FALSE(cp.IsCrossPromotionInterstitialIsLoaded());
    EXPECT_TRUE(cp.interstitialSprites.empty());
    EXPECT_TRUE(cp.interstitialStoreID.empty());
    // Even a case that keeps the copy may leave nothing else: no half-written picture, and no file
    // elsewhere in the temp folder.
    const std::set<std::string> copy{"data/CrossPromotionData/tester/CommonLink.save"};
    EXPECT_EQ(files(), c.keepsCopy ? copy : std::set<std::string>{});
}

// Request counts follow from what is retried. A failing status is tried three times: 3 for the
// catalogue, or 1 + 3 = 4 when the catalogue reads and a picture fails. Content that arrives but
// cannot be used is not retried: 1 for bad JSON, 1 + 1 = 2 for an undecodable picture. Entries
// rejected by address or store id add nothing to the catalogue's 1, and a refused account or link
// gives 0. The copy stays in each case where the catalogue was read.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrossPromotionHostile,
    ::testing::Values(HostileCase{.what = "a catalogue that is not JSON",
                                  .catalogue = {200, "{\"interstitialGamesList\": [garbage"},
                                  .line = "CrossPromotion: Exception : not JSON",
                                  .requests = 1},
                      HostileCase{.what = "a catalogue server that fails",
                                  .catalogue = {500, "oops", "text/plain"},
                                  .line = "CrossPromotion: no catalogue after 3 tries",
                                  .requests = 3},
                      HostileCase{.what = "a picture path that climbs out of the cache",
                                  .catalogue = {200, catalogueJson({{"com.studio.unicorn", "../../x", "../../x"}}, {})},
                                  .line = "CrossPromotion: interstitialDataList[0]: no picture address",
                                  .requests = 1,
                                  .keepsCopy = true},
                      HostileCase{.what = "a store id that is a path",
                                  .catalogue = {200, catalogueJson({{"../../x", "URL/i.png", ""}}, {})},
                                  .line = "CrossPromotion: interstitialDataList[0]: storeID is not a package id",
                                  .requests = 1,
                                  .keepsCopy = true},
                      HostileCase{.what = "a store id with a quote",
                                  .catalogue = {200, catalogueJson({{"com.studio.\\\"x", "URL/i.png", ""}}, {})},
                                  .line = "CrossPromotion: interstitialDataList[0]: storeID is not a package id",
                                  .requests = 1,
                                  .keepsCopy = true},
                      HostileCase{
                          .what = "a picture that is not one",
                          .catalogue = {200, catalogueJson({{"com.studio.unicorn", "URL/not-a-picture.png", ""}}, {})},
                          .line = "CrossPromotion: Interstitial picture 0 is left out (decode failed)",
                          .requests = 2,
                          .keepsCopy = true},
                      HostileCase{.what = "a picture server that fails",
                                  .catalogue = {200, catalogueJson({{"com.studio.unicorn", "URL/broken.png", ""}}, {})},
                                  .line = "CrossPromotion: Interstitial picture 0 is left out (http status)",
                                  .requests = 4,
                                  .keepsCopy = true},
                      HostileCase{.what = "an account name that leaves the data folder",
                                  .catalogue = {200, catalogueJson({}, {})},
                                  .account = "../../x",
                                  .line = "is not a folder name; nothing is loaded",
                                  .requests = 0},
                      HostileCase{.what = "a catalogue address that is not a web address",
                                  .catalogue = {200, catalogueJson({}, {})},
                                  .fileLink = true,
                                  .line = "CrossPromotion: the catalogue address is refused (bad scheme)",
                                  .requests = 0}));

} // namespace
