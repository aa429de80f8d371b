/*
 * Drives the catalogue reader from the main plist through the banner, splash and interstitial
 * plists on a loopback server, then checks the preferences, the static ad lists, the log and the
 * request counts. The fixture links the catalogues to each other and to a few pictures. A test may
 * replace any path before it starts the reader, and then pumps frames until the web falls quiet.
 * The server answers on its own thread, so its files and counters are touched only under its
 * mutex.
 */
#include "ads/FetchAdsData.h"

#include "ads/CP_AdsManager.h"
#include "ads/SplashAdsManager.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/web/LoopbackServer.h"
#include "platform/web/WebClient.h"
#include "scenes/CrossPromotionView.h"
#include "support/EngineFixture.h"

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>

namespace {

using platform::Prefs;
using slime::CP_AdsManager;
using slime::FetchAdsData;
using slime::SplashAdsManager;

// A catalogue server on loopback: files by path, a few hostile routes, and a count of the requests each
// path received.
class CatalogueServer {
public:
    // One catch-all route hands every GET to answer(). The thread starts only after the route is
    // registered, so no request can arrive before there is a handler for it.
    CatalogueServer() {
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
        running_.emplace(server_);
    }

    // The port comes from the running thread object, so an address can be built only once the
    // constructor has filled running_.
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(running_->port()) + path;
    }
    /// Serves `body` at `path`; "{server}" in it becomes the server's address.
    void put(const std::string& path, std::string body, std::string type = "text/plain") {
        // url() takes no lock, so the placeholder work is done before the mutex is held.
        const std::string base = url("");
        for (size_t at = body.find("{server}"); at != std::string::npos; at = body.find("{server}")) {
            body.replace(at, 8, base);
        }
        std::lock_guard lock(mutex_);
        // Assignment replaces an earlier file at the same path, which is how a test swaps one
        // catalogue of the fixture for its own.
        files_[path] = {std::move(body), std::move(type)};
    }
    // A path that was never requested reads as 0 and gets no entry in the map.
    int hits(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = hits_.find(path);
        return it == hits_.end() ? 0 : it->second;
    }
    // Includes requests that ended in 404 or in one of the special routes, so an unexpected
    // request shows up here even when nothing was served for it.
    int totalHits() const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& [path, count] : hits_) {
            n += count;
        }
        return n;
    }

private:
    void answer(const httplib::Request& req, httplib::Response& res) {
        {
            // The lock covers the count and the file lookup and is released before the special
            // routes run.
            std::lock_guard lock(mutex_);
            // Counted before anything is looked up, so failed requests count too.
            ++hits_[req.path];
            // A file put at a path wins over a special route of the same name.
            if (auto it = files_.find(req.path); it != files_.end()) {
                res.set_content(it->second.first, it->second.second);
                return;
            }
        }
        if (req.path == "/error") {
            res.status = 500;
        } else if (req.path == "/loop") {
            // Points back at itself, so each redirect the client follows is one more hit on
            // "/loop".
            res.set_redirect("/loop");
        } else if (req.path == "/to-ftp") {
            res.set_redirect("ftp://127.0.0.1/main.plist");
        } else if (req.path == "/big") {
            // Five times the maxBytes of 1000 that startReader() sets.
            res.set_content(std::string(5000, 'x'), "text/plain");
        } else if (req.path == "/slow") {
            // One byte every 50 ms up to 100 bytes takes about 5 seconds, ten times the reader's
            // totalTimeout of 0.5. The connection succeeds and data keeps coming, so it is the
            // total time that runs out.
            res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
                // The offset is the number of bytes already sent. The check on is_running() ends
                // the answer early when the server stops, so the shutdown does not wait for the
                // remaining bytes.
                if (offset >= 100 || !server_.is_running()) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return sink.write("<", 1);
            });
        } else {
            res.status = 404;
        }
    }

    httplib::Server server_;
    mutable std::mutex mutex_;
    std::map<std::string, std::pair<std::string, std::string>> files_;
    std::map<std::string, int> hits_;
    std::optional<web_tests::ServerThread<httplib::Server>> running_; // last: stops the server before it goes
};

