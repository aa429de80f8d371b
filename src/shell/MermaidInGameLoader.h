#pragma once

// The rainbow workshop's (scene 3) loading screen between the two halves. It sits on the workshop's loading panel,
// which the controller shows when the first half ends, so it runs on the first frame after that: it fills
// its bar to full over 3 s of game time, steps its text frames every 0.5 s of real time (frames 0 to 12:
// twelve steps, six seconds), asks once for an interstitial when the bar passes the half, and when the bar
// is full hides the panel and starts the second half by calling `second2scene` on `maincamera`.
//
// The call goes by name: the first component on `maincamera` whose table of named operations lists
// `second2scene` (a member with no arguments) gets it, which is the rainbow controller (`Mermaidscenecontroller1`).
// Without one, one error line names the field. It needs at least 13 text frames.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routine/Operations.h"

#include <vector>

namespace slime {

class MermaidInGameLoader : public platform::Component {
    PLATFORM_OPERATIONS(MermaidInGameLoader, PLATFORM_OP(MermaidInGameLoader, Loadingchanger))
    // The fields keep the order of the scene data, private ones among them.
    float loadValue = 0;
    bool oneTimeAdShow = false;

public:
    /// The workshop's loading panel.
    platform::Ref<platform::GameObject> loadingpanel;
    /// Carries the Image whose fill amount shows the bar.
    platform::Ref<platform::GameObject> fillbar;
    /// Not touched by the code.
    platform::Ref<platform::GameObject> loadingtext;
    /// The text frames, stepped through by index.
    std::vector<platform::Ref<platform::GameObject>> loadingtexts;
    /// Carries the workshop controller whose second2scene starts the second half.
    platform::Ref<platform::GameObject> maincamera;

private:
    int i = 0;
    int j = 0; // kept from the scene data's layout; never used

public:
    /// Reads the bar's fill, logs it, starts the 3 s bar tween and the text routine.
    void StartLoading();
    /// Writes the bar; at the half, asks once for an interstitial.
    void OnUpdateValue();
    /// Hides the loading panel and calls second2scene on maincamera.
    void OnCompletedLoading();

protected:
    void start() override;

private:
    /// Steps the text frames every 0.5 s of real time while `i` is at most 11.
    platform::Routine Loadingchanger();
};

} // namespace slime
