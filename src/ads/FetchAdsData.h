#pragma once

// The reader of the remote cross-promotion catalogue. When it awakes (scene 0) it survives every load
// and fetches, strictly one after another: the main catalogue at `mainPlistUrl`, which names three
// sub-catalogues (banner, splash, interstitial); each of them; then the interstitial pictures one at a
// time. Of the listed games it keeps those of this game's category that are not installed, and hands
// them to the display side through the shared lists of CP_AdsManager and SplashAdsManager (emptied
// when the reader awakes, so every run starts afresh). Some catalogue values are stored in the
// preference store, where the display side and later runs read them: the sub-catalogue addresses, the
// game counts, the refresh times, "CPF", "Repeat"; and "ShowRateUS" (0 on a device's first run, 1 after).
//
// Catalogue text comes from a server and is taken for nothing: it is read by catalogue::readPlistCatalogue,
// a game's package id must be a package id and its picture address an http or https address, or the
// game is left out (one line); a colour that is not hex text shows white; at most kMaxGames games are
// looked at. Nothing read from a catalogue names a file.
//
// A catalogue request that fails is tried again after a wait (platform::Backoff: 1 s doubling to 60 s,
// jittered, `retry.maxTries` tries in a run), the step's line written each time ("Interstial" and the
// error for the main catalogue, "Interstitial ERROR:" for the interstitial one); when the tries are spent
// the chain does what the step does on a failure (docs/ads.md). A picture that does not come leaves its
// game out. The waits are real time. Main thread only.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Operations.h"
#include "platform/web/Backoff.h"
#include "platform/web/WebResponse.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace slime {

class FetchAdsData : public platform::Component {
    PLATFORM_OPERATIONS(FetchAdsData, PLATFORM_OP(FetchAdsData, portLandCheck), PLATFORM_OP(FetchAdsData, GetBannerUrl),
                        PLATFORM_OP(FetchAdsData, GetSplashUrl), PLATFORM_OP(FetchAdsData, GetInterstitialUrl),
                        PLATFORM_OP(FetchAdsData, GetImage))
public:
    /// The categories a catalogue game can have; a game matches when its text is this game's name.
    enum class gameCategories {
        kids = 0,
        board = 1,
        puzzle = 2,
        hypercasual = 3,
        racing = 4,
        simulator = 5,
        doctor = 6,
        dressUp = 7,
        coloring = 8,
        maker = 9,
        shooting = 10,
        card = 11,
    };
    /// The name of a category as catalogues write it ("kids").
    static std::string_view categoryName(gameCategories category);

    /// Games looked at in one sub-catalogue at most: a count beyond it is cut to it (one line).
    static constexpr int kMaxGames = 100;

    /// Address of the main catalogue; empty fetches nothing.
    std::string mainPlistUrl;
    /// This game's category.
    gameCategories GameCategoriesList = gameCategories::kids;
    /// Not read.
    std::string colorValue;
    /// Limits of every request (tests shorten them).
    platform::WebLimits limits;
    /// How failed catalogue requests are tried again.
    platform::BackoffDef retry;

    const std::string CPF = "CPF";
    const std::string NOIG = "NumberOfInterstitialGamesVar";
    const std::string NOBG = "NumberOfBannerGamesVar";
    const std::string NOSG = "NumberOfSplashGamesVar";
    const std::string Repeat = "Repeat";
    const std::string Category = "Category";
    const std::string BgColor = "BgColor";
    const std::string IntCrossPromoFirst = "IntCrossPromoFirst";
    const std::string NumberOfGames = "NumberOfGames";
    const std::string PortIntImage = "PortIntImage";
    const std::string landIntImage = "landIntImage";
    const std::string BannerRefreshTime = "BannerRefreshTime";
    const std::string PortBannerImage = "PortBannerImage";
    const std::string landBannerImage = "landBannerImage";
    const std::string BannerLinks = "BannerLinks";
    const std::string InterstitialLinks = "InterstitialLinks";
    const std::string SplashRefreshTime = "SplashRefreshTime";
    const std::string PortSplashImage = "PortSplashImage";
    const std::string landSplashImage = "landSplashImage";
    const std::string SplashLinks = "SplashLinks";

    /// The reader of this run.
    static platform::Ref<FetchAdsData> getSplashLink;

    /// The last catalogue read; replaced by every read.
    std::map<std::string, std::string> ratingDictionary;
    /// Index of the next interstitial game to look at.
    std::int32_t myLocalCounter = 0;

    /// Reads a catalogue text into ratingDictionary; false (and an empty dictionary) when it cannot be read.
    bool manipulateXMLString(std::string_view xmlFile);
    /// Looks at the interstitial games from myLocalCounter on and starts the next picture's download.
    void ReadAds();

protected:
    void awake() override;

private:
    platform::Routine portLandCheck(std::string url);
    platform::Routine GetBannerUrl(std::string url);
    platform::Routine GetSplashUrl(std::string url);
    platform::Routine GetInterstitialUrl(std::string url);
    platform::Routine GetImage(std::string url);

    // Fetches `url` as text into *out, trying again after the back-off's waits; when `failLine` is not
    // empty, failLine + the error + lineEnd is written after each failed try.
    platform::Routine fetchCatalogue(std::string url, platform::WebResponse* out, std::string failLine,
                                     std::string lineEnd);
    // Fetches and reads the banner or splash sub-catalogue; *goOn becomes false when the chain ends here.
    platform::Routine readGameCatalogue(std::string url, bool splash, bool* goOn);
    // Reads a banner or splash sub-catalogue's games into the lists; false ends the chain.
    bool readGameList(const std::string& countKey, const std::string& portraitKey, const std::string& landscapeKey,
                      bool splash);
    // The stored whole number under `key`, at most kMaxGames, or nothing (one line) when it is not one.
    std::optional<int> storedCount(const std::string& key) const;
    // Whether game i of the last read may be promoted: its id is a package id, its category is ours and
    // it is not installed; a bad id writes one line.
    bool isWantedGame(int i, bool splash) const;
    std::string pictureKey(int i, const std::string& portraitKey, const std::string& landscapeKey) const;
    void finishWalk();
};

} // namespace slime
