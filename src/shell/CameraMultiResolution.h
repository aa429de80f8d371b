#pragma once

// Fits a scene's canvases to a few tall screens: when it starts it reads the screen's width over its
// height to two decimals (halves to even) and writes it to the log; on 0.59, 0.6, 0.62, 0.67 and 0.75
// (3:5, 5:8, 2:3, 3:4 and their neighbours) both canvas scalers match the height, so the layout made for
// 9:16 keeps its buttons on the screen; other screens keep the scene's own match. It also sets whether the
// screen may sleep: never on play screens (isGamePlay), else as the system says.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class CanvasScaler;
}

namespace slime {

class CameraMultiResolution : public platform::Component {
public:
    /// Matched to the height on the screens above; either may be empty.
    platform::Ref<platform::CanvasScaler> canvas1;
    platform::Ref<platform::CanvasScaler> canvas2;
    /// True keeps the screen awake.
    bool isGamePlay = false;

    /// The screen's width over height times 100, rounded to a whole number with halves to even.
    static int aspectPercent(int width, int height);
    /// True for the screens on which the canvases match the height.
    static bool matchesHeightOn(int aspectPercent);

protected:
    void start() override;
};

} // namespace slime
