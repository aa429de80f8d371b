/*
 * Turns a held pointer into pushes on the Tesk_MeshDeformer under it, with sound and haptics
 * around each push. awake only recolours the loose pieces; update then passes through a chain of
 * early returns, so a push happens only when the UI, ray and deformer checks have all let it
 * through.
 */
#include "activities/Tesk_MeshDeformerInput.h"

#include "activities/Tesk_MeshDeformer.h"
#include "activities/detail/DeformerParts.h"
#include "activities/detail/LoosePieces.h"
#include "platform/core/Log.h"
#include "platform/ui/EventSystem.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"
#include "shell/test.h"

#include <string>

namespace slime {

namespace {
constexpr std::string_view kWho = "Tesk_MeshDeformerInput";
}

void Tesk_MeshDeformerInput::awake() {
    const int number = test::scenenumber;
    if (number < 1 || number > 4) {
        return; // a slime without a number of its own keeps the scene's pieces
    }
    const auto index = static_cast<std::size_t>(number - 1);
    // The number is 1 to 4 here, but the list may be shorter: with three materials, number 4 gives
    // index 3 and logs an error instead of reading past the end.
    if (index >= fracturematerials.size()) {
        platform::Log::error(std::string(kWho) + ": no material for slime " + std::to_string(number));
        return;
    }
    detail::colourLoosePieces(fracturematerial, fracturematerials[index], kWho);
}

void Tesk_MeshDeformerInput::update() {
    if (platform::EventSystem::isPointerOverUI()) {
        return;
    }
    // Comes before the held check, which returns early once the pointer is up.
    detail::stopEffectsOnRelease(kWho, soundWarned_);
    platform::RaycastHit hit;
    if (!detail::castHeldPointer(hit)) {
        return;
    }
    if (hit.tag() == "Pop") {
        if (auto* sound = detail::soundManager(kWho, soundWarned_)) {
            sound->PlayMusicInDrag(sound->crusher1);
        }
    }
    auto* deformer = hit.gameObject()->getComponent<Tesk_MeshDeformer>();
    if (deformer == nullptr) {
        return;
    }
    if (auto* haptics = detail::vibrationManager(kWho, vibrationWarned_)) {
        haptics->Vibratesoft();
    }
    deformer->AddDeformingForce(detail::forcePoint(hit, forceOffset), force);
    detail::restart(slime, kWho, sourceWarned_);
}

} // namespace slime