// Writes the pairs in the given order, every value as a string, numbers and booleans included. The
// text goes in unescaped, so keys and values must not hold "<" or "&".
std::string plist(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : pairs) {
        s += "\t<key>" + key + "</key>\n\t<string>" + value + "</string>\n";
    }
    return s + "</dict>\n</plist>\n";
}

// The placeholders stay in the text until put() resolves them, so this needs no running server.
std::string mainCatalogue() {
    return plist({{"InterstitialLinks", "{server}/int.plist"},
                  {"BannerLinks", "{server}/banner.plist"},
                  {"SplashLinks", "{server}/splash.plist"}});
}

// In the catalogues below the "kids" games are the ones expected to be kept and the "board" games
// are expected to be dropped. The games stand at different indices in each catalogue, so a list
// filled by raw index would not match the expectations.
class FetchAdsDataChain : public testing_support::EngineTest {
protected:
    FetchAdsDataChain() {
        slime::buildCrossPromotionManager(engine.activeScene(), "com.example.slimemaker");
        server.put("/main.plist", mainCatalogue());
        // Only Game0 is left of these three: Game1 is set as installed on the device and Game2
        // belongs to another category.
        server.put("/banner.plist", plist({{"NumberOfGames", "3"},
                                           {"BannerRefreshTime", "15"},
                                           {"Game0", "com.studio.one"},
                                           {"Category0", "kids"},
                                           {"PortBannerImage0", "{server}/b0.png"},
                                           {"landBannerImage0", "{server}/b0-land.png"},
                                           {"Game1", "com.studio.installed"},
                                           {"Category1", "kids"},
                                           {"PortBannerImage1", "{server}/b1.png"},
                                           {"Game2", "com.studio.board"},
                                           {"Category2", "board"},
                                           {"PortBannerImage2", "{server}/b2.png"}}));
        // The dropped game sits in the middle, so the expected list joins index 0 and index 2. The
        // splash pictures are not served, because the chain keeps their addresses and does not
        // fetch them.
        server.put("/splash.plist", plist({{"NumberOfGames", "3"},
                                           {"SplashRefreshTime", "4"},
                                           {"Game0", "com.studio.one"},
                                           {"Category0", "kids"},
                                           {"PortSplashImage0", "{server}/s0.png"},
                                           {"Game1", "com.studio.board"},
                                           {"Category1", "board"},
                                           {"PortSplashImage1", "{server}/s1.png"},
                                           {"Game2", "com.studio.two"},
                                           {"Category2", "kids"},
                                           {"PortSplashImage2", "{server}/s2.png"}}));
        // The dropped game comes first and has no BgColor, and the two colours use different
        // notations. Both are expected in the list exactly as they are written here.
        server.put("/int.plist", plist({{"IntCrossPromoFirst", "true"},
                                        {"Repeat", "true"},
                                        {"NumberOfGames", "3"},
                                        {"Game0", "com.studio.board"},
                                        {"Category0", "board"},
                                        {"PortIntImage0", "{server}/i0.png"},
                                        {"Game1", "com.studio.one"},
                                        {"Category1", "kids"},
                                        {"BgColor1", "#FF8800"},
                                        {"PortIntImage1", "{server}/i1.png"},
                                        {"Game2", "com.studio.two"},
                                        {"Category2", "kids"},
                                        {"BgColor2", "0x11223380"},
                                        {"PortIntImage2", "{server}/i2.png"}}));
        // These are the pictures the chain should ask for. A request for another one gets a 404
        // but still raises totalHits().
        for (const char* picture : {"/i1.png", "/i2.png", "/b0.png"}) {
            server.put(picture, web_tests::smallPng(), "image/png");
        }
        platform::BuildSettings::set("device.installedApps", "com.studio.installed");
    }

