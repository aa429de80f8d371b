#pragma once

// The consent dialog's template, as the ads facade of scene 0 copies it into the scene when its
// consent mode is ShowConsent. Laid out for a 1080 x 1920 portrait canvas (540 x 960 on the desktop
// window): a big title, the picked age, an age slider from 0 to 18 in whole years, a big continue
// button that stays grey until the slider leaves 0, and the privacy-policy and terms-of-use buttons.
//
// Names, as scenarios address them: the root "consentDialogue" (a canvas carrying the ConsentManager,
// drawn above the game's canvases), "ageCounter", "continueButton", the slider "OnSliderValueChange"
// and the link buttons "OnPrivacyPolicyButtonClicked" and "OnTermsOfUserButtonClicked".

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace slime {

/// The canvas sorting order of the dialog: above the game's own canvases, below the test ads.
inline constexpr int kConsentDialogueSortingOrder = 100;

/// Builds one copy of the dialog into `scene` and returns its root.
platform::GameObject* buildConsentDialogue(platform::Scene& scene);

} // namespace slime
