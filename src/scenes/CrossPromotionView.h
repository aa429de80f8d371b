#pragma once

// The look of the cross-promotion screens. Scene 0 holds the surviving display manager, a canvas of its
// own above every screen and below the parental gate:
//
//   CP_AdsManager            the manager (sorting order kCrossPromotionSortingOrder); its children by index:
//     0 cpSpare              an empty place (the manager's children are used by index)
//     1 cpBanner             the cross-promotion banner picture, a button (hidden)
//     2 cpInterstitial       the full-screen panel in the game's colour (hidden), with
//       0 cpInterstitialPicture  the picture, a button that opens the game's store page
//         cpInterstitialClose    the close button
//     3 rateUsDB             the rate-us dialog (hidden): "RateUsButton", "RateUsLater"
//
// The menu holds the splash promotion: "SplashAdsManager" with its picture "SplashObject" (a button that
// opens the shown game's store page) under a "More games!" ribbon, between the selector's page buttons.

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

#include <string>

namespace slime {

class CP_AdsManager;
class SplashAdsManager;

/// Above every screen (loading screens 10), below the parental gate (200).
inline constexpr int kCrossPromotionSortingOrder = 150;

/// Builds the display manager's canvas into scene 0; `ratePackageId` is the page rate-us opens.
CP_AdsManager& buildCrossPromotionManager(platform::Scene& scene, std::string ratePackageId);

/// Builds the splash promotion card under `parent` (a canvas of the menu).
SplashAdsManager& buildSplashPromotion(platform::Transform& parent);

} // namespace slime
