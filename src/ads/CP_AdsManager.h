#pragma once

// The cross-promotion display manager: shows full-screen interstitials and banners for the studio's
// other games. For now it holds only what the menu's back key reads: the live instance (`cp`, set when
// the first manager awakes, empty again once its object is gone) and whether its interstitial is up.
// The catalogue lists, the pictures, the banner and the rate-us dialog come with the manager itself.
// Main thread only.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace slime {

class CP_AdsManager : public platform::Component {
public:
    /// The live instance; empty until a manager awakes and after its object is destroyed.
    static platform::Ref<CP_AdsManager> cp;

    /// True while the cross-promotion interstitial panel is on the screen.
    bool InterstitialShowed = false;

    /// Whether the cross-promotion interstitial is up (InterstitialShowed).
    bool InterstitialShowing() const { return InterstitialShowed; }

protected:
    void awake() override;
};

} // namespace slime
