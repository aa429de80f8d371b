/*
 * Shows a timed loading screen over an activity scene, unless that scene is being re-entered for a
 * retry. start chooses between the two, and StartLoading sets off the bar tween and the text
 * routine, which share no state. The tween's end hides the panel without stopping the routine.
 */
#include "shell/loading.h"

#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "shell/LoaderSteps.h"
#include "shell/SceneSteps.h"

namespace slime {

void loading::start() {
    // Both tests are needed: activitymanager::homebutton leaves the flag as it is, so a leftover 1
    // must not skip the loading screen of another activity.
    if (platform::SceneManager::activeSceneIndex() == 12 && platform::Prefs::getInt("Guessadloaded") == 1) {
        setActive(loadingpanel, "loading.loadingpanel", false);
        return;
    }
    StartLoading();
}

void loading::StartLoading() {
    loadValue = barFill(fillbar, "loading.fillbar");
    startBarTween(
        *this, loadValue, 3.0f, [this] { OnUpdateValue(); }, [this] { OnCompletedLoading(); });
    startRoutine("Loadingchanger");
}

void loading::OnUpdateValue() {
    setBarFill(fillbar, "loading.fillbar", loadValue);
    if (loadValue >= 0.5f && !oneTimeAdShow) {
        showLoaderInterstitial();
        oneTimeAdShow = true;
    }
}

void loading::OnCompletedLoading() {
    setActive(loadingpanel, "loading.loadingpanel", false);
}

void loading::RequestNative() {}

platform::Routine loading::Loadingchanger() {
    i = 0;
    // The loop relies on stepTextFrame to advance i; a false result ends the routine early.
    while (i <= 9) {
        co_await platform::WaitForSecondsRealtime{0.5f};
        if (!stepTextFrame(loadingtexts, "loading.loadingtexts", i)) {
            co_return;
        }
    }
}

} // namespace slime
