#pragma once

// The plain types of the mobile ads client: requests and their configuration, errors, response
// information, paid values, rewards, sizes, positions and the multicast events that ad objects raise.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform::ads {

/// A multicast event: handlers run in the order they were added. The service raises it from a copy of
/// the handler list, so a handler may add handlers or destroy the event's ad without harm.
template <class... Args>
class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds a handler; an empty function is ignored.
    AdEvent& operator+=(Handler handler) {
        if (handler) {
            handlers_.push_back(std::move(handler));
        }
        return *this;
    }
    /// Removes every handler.
    void clear() { handlers_.clear(); }
    /// True while no handler is attached.
    bool empty() const { return handlers_.empty(); }
    /// The handlers as they are now, for raising.
    std::vector<Handler> snapshot() const { return handlers_; }

private:
    std::vector<Handler> handlers_;
};

/// Whether requests ask for child-directed treatment (the rules for children's apps).
enum class TagForChildDirectedTreatment { Unspecified, True, False };
/// Whether requests are for users under the age of consent.
enum class TagForUnderAgeOfConsent { Unspecified, True, False };
/// The highest content rating an ad may carry.
enum class MaxAdContentRating { Unspecified, G, PG, T, MA };

/// App-wide settings every later request is made under.
struct RequestConfiguration {
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::Unspecified;
    TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
    TagForUnderAgeOfConsent tagForUnderAgeOfConsent = TagForUnderAgeOfConsent::Unspecified;
    std::vector<std::string> testDeviceIds;

    friend bool operator==(const RequestConfiguration&, const RequestConfiguration&) = default;
};

/// One ad request: targeting beyond the request configuration. A default request has none.
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
};

/// Why a load failed or a full-screen ad could not open.
struct AdError {
    int code = 0;
    std::string domain;
    std::string message;

    /// The message alone.
    const std::string& getMessage() const { return message; }
    /// Code, domain and message in one line.
    std::string toString() const;
};

/// What the network says about the ad that filled a request.
struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName;
    std::string adUnitId;

    /// Every field in one line.
    std::string toString() const;
};

/// The estimated earnings of one impression, in micros of the currency.
struct AdValue {
    std::int64_t value = 0;
    std::string currencyCode;
};

/// What a rewarded ad pays the player.
struct Reward {
    std::string type;
    double amount = 0;
};

/// Width and height in density-independent pixels.
struct AdSize {
    int width = 0;
    int height = 0;

    /// The standard banner, 320 x 50.
    static AdSize banner() { return {320, 50}; }
    /// The medium rectangle, 300 x 250.
    static AdSize mediumRectangle() { return {300, 250}; }

    friend bool operator==(const AdSize&, const AdSize&) = default;
};

/// Where a banner sits on the screen; Custom means at given coordinates.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, Custom };

/// The orientation an app-open ad is made for.
enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, PortraitUpsideDown };

/// State of one mediation adapter after initialisation.
struct AdapterStatus {
    bool ready = false;
    std::string description;
};

/// The outcome of a successful initialisation: each adapter by class name.
struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapterStatusMap;
};

/// The lower-case word used in events and docs ("top", "bottom-left", ...).
const char* positionName(AdPosition position);
/// "G", "PG", "T", "MA" or "unspecified".
const char* ratingName(MaxAdContentRating rating);
/// "true", "false" or "unspecified".
const char* tagName(TagForChildDirectedTreatment tag);

} // namespace platform::ads
