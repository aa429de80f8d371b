#pragma once

// Where the test ads overlay puts things: the canvas rect of a banner strip for a banner the simulated
// network shows, and the colours and titles of the full-screen test ads. Plain functions, so the
// layout can be checked without a scene.

#include "platform/ads/SimulatedAds.h"
#include "platform/math/Color.h"
#include "platform/ui/RectTransform.h"

namespace platform::ads {

/// The overlay canvas's reference size and its match between width (0) and height (1), as the game's.
inline constexpr Vector2 kOverlayReference{1080.0f, 1920.0f};
inline constexpr float kOverlayMatch = 0.5f;

/// Canvas units per density-independent pixel on the overlay's 1080 x 1920 canvas: a phone of that
/// size is 360 dp wide, so a 320 x 50 banner spans most of the width, as it does on a phone.
inline constexpr float kOverlayUnitsPerDp = 3.0f;

/// The strip's rect on the overlay canvas: the banner's size at its edge, corner or centre; a Custom
/// banner with its top-left corner at (x, y) dp from the screen's top-left corner, y down.
RectDef bannerStripRect(const ShownBanner& banner);

/// The full-screen panel's colour for an ad kind: sky blue, lilac or mint.
Color testAdColour(AdKind kind);

/// What the panel names the kind: "Interstitial", "Rewarded", "App Open" ("Banner" for banners).
const char* testAdTitle(AdKind kind);

} // namespace platform::ads
