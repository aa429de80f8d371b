#pragma once

// The JSON-catalogue cross-promotion manager and what it shows, built into a scene: the object "CrossPromotionManager"
// with its canvas (above every screen, below the parental gate), the full-screen interstitial panel
// "CrossPromotionInterstitial" (a dimmed backdrop that takes every press, the game's picture
// "CrossPromotionPicture", which opens its store page when pressed, and the close button
// "CrossPromotionClose"), and the two banner places "CrossPromotionTopBanner" and
// "CrossPromotionBottomBanner" (pressing one opens the store page of the game it shows). The panel
// and the banners start hidden.

#include "scenes/CrossPromotionView.h" // kCrossPromotionSortingOrder, shared by both promotion screens

namespace slime {

class CrossPromotionManager;

/// Builds the manager with its panel and banner places into `scene`; the manager awakes with the scene.
CrossPromotionManager& buildJsonCrossPromotion(platform::Scene& scene);

} // namespace slime
