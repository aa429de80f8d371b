/*
 * Runs a bar tween and a text routine side by side, one on game time and one on real time. The
 * tween's callbacks draw the bar, ask for the interstitial and swap the panels at the end. The
 * static j carries over from one screen to the next and picks the branch.
 */
#include "shell/LoadingCanvas.h"

#include "platform/core/StaticReset.h"
#include "shell/LoaderSteps.h"
#include "shell/SceneSteps.h"

namespace slime {

int LoadingCanvas::j = 0;

PLATFORM_STATIC_RESET(slime_LoadingCanvas_j) {
    LoadingCanvas::j = 0;
}

void LoadingCanvas::start() {
    StartLoading();
}

void LoadingCanvas::StartLoading() {
    loadValue = barFill(fillbar, "LoadingCanvas.fillbar");
    startBarTween(
        *this, loadValue, 5.0f, [this] { OnUpdateValue(); }, [this] { OnCompletedLoading(); });
    startRoutine("Loadingchanger");
}

void LoadingCanvas::OnUpdateValue() {
    setBarFill(fillbar, "LoadingCanvas.fillbar", loadValue);
    // j stays 0 through the first run, since OnCompletedLoading raises it at the end;
    // oneTimeAdShow stops later updates from asking again.
    if (loadValue >= 0.5f && !oneTimeAdShow && j > 0) {
        showLoaderInterstitial();
        oneTimeAdShow = true;
    }
}

void LoadingCanvas::OnCompletedLoading() {
    if (j == 0) {
        setActive(scenepanel, "LoadingCanvas.scenepanel", true);
        j = 1;
    } else {
        setActive(scenepanel2, "LoadingCanvas.scenepanel2", true);
    }
    setActive(loadingpanel, "LoadingCanvas.loadingpanel", false);
    i = 0;
}

void LoadingCanvas::RequestNative() {}

platform::Routine LoadingCanvas::Loadingchanger() {
    i = 0;
    while (i <= 9) {
        co_await platform::WaitForSecondsRealtime{0.5f};
        if (!stepTextFrame(loadingtexts, "LoadingCanvas.loadingtexts", i)) {
            co_return;
        }
    }
}

} // namespace slime
