#pragma once

// One simulated vertex of a jellymaker: where the vertex is in the world, how fast it moves (world
// units per physics step) and the last spring force on it. A plain record its jellymaker owns.

#include "platform/math/Vector3.h"

namespace slime {

class jellyVertex {
public:
    /// Index of the vertex in the mesh.
    int ID = 0;
    /// The simulated position, world space.
    platform::Vector3 Position;
    /// World units per physics step.
    platform::Vector3 velocity;
    /// The last spring force.
    platform::Vector3 Force;

    jellyVertex() = default;
    /// A vertex at rest at this position (zero velocity and force).
    jellyVertex(int id, platform::Vector3 position) : ID(id), Position(position) {}

    /// One spring step toward `target` (world) with mass m, stiffness s and damping d (the velocity
    /// kept per step); when the remaining motion falls below 0.001 the vertex snaps onto the target.
    void Shake(platform::Vector3 target, float m, float s, float d);
};

} // namespace slime
