#pragma once

// The age and consent dialog the ads facade copies into the first scene when its consent mode is
// ShowConsent. The child (or a parent) picks an age on a slider and presses continue; advertising
// then starts through AdsManager::OnConsentUser and the dialog hides itself. There is no decline
// button: continue is the only way on, and it stays non-interactable while the slider is at 0. Two
// more buttons open the privacy-policy and terms-of-use addresses of the facade, each behind the parental
// gate (shell/ParentalGate.h), which shows on top of the dialog and leaves it as it was.
//
// The dialog's scene builder creates the controls, fills the three references and binds the handlers:
//
//     slider.onValueChanged.bind(consent, &ConsentManager::OnSliderValueChange);
//     continueButton.onClick.bind(consent, &ConsentManager::OnConsentButtonPressed);
//
// A missing reference is a scene error: one error line and the step that needed it is skipped. Nothing
// of the dialog is stored. Main thread only.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <string>

namespace platform {
class Button;
class GameObject;
class Text;
} // namespace platform

namespace slime {

class ConsentManager : public platform::Component {
    std::int32_t _userAge = 0;

public:
    /// Shows the picked age.
    platform::Ref<platform::Text> ageCounter;
    /// Interactable exactly while the slider's last value is above 0.
    platform::Ref<platform::Button> continueButton;
    /// The dialog's root, hidden once continue is pressed.
    platform::Ref<platform::GameObject> consentDialogue;

    /// Shows "{value} Year(s) old", keeps the value truncated toward zero as the age and lets continue be
    /// pressed exactly when the value is above 0.
    void OnSliderValueChange(float value);
    /// Passes consent and the age to the facade, then hides the dialog (also when the facade refuses).
    void OnConsentButtonPressed();
    /// Opens the facade's privacyPolicyLink in the browser once the parental gate is passed (http and https
    /// addresses only; any other shows no gate).
    void OnPrivacyPolicyButtonClicked();
    /// Opens the facade's termOfUseLink the same way.
    void OnTermsOfUserButtonClicked();

    /// The age picked so far; 0 until the slider moves.
    std::int32_t userAge() const { return _userAge; }

    /// The value as the label writes it: the shortest text that reads back as the same float ("0.5",
    /// "7", "1E+20"), "NaN" and "Infinity" / "-Infinity" for the values that are not numbers.
    static std::string formatGeneral(float value);
};

} // namespace slime
