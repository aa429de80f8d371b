#pragma once

// The main menu's loading screen. On its first frame it fills its bar to full over 5 s of game time and
// steps its text frames every 0.5 s of real time (frames 0 to 10). The first menu loading screen of the
// process asks for no interstitial and reveals `scenepanel` (the panel for a first arrival); every later
// one (coming home from a workshop or an activity) asks for one interstitial when the bar passes the half,
// at 2.5 s, and reveals `scenepanel2` (the panel for a return). The count of completed menu loading screens,
// `j`, is process-wide and capped at 1; everything else starts afresh with the scene.
//
// Put it on an object that stays active while the screen shows (the loading canvas), not on the panel it
// hides; it needs at least 11 text frames.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routine/Operations.h"

#include <vector>

namespace slime {

class LoadingCanvas : public platform::Component {
    PLATFORM_OPERATIONS(LoadingCanvas, PLATFORM_OP(LoadingCanvas, Loadingchanger))
    // The fields keep the order of the scene data, private ones among them.
    float loadValue = 0;
    bool oneTimeAdShow = false;

public:
    /// The whole loading screen.
    platform::Ref<platform::GameObject> loadingpanel;
    /// Revealed at the end of the process's first menu loading screen.
    platform::Ref<platform::GameObject> scenepanel;
    /// Revealed at the end of every later one.
    platform::Ref<platform::GameObject> scenepanel2;
    /// Carries the Image whose fill amount shows the bar.
    platform::Ref<platform::GameObject> fillbar;
    /// Not touched by the code.
    platform::Ref<platform::GameObject> loadingtext;
    /// The text frames, stepped through by index.
    std::vector<platform::Ref<platform::GameObject>> loadingtexts;

private:
    int i = 0;

public:
    /// Completed menu loading screens of this process, capped at 1; 0 at start.
    static int j;

    /// Reads the bar's fill, logs it, starts the 5 s bar tween and the text routine.
    void StartLoading();
    /// Writes the bar; at the half, asks once for an interstitial, but only after a first menu loading.
    void OnUpdateValue();
    /// Reveals scenepanel (first time) or scenepanel2, hides the loading screen and rewinds the text index.
    void OnCompletedLoading();
    /// Does nothing; nothing calls it.
    void RequestNative();

protected:
    void start() override;

private:
    /// Steps the text frames every 0.5 s of real time while `i` is at most 9.
    platform::Routine Loadingchanger();
};

} // namespace slime
