#pragma once

// The main menu's quit rule: a press of the device back key (Escape on desktop) ends the game, unless
// the cross-promotion interstitial is on the screen (CP_AdsManager::InterstitialShowing) or another
// component of the frame already answered the press (Input::useBackKey: the menu closing its open
// panel). It checks in lateUpdate, after every update of the frame, so the outcome does not hang on
// which component updates first. The quit is a request (platform::Application::quit): the frame ends,
// then the program's loop stops.
//
// Without a cross-promotion manager (CP_AdsManager::cp empty) no interstitial can be up, so the press
// quits; the first such press of a run says so in one log line.

#include "platform/core/Component.h"

namespace slime {

class QuitAPP : public platform::Component {
public:
    /// Whether a back press with nothing else answering it ends the game now: no manager, or one
    /// whose interstitial is not showing; the first call without a manager in a run logs one line.
    static bool mayQuit();

protected:
    void lateUpdate() override;
};

} // namespace slime
