#pragma once

// The single haptics component: every tap that should be felt calls it, and it forwards a light or
// medium impact to the device's haptics while haptics are switched on. The settings panel switches
// them (isVibrate lives here, on the surviving object, and is re-read from the preference store
// whenever a scene with the settings panel starts).

#include "platform/core/Component.h"
#include "platform/routine/Operations.h"

namespace slime {

class SettingController;

class VibrationManager : public platform::Component {
    PLATFORM_OPERATIONS(VibrationManager, PLATFORM_OP(VibrationManager, Vibrate),
                        PLATFORM_OP(VibrationManager, Vibratesoft))

public:
    /// The single live instance; null until the first one wakes and after it is destroyed.
    static VibrationManager* instance;

    /// A medium impact when haptics are on (the click haptic).
    void Vibrate();
    /// A light impact when haptics are on (continuous touch on soft bodies).
    void Vibratesoft();
    /// Switches haptics in memory only; the stored setting is not touched.
    void OnOffVibration(bool value);

    bool vibrates() const { return isVibrate; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    friend class SettingController;

    bool isVibrate = true;
};

} // namespace slime
