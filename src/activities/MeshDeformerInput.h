#pragma once

// The pointer on the slime: every frame the primary pointer is held, a ray from the main camera
// through it finds the collider under the finger; if that object carries a MeshDeformer, it is pushed
// at the hit point lifted by forceOffset along the surface normal, so the vertices under the finger
// are pushed inward and a dent forms. Ignored while the pointer is over the UI. When the pointer moved
// this frame: a soft haptic and the sound manager's `slime` clip (played back to back while dragging).
// Switched off, it pushes nothing (the dent it made stays frozen with a switched-off deformer).

#include "platform/core/Component.h"

namespace slime {

class MeshDeformerInput final : public platform::Component {
public:
    /// Strength of the push given each held frame.
    float force = 10.0f;
    /// Distance from the touched surface, along its normal, at which the push is applied.
    float forceOffset = 0.1f;

protected:
    void update() override;

private:
    bool soundWarned_ = false;
    bool vibrationWarned_ = false;
};

} // namespace slime
