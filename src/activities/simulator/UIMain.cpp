#include "activities/simulator/UIMain.h"

#include "platform/core/StaticReset.h"

namespace slime {

bool UIMain::m_bDown = false;
float UIMain::m_fUpDelay = 0.0f;

PLATFORM_STATIC_RESET(UIMain_pressState) {
    UIMain::m_bDown = false;
    UIMain::m_fUpDelay = 0.0f;
}

} // namespace slime
