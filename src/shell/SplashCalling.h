#pragma once

// Asks the cross-promotion display manager (CP_AdsManager::cp) to show its splash promotion when it
// starts; the menu's own splash promotion is SplashAdsManager. Without a manager it writes one line.

#include "platform/core/Component.h"

namespace slime {

class SplashCalling : public platform::Component {
protected:
    void start() override;
};

} // namespace slime
