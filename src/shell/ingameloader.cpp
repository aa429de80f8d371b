/*
 * Runs a loading screen on two independent clocks: a 3 s bar tween and a text routine that waits
 * in real time. The tween's updates write the bar and request one interstitial. Its completion
 * hides the panel and calls "second2scene" on the camera object.
 */
#include "shell/ingameloader.h"

#include "shell/LoaderSteps.h"
#include "shell/SceneSteps.h"

namespace slime {

void ingameloader::start() {
    StartLoading();
}

void ingameloader::StartLoading() {
    // Read before the tween is set up, because this fill is the value it starts from.
    loadValue = barFill(fillbar, "ingameloader.fillbar");
    startBarTween(
        *this, loadValue, 3.0f, [this] { OnUpdateValue(); }, [this] { OnCompletedLoading(); });
    startRoutine("Loadingchanger");
}

void ingameloader::OnUpdateValue() {
    setBarFill(fillbar, "ingameloader.fillbar", loadValue);
    // An update can step over 0.5 exactly, hence >=; the flag stops later updates from asking
    // again.
    if (loadValue >= 0.5f && !oneTimeAdShow) {
        showLoaderInterstitial();
        oneTimeAdShow = true;
    }
}

void ingameloader::OnCompletedLoading() {
    setActive(loadingpanel, "ingameloader.loadingpanel", false);
    callNamedOperation(maincamera, "ingameloader.maincamera", "second2scene");
}

platform::Routine ingameloader::Loadingchanger() {
    i = 0;
    while (i <= 11) {
        co_await platform::WaitForSecondsRealtime{0.5f};
        if (!stepTextFrame(loadingtexts, "ingameloader.loadingtexts", i)) {
            co_return;
        }
    }
}

} // namespace slime
