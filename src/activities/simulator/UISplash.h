#pragma once

// The slime simulator's intro: the panel over the sheet when the activity opens. At start it loads
// the saved slime list (Global::loadData) and shows its three cards; it closes itself when its
// SPLASH_TIME has run out (counted in physics steps, one a frame, not in frame time) or when the
// child presses its Next button (onNext). Closing writes "splash" = 1, flushes the store, hides the
// intro object (the one this component sits on) and then calls onClosed, through which the scene
// brings up the screen that follows. While m_cover (the activity's loading screen) is up, the time
// does not run, so the child gets to see the intro.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <functional>

namespace platform {
class Button;
}

namespace slime {

class UIMain;

class UISplash : public platform::Component {
public:
    platform::Ref<UIMain> m_mainUI;
    platform::Ref<platform::Button> m_btnNext;
    platform::Ref<platform::GameObject> m_intro1;
    platform::Ref<platform::GameObject> m_intro2;
    platform::Ref<platform::GameObject> m_intro3;
    /// Seconds left before the intro closes by itself.
    float m_fSlpashTime;
    /// 0 while the intro is up, 4 once it closed.
    int m_nIntro = 0;
    /// While this object is active the intro's time stands still; empty: it runs from the start.
    platform::Ref<platform::GameObject> m_cover;
    /// Called once the intro closed.
    std::function<void()> onClosed;

    UISplash();
    /// Closes the intro.
    void onNext();

protected:
    void start() override;
    void update() override;
};

} // namespace slime
