#pragma once

// The rainbow workshop's pointer on the slime: as MeshDeformerInput (MeshDeformerInput.h), but it
// drives Mermaid_MeshDeformer and presses through the UI (no pointer-over-UI test). Releasing the
// pointer stops the effects source; every frame a deformer is hit it gives a soft haptic before the
// push, and when the pointer moved, a random crusher clip on the sound manager and a restart of its
// own `slime` source after it. When created it gives every loose piece the workshop's chosen material
// (Mermaidscenecontroller1::scenematerial).

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

namespace slime {

class Mermaid_MeshDeformerInput1 final : public platform::Component {
public:
    float force = 10.0f;
    float forceOffset = 0.1f;
    /// The loose pieces of the slime (objects with mesh renderers).
    std::vector<platform::Ref<platform::GameObject>> fracturematerial;
    /// Restarted after each moving press.
    platform::Ref<platform::AudioSource> slime;

protected:
    void awake() override;
    void update() override;

private:
    bool soundWarned_ = false;
    bool vibrationWarned_ = false;
    bool sourceWarned_ = false;
};

} // namespace slime
