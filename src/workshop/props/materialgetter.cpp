/*
 * Sets the slime model's material at two moments: awake() takes the one held in
 * test::scenematerial, and textureselection() later replaces it with `selectionmat` and a chosen
 * texture. Each finds the renderer itself, so neither needs the other to have run.
 */
#include "workshop/props/materialgetter.h"

#include "platform/core/Log.h"
#include "shell/test.h"
#include "workshop/props/detail/SlimeRenderer.h"

namespace slime {

void materialgetter::awake() {
    // A missing hand-over would leave the slime without any material; it keeps the scene's instead.
    if (!test::scenematerial) {
        return;
    }
    if (auto* renderer =
            props_detail::rendererOf<platform::MeshRenderer>(slimematerial, "materialgetter.slimematerial")) {
        renderer->setSharedMaterial(test::scenematerial);
    }
}

void materialgetter::textureselection(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= slimeTexture.size()) {
        platform::Log::error("materialgetter.slimeTexture has no entry " + std::to_string(index));
        return;
    }
    auto* renderer = props_detail::rendererOf<platform::MeshRenderer>(slimematerial, "materialgetter.slimematerial");
    if (renderer == nullptr) {
        return;
    }
    // Last check before the first change: a failure up to here leaves the model as it was.
    if (!selectionmat) {
        platform::Log::error("Missing reference: materialgetter.selectionmat");
        return;
    }
    // Must come before material(), which then yields the model's own copy of `selectionmat` for
    // the texture to land on.
    renderer->setSharedMaterial(selectionmat);
    renderer->material()->setMainTexture(slimeTexture[static_cast<std::size_t>(index)]);
}

} // namespace slime
