#pragma once

// The simulated ad network behind the mobile ads client on desktop, and the handle tests and scenarios
// use to play the player's part. Game code never includes this header: it talks to MobileAds,
// BannerView and the full-screen ad classes, which a real client can replace on a phone.
//
// What a load does comes from the build settings (the `--config` file), per ad unit id, read when the
// request is made; setBehaviour() overrides them for one id (tests). Keys (see docs/ads.md):
//
//     ads.simulated.initFails             bool   initialisation completes with no status
//     ads.simulated.initDelay             number seconds until initialisation completes (0.1)
//     ads.simulated.loadDelay             number seconds until a load completes, for every id (0.25)
//     ads.simulated.focusWithFullScreen   bool   a full-screen ad takes the app's focus while up (true)
//     ads.simulated.unit.<id>.fill        bool   false: the load fails (true)
//     ads.simulated.unit.<id>.error       text   the failure's message ("No fill.")
//     ads.simulated.unit.<id>.loadDelay   number this id's load delay
//     ads.simulated.unit.<id>.failToOpen  bool   a full-screen ad of this id fails to open when shown
//     ads.simulated.unit.<id>.openError   text   that failure's message
//
// Every outcome reaches the game in a later frame than the call that caused it, on the main thread,
// delayed in real time as a network would be. A shown full-screen ad stays up until closeShownAd();
// clickShownAd() and finishShownAd() (the player watched a rewarded ad to its end) act on it meanwhile.
// Everything the service does writes a platform event ("ad interstitial shown <id>", ...), listed in
// docs/ads.md. All of it is process-wide state that StaticReset::resetAll() empties. Main thread only.

#include "platform/ads/AdTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ads {

/// The four kinds of ads the service serves.
enum class AdKind { Banner, Interstitial, Rewarded, AppOpen };
/// "banner", "interstitial", "rewarded" or "app-open", as in the events.
const char* kindName(AdKind kind);

/// What a load of one ad unit id returns.
enum class LoadOutcome {
    Fill,  ///< an ad
    Fail,  ///< an error with the behaviour's message
    Empty, ///< neither an ad nor an error, which a broken network can answer (tests only)
};

/// How the simulated network treats one ad unit id.
struct AdUnitBehaviour {
    static constexpr float kDefaultLoadDelay = 0.25f;

    LoadOutcome outcome = LoadOutcome::Fill;
    std::string error = "No fill.";
    float loadDelay = kDefaultLoadDelay;
    bool failToOpen = false;
    std::string openError = "The ad could not be presented.";
};

/// One request as the network received it, with the configuration it was made under.
struct RecordedRequest {
    AdKind kind = AdKind::Banner;
    std::string adUnitId;
    RequestConfiguration configuration;
    AdRequest request;
    std::optional<ScreenOrientation> orientation; ///< app-open loads only
    std::uint64_t frame = 0;
};

/// The full-screen ad on the screen now.
struct ShownFullScreenAd {
    AdKind kind = AdKind::Interstitial;
    std::string adUnitId;
    bool rewardEarned = false;
};

/// A banner on the screen now: loaded, shown and not destroyed.
struct ShownBanner {
    std::string adUnitId;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
    int x = 0; ///< Custom position only
    int y = 0; ///< Custom position only
};

class SimulatedAds {
public:
    /// The behaviour a request for this id gets now: the override if set, else the build settings.
    static AdUnitBehaviour behaviourFor(std::string_view adUnitId);
    /// Overrides the build settings for one id until the next reset.
    static void setBehaviour(std::string adUnitId, AdUnitBehaviour behaviour);
    /// Overrides ads.simulated.initFails until the next reset.
    static void setInitializationFails(bool fails);

    /// Every request made since the reset, oldest first.
    static const std::vector<RecordedRequest>& requests();
    /// True once an initialisation completed with a status.
    static bool isInitialized();
    /// Outcomes queued for later frames.
    static int pendingDeliveries();

    /// The full-screen ad up now, if any.
    static std::optional<ShownFullScreenAd> shownFullScreenAd();
    /// The banners on the screen now, in the order they appeared.
    static std::vector<ShownBanner> shownBanners();

    /// The player closes the full-screen ad up now; false, with the reason in `whyNot`, when none is up.
    static bool closeShownAd(std::string* whyNot = nullptr);
    /// The player taps the full-screen ad up now; it stays up. False with a reason when none is up.
    static bool clickShownAd(std::string* whyNot = nullptr);
    /// The player watches the rewarded ad up now to its end and earns the reward; the ad stays up until
    /// closed. False with a reason when no rewarded ad is up or its reward was already earned.
    static bool finishShownAd(std::string* whyNot = nullptr);

    /// Forgets every ad, request, override and queued outcome (also run by StaticReset::resetAll).
    static void reset();
};

} // namespace platform::ads