    // The object stays inactive until the address, limits and retry count are set, so the
    // component never runs with its defaults. The reference belongs to the game object, not to the
    // caller.
    FetchAdsData& startReader(const std::string& address, int tries = 3) {
        platform::GameObject* object = platform::GameObject::create("FetchAdsData");
        object->setActive(false);
        auto* reader = object->addComponent<FetchAdsData>();
        reader->mainPlistUrl = address;
        // Short timeouts keep the failing cases quick. The fixture's catalogues are each below
        // 1000 bytes; one that grows past that would meet the same cap as "/big".
        reader->limits = {.connectTimeout = 0.5, .totalTimeout = 0.5, .maxBytes = 1000};
        reader->retry.maxTries = tries;
        object->setActive(true);
        return *reader;
    }

    // Frames of a tenth of a second, every transfer ending between two, until the web is quiet for a
    // few seconds of game time (longer than any back-off wait of three tries).
    void runChain() {
        // Counts frames in a row without a pending transfer. One idle frame proves nothing,
        // because between two tries the reader waits with nothing pending.
        int quiet = 0;
        // Ends after 80 quiet frames, 8 seconds of game time, or after 2000 frames if the web
        // never falls quiet, so a reader that retries forever fails the test instead of hanging
        // it.
        for (int i = 0; i < 2000 && quiet < 80; ++i) {
            engine.web().settle(5);
            frames(1, 0.1);
            quiet = engine.web().pendingCount() == 0 ? quiet + 1 : 0;
        }
    }

