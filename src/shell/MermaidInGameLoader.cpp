/*
 * Drives the loading panel with one tween and one routine: the tween's updates draw the bar and
 * ask for the interstitial, its completion hands control to the workshop controller, and the
 * routine only turns the text frames.
 */
#include "shell/MermaidInGameLoader.h"

#include "shell/LoaderSteps.h"
#include "shell/SceneSteps.h"

namespace slime {

void MermaidInGameLoader::start() {
    StartLoading();
}

void MermaidInGameLoader::StartLoading() {
    // Read first, because the tween starts from what loadValue holds: a bar at 0.25 goes on from
    // there.
    loadValue = barFill(fillbar, "MermaidInGameLoader.fillbar");
    startBarTween(
        *this, loadValue, 3.0f, [this] { OnUpdateValue(); }, [this] { OnCompletedLoading(); });
    startRoutine("Loadingchanger");
}

void MermaidInGameLoader::OnUpdateValue() {
    setBarFill(fillbar, "MermaidInGameLoader.fillbar", loadValue);
    if (loadValue >= 0.5f && !oneTimeAdShow) {
        showLoaderInterstitial();
        oneTimeAdShow = true;
    }
}

void MermaidInGameLoader::OnCompletedLoading() {
    setActive(loadingpanel, "MermaidInGameLoader.loadingpanel", false);
    callNamedOperation(maincamera, "MermaidInGameLoader.maincamera", "second2scene");
}

platform::Routine MermaidInGameLoader::Loadingchanger() {
    i = 0;
    while (i <= 11) {
        co_await platform::WaitForSecondsRealtime{0.5f};
        if (!stepTextFrame(loadingtexts, "MermaidInGameLoader.loadingtexts", i)) {
            co_return;
        }
    }
}

} // namespace slime
