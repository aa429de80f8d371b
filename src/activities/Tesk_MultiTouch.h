#pragma once

// The pop-object spinner: an object tagged "Pop" that the player touches starts to spin to a random
// orientation (over 5 s, the shortest way) and to bob to a random height (world y in 0.054..0.1487,
// over 3 s). In single-pointer mode the primary pointer is picked every frame it is held, and touches
// are not examined; in multi-touch mode every touch that began or moved this frame is picked, in
// index order, and stationary or ended touches start nothing. New tweens start every frame the
// condition holds; earlier ones are not stopped (the newest wins).

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace slime {

class Tesk_MultiTouch final : public platform::Component {
public:
    /// True: single-pointer mode; false: multi-touch mode.
    bool singletouch = false;

    /// A uniform random float between s and e.
    float getRandomNumber(float s, float e);

protected:
    void update() override;

private:
    void spinAt(platform::Vector2 screenPosition);
};

} // namespace slime
