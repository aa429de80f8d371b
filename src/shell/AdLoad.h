#pragma once

// The ad countdown panel's behaviour: each time it is enabled it asks the ads facade whether an
// interstitial is ready. If one is, it logs "Ad loaded", shows the countdown panel and counts 3, 2, 1, 0
// at one-second steps of real time, then hides the panel and shows the interstitial. If none is, it logs
// "Ad Not Here" and hides the panel; enabled again later, it asks again. A workshop shows it when its ad
// counter reaches 3.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/routine/Operations.h"
#include "platform/ui/Text.h"

namespace slime {

class AdLoad : public platform::Component {
    PLATFORM_OPERATIONS(AdLoad, PLATFORM_OP(AdLoad, StartAdTimer))

public:
    /// Shows the countdown digit.
    platform::Ref<platform::Text> adTimerText;
    /// Holds the countdown.
    platform::Ref<platform::GameObject> adTimerPanel;

protected:
    void onEnable() override;

private:
    /// "3", "2", "1" a second each, then "0", the panel hidden and the interstitial shown.
    platform::Routine StartAdTimer();
    void showDigit(const char* digit);
};

} // namespace slime