    // Counts lines, not occurrences: a line that holds the text twice adds one.
    static int linesContaining(const std::string& text) {
        int n = 0;
        for (const platform::LogLine& line : platform::Log::lines()) {
            n += line.text.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    CatalogueServer server;
};

TEST_F(FetchAdsDataChain, TheWholeChainFillsTheListsAndTheStore) {
    startReader(server.url("/main.plist"));
    runChain();

    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::getInt("ShowRateUS", -1), 0);
    // Two of the stored names differ from the catalogue's keys: InterstitialLinks is kept as
    // InterstitialLink and BannerLinks as BannerLink, while SplashLinks keeps its name.
    EXPECT_EQ(Prefs::getString("InterstitialLink"), server.url("/int.plist"));
    EXPECT_EQ(Prefs::getString("BannerLink"), server.url("/banner.plist"));
    EXPECT_EQ(Prefs::getString("SplashLinks"), server.url("/splash.plist"));
    // The stored number is the catalogue's own 3, not the one banner game left after filtering.
    EXPECT_EQ(Prefs::getString("NumberOfBannerGamesVar"), "3");
    EXPECT_EQ(Prefs::getString("BannerRefreshTime"), "15");
    EXPECT_EQ(Prefs::getString("NumberOfSplashGamesVar"), "3");
    EXPECT_EQ(Prefs::getString("SplashRefreshTime"), "4");
    EXPECT_EQ(Prefs::getString("CPF"), "true");
    EXPECT_EQ(Prefs::getString("Repeat"), "true");
    EXPECT_EQ(Prefs::getString("NumberOfInterstitialGamesVar"), "3");

    // Only this game's category, without the installed one, each game at the front of its lists.
    EXPECT_EQ(CP_AdsManager::bannerPackages, (std::vector<std::string>{"com.studio.one"}));
    EXPECT_EQ(CP_AdsManager::bannerLinks, (std::vector<std::string>{server.url("/b0.png")}));
    EXPECT_EQ(CP_AdsManager::totalBannerLinks, 1);
    EXPECT_EQ(SplashAdsManager::splashPackages, (std::vector<std::string>{"com.studio.one", "com.studio.two"}));
    EXPECT_EQ(SplashAdsManager::splashLinks, (std::vector<std::string>{server.url("/s0.png"), server.url("/s2.png")}));
    EXPECT_EQ(SplashAdsManager::totalSplashLinks, 2);
    EXPECT_EQ(CP_AdsManager::interstitialPackages, (std::vector<std::string>{"com.studio.one", "com.studio.two"}));
    EXPECT_EQ(CP_AdsManager::bgColorsList, (std::vector<std::string>{"#FF8800", "0x11223380"}));
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(CP_AdsManager::interstitalLinks.size(), 2u);
    // The served picture is 2 x 3, so a width of 2 shows it was really decoded.
    EXPECT_EQ(CP_AdsManager::interstitalLinks[0]->width(), 2);
    EXPECT_EQ(CP_AdsManager::totalInterstitialLinks, 2);

    // The first picture prepared the first game; the banner's picture came for the display side.
    EXPECT_EQ(CP_AdsManager::LoadedInst, CP_AdsManager::interstitalLinks[0]);
    EXPECT_TRUE(CP_AdsManager::cp->BannerIsLoaded());
    EXPECT_EQ(server.hits("/b0.png"), 1);
    EXPECT_EQ(server.hits("/i0.png"), 0); // another category's picture is never asked for
    // The main catalogue, the three it links to, and the pictures i1, i2 and b0. Splash pictures
    // and the landscape banner are not fetched.
    EXPECT_EQ(server.totalHits(), 7);
    // The hostile cases below show that each failed try logs a line with this spelling, so 0 means
    // that no request failed.
    EXPECT_EQ(linesContaining("Interstial"), 0);

    // The next run on this device: the key is there, so the rate-us dialog may come.
    startReader("");
    EXPECT_EQ(Prefs::getInt("ShowRateUS"), 1);
}

TEST_F(FetchAdsDataChain, AnUnreachableMainCatalogueUsesNoStoredAddress) {
    // Both stored addresses work and would be served, so 0 hits on them shows they were left
    // alone, not that they failed.
    Prefs::setString("BannerLink", server.url("/banner.plist"));
    Prefs::setString("InterstitialLink", server.url("/int.plist"));
    startReader(server.url("/error"), 2);
    runChain();
    EXPECT_EQ(server.hits("/error"), 2);
    EXPECT_EQ(server.hits("/banner.plist"), 0);
    EXPECT_EQ(server.hits("/int.plist"), 0);
    EXPECT_TRUE(CP_AdsManager::interstitialPackages.empty());
}

TEST_F(FetchAdsDataChain, AShiftedPairingEndsTheChainAtThatStep) {
    // The <true/> is no string, so two keys stand against one string. Paired by position,
    // NumberOfGames would get the package id and Game0 nothing.
    server.put("/banner.plist",
               "<dict><key>NumberOfGames</key><true/><key>Game0</key><string>com.studio.one</string></dict>");
    startReader(server.url("/main.plist"));
    runChain();
    EXPECT_EQ(linesContaining("a catalogue cannot be read"), 1);
    // The banner catalogue comes before the other two, so an unreadable one leaves both
    // unrequested.
    EXPECT_EQ(server.hits("/splash.plist"), 0);
    EXPECT_EQ(server.hits("/int.plist"), 0);
}

TEST_F(FetchAdsDataChain, AnInterstitialWalkStopsAtTheFirstMissingGame) {
    // Game0 and Game1 have other categories and are passed over. Index 2 has a matching category
    // but no package id, and that is where the walk ends.
    server.put("/int.plist", plist({{"NumberOfGames", "3"},
                                    {"Game0", "com.studio.board"},
                                    {"Category0", "board"},
                                    {"Game1", "com.studio.racing"},
                                    {"Category1", "racing"},
                                    {"Category2", "kids"}}));
    startReader(server.url("/main.plist"));
    runChain();
    // The total still reads the 3 the catalogue announced although no picture was loaded, so it
    // must not be used as the size of the picture list.
    EXPECT_EQ(CP_AdsManager::totalInterstitialLinks, 3);
    EXPECT_TRUE(CP_AdsManager::interstitalLinks.empty());
    EXPECT_EQ(linesContaining("Interstitial No Key"), 1);
}

// Each hostile answer ends in its line, a bounded number of requests, and a game that runs on.
TEST_F(FetchAdsDataChain, HostileAnswersEndInTheirLineAfterBoundedRequests) {
    web_tests::SilentServer silent;
    struct Case {
        const char* name;
        std::string mainPath;  ///< where the main catalogue is asked for
        std::string intFile;   ///< the interstitial catalogue served, when not empty
        const char* line;      ///< what the log says
        int lines;             ///< how often
        std::string countPath; ///< path whose requests are counted
        int requests;
    };
    // This picture is really served, so 0 hits on it can only come from the refused store id.
    const std::string bad = "{server}/i1.png";
    // A single game in the accepted category with a valid colour, so only the id or picture passed
    // in can be the reason it is left out.
    auto interstitial = [](std::string game, std::string picture) {
        return plist({{"IntCrossPromoFirst", "true"},
                      {"NumberOfGames", "1"},
                      {"Game0", std::move(game)},
                      {"Category0", "kids"},
                      {"BgColor0", "#FFFFFF"},
                      {"PortIntImage0", std::move(picture)}});
    };
    // Transfers that fail are tried three times, the default of startReader(), with one line per
    // try. Content that arrives but cannot be used is reported once and not asked for again. The
    // loop costs 12 requests: three tries, each with the first request and three followed
    // redirects.
    const Case cases[] = {
        {"never answers", "silent", "", "Interstial", 3, "", 0},
        {"slow byte by byte", "/slow", "", "Interstial", 3, "/slow", 3},
        {"server error", "/error", "", "InterstialHTTP 500", 3, "/error", 3},
        {"over the cap", "/big", "", "Interstial", 3, "/big", 3},
        {"garbage", "/garbage.plist", "", "a catalogue cannot be read", 1, "/garbage.plist", 1},
        {"redirect loop", "/loop", "", "Interstialmore than 3 redirects", 3, "/loop", 12},
        {"redirect to ftp", "/to-ftp", "", "Interstial", 3, "/to-ftp", 3},
        {"store id with a quote", "/main.plist", interstitial("com.studio\".x", bad), "is not a package id", 1,
         "/i1.png", 0},
        {"store id with a space", "/main.plist", interstitial("com.studio .x", bad), "is not a package id", 1,
         "/i1.png", 0},
        {"a path for a picture", "/main.plist", interstitial("com.studio.one", "../../x"),
         "is not an http or https address", 1, "/i1.png", 0},
        {"a picture that is not a picture", "/main.plist", interstitial("com.studio.one", "{server}/fake.png"),
         "did not arrive; the game is left out", 1, "/fake.png", 1},
    };
    // A repeated key, a control byte, a byte that is not valid UTF-8 and a tag that is never
    // closed.
    server.put("/garbage.plist", "<key>a</key><key>a</key>\x01\xff<string>");
    server.put("/fake.png", "<html>not a picture</html>", "image/png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ad lists are static and would carry over from the case before. The manager is built
        // anew after the reset for the same reason.
        platform::StaticReset::resetAll();
        platform::BuildSettings::set("device.installedApps", "");
        platform::Log::clear();
        slime::buildCrossPromotionManager(engine.activeScene(), "com.example.slimemaker");
        // The file stays for later cases, so each case that starts at "/main.plist" brings its
        // own.
        if (!c.intFile.empty()) {
            server.put("/int.plist", c.intFile);
        }
        // Hits add up over the whole test and three cases count "/i1.png", so only the difference
        // belongs to this case.
        const int before = c.countPath.empty() ? 0 : server.hits(c.countPath);
        startReader(c.mainPath == "silent" ? silent.url("/main.plist") : server.url(c.mainPath));
        runChain();
        EXPECT_EQ(linesContaining(c.line), c.lines);
        if (!c.countPath.empty()) {
            EXPECT_EQ(server.hits(c.countPath) - before, c.requests);
        } else { // a server that never answers counts nothing: each try ends in the client's own line
            EXPECT_EQ(linesContaining("web: GET " + silent.url("/main.plist") + " failed: timeout"), c.lines);
        }
        // The three lists must stay empty together: a refused game may not leave its package or
        // colour behind without a picture.
        EXPECT_TRUE(CP_AdsManager::interstitialPackages.empty());
        EXPECT_TRUE(CP_AdsManager::bgColorsList.empty());
        EXPECT_TRUE(CP_AdsManager::interstitalLinks.empty());
        EXPECT_EQ(engine.web().pendingCount(), 0);
        CP_AdsManager::cp->ShowInterstitial(); // nothing to show, nothing breaks
        EXPECT_FALSE(CP_AdsManager::cp->InterstitialShowing());
        frames(2);
    }
}

} // namespace
