#include "activities/Mermaid_MeshDeformerInput1.h"

#include "activities/Mermaid_MeshDeformer.h"
#include "activities/detail/DeformerParts.h"
#include "activities/detail/LoosePieces.h"
#include "platform/core/Log.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"
#include "workshop/Mermaidscenecontroller1.h"

namespace slime {

namespace {
constexpr std::string_view kWho = "Mermaid_MeshDeformerInput1";
}

void Mermaid_MeshDeformerInput1::awake() {
    if (Mermaidscenecontroller1::scenematerial == nullptr) {
        // Only the rainbow workshop's end chooses this material; without it the pieces would turn
        // into the default material, so they keep the scene's instead.
        platform::Log::info(std::string(kWho) + ": no rainbow slime material chosen; the pieces keep theirs");
        return;
    }
    detail::colourLoosePieces(fracturematerial, Mermaidscenecontroller1::scenematerial, kWho);
}

void Mermaid_MeshDeformerInput1::update() {
    // No pointer-over-UI test: this slime is pressed through the workshop's panels.
    detail::stopEffectsOnRelease(kWho, soundWarned_);
    platform::RaycastHit hit;
    if (!detail::castHeldPointer(hit)) {
        return;
    }
    auto* deformer = hit.gameObject()->getComponent<Mermaid_MeshDeformer>();
    if (deformer == nullptr) {
        return;
    }
    if (auto* haptics = detail::vibrationManager(kWho, vibrationWarned_)) {
        haptics->Vibratesoft();
    }
    deformer->AddDeformingForce(detail::forcePoint(hit, forceOffset), force);
    if (detail::pointerMoved()) {
        if (auto* sound = detail::soundManager(kWho, soundWarned_)) {
            sound->RandomizeSfx(sound->crusher);
        }
        detail::restart(slime, kWho, sourceWarned_);
    }
}

} // namespace slime
