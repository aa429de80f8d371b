/*
 * Turns slider moves and button presses of the consent dialog into an age, a label text and calls
 * to the ads facade. Each slider change rewrites the label, stores the whole-number age and
 * switches the continue button; pressing continue hands over the age stored last. The facade is
 * looked up through AdsManager::Instance at each press, so it has to be live by then, not when the
 * dialog is built.
 */
#include "ads/ConsentManager.h"

#include "ads/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Required.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/ParentalGate.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace slime {
namespace {

// Truncation toward zero as a cast would do it, without the undefined cases: not-a-number gives 0 and
// values beyond the 32-bit range stop at its ends.
std::int32_t truncateAge(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Double holds both 32-bit limits exactly. A float would round 2147483647 up to 2147483648,
    // and a value let through by that comparison could overflow the cast below.
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated <= kLow) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (truncated >= kHigh) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(truncated);
}

} // namespace

std::string ConsentManager::formatGeneral(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    char buffer[32];
    // Without a format argument to_chars picks the shorter of plain and exponent notation, so 7
    // gives "7" and 1e20 gives "1e+20", whose e the loop then raises to "1E+20".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, error == std::errc{} ? end : buffer);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

void ConsentManager::OnSliderValueChange(float value) {
    if (platform::Text* label = platform::required(ageCounter, "ConsentManager.ageCounter")) {
        label->text = formatGeneral(value) + " Year(s) old";
    }
    _userAge = truncateAge(value);
    if (platform::Button* button = platform::required(continueButton, "ConsentManager.continueButton")) {
        // Not-a-number compares false here, so it disables the button as 0 does.
        button->interactable = value > 0;
    }
}

void ConsentManager::OnConsentButtonPressed() {
    if (AdsManager* ads = platform::required(AdsManager::Instance, "AdsManager.Instance")) {
        ads->OnConsentUser(true, _userAge);
    }
    if (platform::GameObject* dialog = platform::required(consentDialogue, "ConsentManager.consentDialogue")) {
        dialog->setActive(false);
    }
}

// Both pages lie outside the game, so a grown-up opens them through the gate, which shows over the dialog.
void ConsentManager::OnPrivacyPolicyButtonClicked() {
    if (AdsManager* ads = platform::required(AdsManager::Instance, "AdsManager.Instance")) {
        ParentalGate::openBehindGate(ads->privacyPolicyLink);
    }
}

void ConsentManager::OnTermsOfUserButtonClicked() {
    if (AdsManager* ads = platform::required(AdsManager::Instance, "AdsManager.Instance")) {
        ParentalGate::openBehindGate(ads->termOfUseLink);
    }
}

} // namespace slime
