#pragma once

// The activity scenes' loading screen. On its first frame it fills its bar from the fill the bar's image
// has to full over 3 s of game time and steps its text frames every 0.5 s of real time (frame 0 shows
// from the scene, frames 1 to 10 follow: ten steps, five seconds); when the bar passes the half it asks
// once for an interstitial; when the bar is full it hides the screen. In the guess-the-slime scene
// (index 12), while "Guessadloaded" is 1 (the game is reloading itself for a retry) the screen hides at
// once and nothing else happens, so a retry shows neither the bar nor an ad.
//
// Put it on an object that stays active while the screen shows (the loading canvas), not on the panel
// it hides, so the text routine runs its course; it needs at least 11 text frames.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routine/Operations.h"

#include <vector>

namespace slime {

class loading : public platform::Component {
    PLATFORM_OPERATIONS(loading, PLATFORM_OP(loading, Loadingchanger))
    // The fields keep the order of the scene data, private ones among them.
    float loadValue = 0;
    bool oneTimeAdShow = false;

public:
    /// The whole loading screen.
    platform::Ref<platform::GameObject> loadingpanel;
    /// Carries the Image whose fill amount shows the bar.
    platform::Ref<platform::GameObject> fillbar;
    /// Not touched by the code.
    platform::Ref<platform::GameObject> loadingtext;
    /// The text frames, stepped through by index.
    std::vector<platform::Ref<platform::GameObject>> loadingtexts;

private:
    int i = 0;
    int j = 0; // kept from the scene data's layout; never used

public:
    /// Reads the bar's fill, logs it, starts the 3 s bar tween and the text routine.
    void StartLoading();
    /// Writes the bar; at the half, asks once for an interstitial.
    void OnUpdateValue();
    /// Hides the loading screen.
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
