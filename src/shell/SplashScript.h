#pragma once

// Moves on from a splash screen: 0.1 s of game time after it starts, the scene at index Scenenumber
// loads (an index outside the scene table writes the scene manager's error line and nothing loads).

#include "platform/core/Component.h"
#include "platform/routine/Operations.h"

namespace slime {

class SplashScript : public platform::Component {
    PLATFORM_OPERATIONS(SplashScript, PLATFORM_OP(SplashScript, Splash_loadFun))

public:
    /// The scene index loaded once the splash has shown.
    int Scenenumber = 0;

    /// Asks for the load of Scenenumber.
    void Splash_loadFun();

protected:
    void start() override;
};

} // namespace slime
