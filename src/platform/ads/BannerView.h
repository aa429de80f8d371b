#pragma once

#include "platform/ads/AdTypes.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::ads {

namespace detail {
struct AdCore;
}

/// The height in screen pixels of a banner of `size` on a screen of `screen` pixels, whether or not one
/// shows: what a layout keeps free at the banner's edge. The simulated network draws its banners this
/// tall (a dp is 1.5 pixels on the 540 x 960 window, and grows with the screen like the game's canvases).
float bannerHeightInPixels(AdSize size, Vector2 screen);

/// A banner ad: created for an ad unit id, a size and a place on the screen, then loaded. It shows
/// itself when a load fills (unless hidden), and stays until hidden or destroyed. Not copyable; the
/// owner keeps it (usually in a std::shared_ptr) and its end destroys it.
class BannerView {
public:
    /// A banner at an edge or corner of the screen.
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    /// A banner at (x, y) in the network's position units (AdPosition::Custom).
    BannerView(std::string adUnitId, AdSize size, int x, int y);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    /// Requests an ad; the outcome arrives as onBannerAdLoaded or onBannerAdLoadFailed in a later frame.
    /// A new load replaces the ad shown. Ignored once destroyed.
    void loadAd(const AdRequest& request);
    /// Shows the banner again after hide() (or as soon as it loads).
    void show();
    /// Takes the banner off the screen; it keeps its ad.
    void hide();
    /// Takes the banner off the screen for good; no event follows.
    void destroy();

    /// Set once a load filled.
    std::optional<ResponseInfo> getResponseInfo() const { return response_; }
    /// The id the banner was created for.
    const std::string& getAdUnitID() const { return adUnitId_; }
    /// The size it was created with.
    AdSize size() const { return size_; }
    /// The place it was created for (Custom for coordinates).
    AdPosition position() const { return position_; }

    /// A load filled; the banner is on the screen unless hidden.
    AdEvent<> onBannerAdLoaded;
    /// A load failed; the banner shows nothing new.
    AdEvent<const AdError&> onBannerAdLoadFailed;
    /// The banner's ad earned this much on coming on screen.
    AdEvent<const AdValue&> onAdPaid;
    /// The banner's ad was seen.
    AdEvent<> onAdImpressionRecorded;
    /// The player tapped the banner.
    AdEvent<> onAdClicked;
    /// A tap opened the ad's full-screen page (a real network only).
    AdEvent<> onAdFullScreenContentOpened;
    /// That page closed (a real network only).
    AdEvent<> onAdFullScreenContentClosed;

private:
    void finishLoad(std::uint64_t serial);
    void refreshScreen();

    std::shared_ptr<detail::AdCore> core_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    int x_ = 0;
    int y_ = 0;
    std::optional<ResponseInfo> response_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool onScreen_ = false;
    std::uint64_t loadSerial_ = 0; ///< a newer load makes the outcome of an older one moot
};

} // namespace platform::ads
