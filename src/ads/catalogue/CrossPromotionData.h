#pragma once

// The JSON cross-promotion catalogue: plain records with public fields and their defaults, and the
// validating reader that fills them from untrusted text.
//
//     {"interstitialGamesList": {"interstitialDataList": [{"storeID": "com.studio.game",
//                                 "portraitImagePath": "https://...", "landscapeImagePath": "https://..."}]},
//      "bannerGamesList": {"bannerRefreshTime": 15, "bannerDataList": [ ...same entries... ]}}
//
// Missing members keep their defaults and other members are ignored. What the reader lets through is
// safe to use as it stands: every kept entry's storeID looks like a package id (StoreId.h), and each of
// its picture addresses is an http or https address or empty (an address that is neither is emptied;
// an entry left without any address, or with a storeID that is not a package id, is dropped). Each
// thing set aside is named in `problems`, for the caller's log. Nesting deeper than kMaxJsonDepth, a NUL
// byte, text that is not JSON, or a root that is not an object make the whole read fail.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace slime {

struct InterstitialData {
    std::string storeID;
    std::string portraitImagePath;
    std::string landscapeImagePath;
};

struct InterstitialGamesList {
    std::vector<InterstitialData> interstitialDataList;
};

struct BannerData {
    std::string storeID;
    std::string portraitImagePath;
    std::string landscapeImagePath;
};

struct BannerGamesList {
    std::int32_t bannerRefreshTime = 10;
    std::vector<BannerData> bannerDataList;
};

struct CrossPromotionData {
    InterstitialGamesList interstitialGamesList;
    BannerGamesList bannerGamesList;
};

namespace catalogue {

/// Arrays and objects nested deeper than this make a catalogue unreadable (a real one nests 4 deep).
inline constexpr int kMaxJsonDepth = 16;

struct CrossPromotionRead {
    /// False when the text is not a JSON object within the depth limit; data then holds the defaults.
    bool ok = false;
    /// Why the read failed; empty on success.
    std::string error;
    CrossPromotionData data;
    /// One line per member or entry set aside ("interstitialDataList[2]: storeID is not a package id").
    std::vector<std::string> problems;
};

/// Reads a JSON catalogue text.
CrossPromotionRead readCrossPromotionJson(std::string_view text);

} // namespace catalogue
} // namespace slime
