/*
 * Adjusts canvas scaling and the sleep setting once, at start, so a later change of screen size is
 * not picked up.
 */
#include "shell/CameraMultiResolution.h"

#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/ui/CanvasScaler.h"

#include <cmath>
#include <cstdio>

namespace slime {

int CameraMultiResolution::aspectPercent(int width, int height) {
    // 800 by 1280 gives 62.5, which rounds to the even 62 and matches the height; 1080 by 1920
    // gives 56.25, so 56, and does not.
    return static_cast<int>(std::nearbyint(static_cast<double>(width) / height * 100.0));
}

bool CameraMultiResolution::matchesHeightOn(int percent) {
    // Compared as whole hundredths: the two-decimal value the game compares has no exact binary form.
    return percent == 59 || percent == 62 || percent == 67 || percent == 60 || percent == 75;
}

void CameraMultiResolution::start() {
    const int percent = aspectPercent(platform::Screen::width(), platform::Screen::height());
    char text[64];
    std::snprintf(text, sizeof text, "CameraMultiResolution : screen aspect %.2f", percent / 100.0);
    platform::Log::info(text);
    if (matchesHeightOn(percent)) {
        // The list holds copies of the Refs, but they point to the same scalers, so the change
        // reaches the scene.
        for (const platform::Ref<platform::CanvasScaler>& scaler : {canvas1, canvas2}) {
            if (platform::CanvasScaler* s = scaler.get()) {
                s->matchWidthOrHeight = 1.0f;
            }
        }
    }
    platform::Screen::setSleepTimeout(isGamePlay ? platform::SleepTimeout::NeverSleep
                                                 : platform::SleepTimeout::SystemSetting);
}

} // namespace slime
