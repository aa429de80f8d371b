#pragma once

// The mobile ads client: the interface the game's ad providers use to reach the ad network. It has
// the shape of the phone's ads client, so a real client can take its place on a phone without a change
// to the game; on desktop a simulated network answers (SimulatedAds.h, configured from the build
// settings).
//
//     MobileAds::setRequestConfiguration(config);          // before initialising: applies to every request
//     MobileAds::initialize([](const InitializationStatus* status) { ... });   // null status: it failed
//     auto banner = std::make_shared<BannerView>(id, AdSize::banner(), AdPosition::Bottom);
//     banner->onBannerAdLoaded += [] { ... };
//     banner->loadAd(AdRequest{});                          // shows itself once loaded
//     InterstitialAd::load(id, AdRequest{}, [](std::shared_ptr<InterstitialAd> ad, const AdError* error) {
//         ... exactly one of the two is set (a broken network may answer neither) ...
//     });
//     if (ad->canShowAd()) ad->show();
//
// Ownership: the caller owns its banner views and the ads handed to its load callbacks. destroy() (or
// the object's end) stops every later event of that object. Callbacks and events always arrive on the
// main thread, in a later frame than the call that caused them, never from inside it.

#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAds.h"

#include <functional>

namespace platform::ads {

class MobileAds {
public:
    /// Whether the app pauses in the background while a full-screen ad is up (iOS only; kept, unused here).
    static void setiOSAppPauseOnBackground(bool pause);
    /// The value last set (false at the start).
    static bool iOSAppPauseOnBackground();
    /// Whether ad events are raised on the engine's main thread. The simulated network always raises
    /// them there; the setting is kept for a real client.
    static void setRaiseAdEventsOnMainThread(bool onMainThread);
    /// The value last set (false at the start).
    static bool raiseAdEventsOnMainThread();

    /// Every request made from now on is made under this configuration.
    static void setRequestConfiguration(const RequestConfiguration& configuration);
    /// The configuration requests are made under now.
    static RequestConfiguration getRequestConfiguration();

    /// Starts the network; `onComplete` gets the status in a later frame, or null when initialisation
    /// failed. Loads do not wait for it.
    static void initialize(std::function<void(const InitializationStatus*)> onComplete);
};

} // namespace platform::ads
