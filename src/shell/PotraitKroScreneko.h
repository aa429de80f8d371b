#pragma once

// Sets a screen up each time its object is enabled: the consent step (isConsent: with "Accepted" stored
// non-zero the consent objects give way to consentNext, otherwise consentObj shows), whether the screen
// may sleep (never with sleepTime_On), 60 frames a second, and the main camera's aspect from the
// screen's whole-number ratio (AspectRatio), so a 3D view keeps its proportions.
//
// Nothing in the game stores "Accepted", so on a fresh store consentObj always shows. Missing consent
// objects, or no main camera, are scene errors: one error line, and that step is skipped.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}

namespace slime {

class PotraitKroScreneko : public platform::Component {
public:
    /// True runs the consent step.
    bool isConsent = false;
    /// Shown while consent is not stored.
    platform::Ref<platform::GameObject> consentObj;
    /// Shown instead once it is.
    platform::Ref<platform::GameObject> consentNext;
    /// True keeps the screen awake.
    bool sleepTime_On = false;

protected:
    void onEnable() override;
};

} // namespace slime
