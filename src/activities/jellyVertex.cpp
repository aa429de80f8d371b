/*
 * Moves one vertex a damped spring step toward its target and snaps it there once motion fades.
 */
#include "activities/jellyVertex.h"

namespace slime {

void jellyVertex::Shake(platform::Vector3 target, float m, float s, float d) {
    Force = (target - Position) * s;
    velocity = (velocity + Force / m) * d;
    Position += velocity;
    if ((velocity + Force / m).magnitude() < 0.001f) {
        Position = target;
    }
}

} // namespace slime
