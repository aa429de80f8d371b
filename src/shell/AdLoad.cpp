/*
 * Runs the countdown that leads to an interstitial. onEnable asks the facade once and either
 * starts the StartAdTimer routine or hides the panel; a missing facade counts as no ad.
 */
#include "shell/AdLoad.h"

#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "shell/ClickFeedback.h"
#include "shell/LoaderSteps.h"
#include "shell/SceneSteps.h"

namespace slime {

void AdLoad::onEnable() {
    AdsManager* ads = adsManager();
    if (ads != nullptr && ads->CheckInterstitialIsAvailable()) {
        platform::Log::info("Ad loaded");
        showDigit("3");
        setActive(adTimerPanel, "AdLoad.adTimerPanel", true);
        // Started by name, so the text must match the operation registered in the header.
        startRoutine("StartAdTimer");
    } else {
        platform::Log::info("Ad Not Here");
        setActive(adTimerPanel, "AdLoad.adTimerPanel", false);
    }
}

void AdLoad::showDigit(const char* digit) {
    if (platform::Text* text = platform::required(adTimerText, "AdLoad.adTimerText")) {
        text->text = digit;
    }
}

// Three waits of one second put the interstitial about three seconds after the start; the 0 gets
// no wait of its own.
platform::Routine AdLoad::StartAdTimer() {
    showDigit("3");
    co_await platform::WaitForSecondsRealtime{1.0f};
    showDigit("2");
    co_await platform::WaitForSecondsRealtime{1.0f};
    showDigit("1");
    co_await platform::WaitForSecondsRealtime{1.0f};
    showDigit("0");
    setActive(adTimerPanel, "AdLoad.adTimerPanel", false);
    showLoaderInterstitial();
}

} // namespace slime
