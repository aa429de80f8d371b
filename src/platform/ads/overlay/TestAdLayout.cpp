/*
 * Turns what the simulated network shows into layout values: a canvas rect for a banner, and a
 * colour and a title for an ad kind. The functions keep no state. Positions become anchors between
 * 0 and 1 with y counted upwards, and sizes in dp are scaled to canvas units.
 */
#include "platform/ads/overlay/TestAdLayout.h"

namespace platform::ads {
namespace {

Vector2 anchorOf(AdPosition position) {
    switch (position) {
    case AdPosition::Top:
        return {0.5f, 1.0f};
    case AdPosition::Bottom:
        return {0.5f, 0.0f};
    case AdPosition::TopLeft:
    // Custom shares the top-left anchor because its x and y are measured from that corner.
    case AdPosition::Custom:
        return {0.0f, 1.0f};
    case AdPosition::TopRight:
        return {1.0f, 1.0f};
    case AdPosition::BottomLeft:
        return {0.0f, 0.0f};
    case AdPosition::BottomRight:
        return {1.0f, 0.0f};
    case AdPosition::Center:
        return {0.5f, 0.5f};
    }
    return {0.5f, 0.0f};
}

} // namespace

RectDef bannerStripRect(const ShownBanner& banner) {
    // At 3 units per dp, a 320 x 50 banner becomes 960 x 150 canvas units.
    const Vector2 size{static_cast<float>(banner.size.width) * kOverlayUnitsPerDp,
                       static_cast<float>(banner.size.height) * kOverlayUnitsPerDp};
    // The offset stays zero unless the position is Custom, where (10, 20) dp becomes (30, -60).
    Vector2 position{};
    if (banner.position == AdPosition::Custom) {
        // The network counts down from the top edge; the canvas counts up.
        position = {static_cast<float>(banner.x) * kOverlayUnitsPerDp,
                    -static_cast<float>(banner.y) * kOverlayUnitsPerDp};
    }
    return RectDef::at(anchorOf(banner.position), size, position);
}

Color testAdColour(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial:
        return {0.45f, 0.75f, 0.98f, 1.0f};
    case AdKind::Rewarded:
        return {0.80f, 0.62f, 0.96f, 1.0f};
    case AdKind::AppOpen:
        return {0.50f, 0.88f, 0.70f, 1.0f};
    // Leaving the switch shares the final return with values outside the enumeration.
    case AdKind::Banner:
        break;
    }
    return {1.0f, 0.84f, 0.35f, 1.0f};
}

const char* testAdTitle(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial:
        return "Interstitial";
    case AdKind::Rewarded:
        return "Rewarded";
    case AdKind::AppOpen:
        return "App Open";
    case AdKind::Banner:
        break;
    }
    return "Banner";
}

} // namespace platform::ads
