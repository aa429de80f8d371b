#pragma once

// UIMain is the slime simulator's controller: it owns the touch input on the sheet and the sheet's
// audio. This file holds the press state it shares with the sheet (VectorGrid reads it to decide
// whether its springs act); the touch controller and the screen switching live with it.
//
// Both values are process-wide statics, as the game keeps them, and go back to their start values
// with StaticReset::resetAll().

#include "platform/core/Component.h"

namespace slime {

class UIMain : public platform::Component {
public:
    /// A press on the sheet is in progress; the sheet's springs act while it holds.
    static bool m_bDown;
    /// Seconds of delay left after the last release; while above 0 the sheet's springs still act.
    static float m_fUpDelay;
};

} // namespace slime
