#pragma once

// An entry animation for a screen's buttons and pictures: when the object starts it darts far off along
// one axis of world space (screen pixels under a canvas) and, after a short random pause, springs back
// to where it started. Several on one screen come back in a staggered order, drawn from the seeded
// Random's stream for looks (lookRange), so the game's own draws stay as they were.
//
//   dir  out                          back (after 0.3 s, then a random delay)
//   XR   x + 2000 over 0.2 s          x over 0.2 s, delay 0.4..0.8 s
//   XL   x - 2000 over 0.5 s          x over 0.2 s, delay 0.4..0.8 s
//   YU   y + 500 over 0.2 s           y over 0.2 s, delay 0.2..0.4 s
//   YD   y - 500 over 0.2 s           y over 0.2 s, delay 0.2..0.4 s
//
// The waits are game time. A dir outside the four does nothing. Only the one axis moves, so a layout or
// another tween may own the other two meanwhile.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/routine/Operations.h"

namespace slime {

class ItemMoveSplash : public platform::Component {
    PLATFORM_OPERATIONS(ItemMoveSplash, PLATFORM_OP(ItemMoveSplash, co_StartX), PLATFORM_OP(ItemMoveSplash, co_StartY))

public:
    /// Which way the object darts off: right, left, up, down.
    enum class Dir { XR = 0, XL = 1, YU = 2, YD = 3 };

    /// The direction of the dart.
    Dir dir = Dir::XR;

    /// The world position the object returns to.
    platform::Vector3 startPosition() const { return currPos; }

protected:
    void start() override;

private:
    platform::Routine co_StartX();
    platform::Routine co_StartY();

    platform::Vector3 currPos;
};

} // namespace slime
