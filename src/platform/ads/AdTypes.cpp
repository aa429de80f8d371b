/*
 * Turns the ads client's errors, response information and enum values into text for logs and
 * events. The enum functions return string literals, so callers need not free or copy them.
 */
#include "platform/ads/AdTypes.h"

namespace platform::ads {

// Code 4 in domain "ads" with message "busy" gives "Code: 4, Domain: ads, Message: busy".
std::string AdError::toString() const {
    return "Code: " + std::to_string(code) + ", Domain: " + domain + ", Message: " + message;
}

std::string ResponseInfo::toString() const {
    return "{ ResponseId: " + responseId + ", Adapter: " + adapterClassName + ", AdUnitId: " + adUnitId + " }";
}

// BannerView puts these words into its shown and hidden events, so changing one changes that text.
const char* positionName(AdPosition position) {
    switch (position) {
    case AdPosition::Top:
        return "top";
    case AdPosition::Bottom:
        return "bottom";
    case AdPosition::TopLeft:
        return "top-left";
    case AdPosition::TopRight:
        return "top-right";
    case AdPosition::BottomLeft:
        return "bottom-left";
    case AdPosition::BottomRight:
        return "bottom-right";
    case AdPosition::Center:
        return "center";
    case AdPosition::Custom:
        return "custom";
    }
    // Reached only by a value outside the enumeration, such as a bad cast from an integer.
    return "unknown";
}

const char* ratingName(MaxAdContentRating rating) {
    switch (rating) {
    case MaxAdContentRating::G:
        return "G";
    case MaxAdContentRating::PG:
        return "PG";
    case MaxAdContentRating::T:
        return "T";
    case MaxAdContentRating::MA:
        return "MA";
    // Leaves the switch for the final return, which also covers values outside the enumeration.
    case MaxAdContentRating::Unspecified:
        break;
    }
    return "unspecified";
}

const char* tagName(TagForChildDirectedTreatment tag) {
    switch (tag) {
    case TagForChildDirectedTreatment::True:
        return "true";
    case TagForChildDirectedTreatment::False:
        return "false";
    case TagForChildDirectedTreatment::Unspecified:
        break;
    }
    return "unspecified";
}

} // namespace platform::ads
