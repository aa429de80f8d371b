#pragma once

// The parental gate's look (shell/ParentalGate.h has its rule): a canvas of its own drawn above every
// screen and dialog, a dimmed backdrop that takes every press, and in the banner-safe part of the screen
// a rounded card with "Grown-ups only", the sum in words, the hint, four big answer buttons in two rows
// (each fills from the left while it is held) and a close button. Laid out for the 1080 x 1920 canvas
// of the menu's style; every control is at least 200 units (100 pixels on the 540 x 960 screen) across.
//
// Names, as scenarios address them: the root "ParentalGate", "ParentalGateQuestion", "ParentalGateHint",
// the answers "ParentalGateAnswer1" to "ParentalGateAnswer4" (in rising order of their numbers, each
// with its "Label" and "Hold" children) and "ParentalGateClose".

namespace platform {
class Scene;
} // namespace platform

namespace slime {

class ParentalGate;

/// The gate's canvas sorting order: above the consent dialog and every screen, below the test ads.
inline constexpr int kParentalGateSortingOrder = 200;

/// Builds one gate into `scene`, its references filled and its close button bound; the question is
/// still to be posed.
ParentalGate& buildParentalGate(platform::Scene& scene);

} // namespace slime
