#pragma once

// Scene 0, the first scene. It holds the game's surviving managers and starts advertising:
//
//   AdsManager      the ads facade with the build's ad settings (FirstSceneAds.h) and the consent
//                   dialog template (FirstSceneConsent.h); with the game's settings it shows the age
//                   dialog, and continue starts advertising and, after the switch delay, the main menu
//   SoundManager    the sound manager with its three sources and every clip (FirstSceneSound.h)
//   VibrationManager the haptics manager
//   TestAdOverlay   the on-screen form of the simulated network's test ads, drawn above everything
//   CP_AdsManager   the cross-promotion display: its interstitial, banner and rate-us dialog
//                   (CrossPromotionView.h)
//   FetchAdsData    the cross-promotion catalogue reader, which fetches at once from the build setting
//                   crossPromotion.catalogueUrl
//
// and, below them all, the splash screen the player sees until the menu comes (FirstSceneSplash.h).
//
// Each of them moves to the scene that survives loads when it awakes; loading scene 0 again makes
// copies that destroy themselves. The game clips must be registered (registerGameClips) before the
// scene is built.

#include "platform/core/Scene.h"

namespace slime {

/// Builds scene 0 into `scene`.
void buildFirstScene(platform::Scene& scene);

} // namespace slime
