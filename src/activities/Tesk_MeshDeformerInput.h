#pragma once

// The guess-the-slime game's pointer on the slime: as MeshDeformerInput (MeshDeformerInput.h), but it
// drives Tesk_MeshDeformer and has its own sounds: releasing the pointer stops the effects source, a
// hit on an object tagged "Pop" plays the manager's crusher1 clip, and every frame a deformer is hit
// it gives a soft haptic before the push and restarts its own `slime` source after it. When created it
// colours the loose pieces of the slime by the chosen slime number (1..4 give fracturematerials[0..3];
// any other number leaves the scene's materials).

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

#include <vector>

namespace slime {

class Tesk_MeshDeformerInput final : public platform::Component {
public:
    float force = 10.0f;
    float forceOffset = 0.1f;
    /// The loose pieces of the slime (objects with mesh renderers).
    std::vector<platform::Ref<platform::GameObject>> fracturematerial;
    /// One material per slime number 1 to 4.
    std::vector<platform::MaterialPtr> fracturematerials;
    /// Restarted every frame the slime is pressed.
    platform::Ref<platform::AudioSource> slime;
    /// Placed by the scene; no code plays it.
    platform::Ref<platform::AudioSource> crunch;

protected:
    void awake() override;
    void update() override;

private:
    bool soundWarned_ = false;
    bool vibrationWarned_ = false;
    bool sourceWarned_ = false;
};

} // namespace slime
