/*
 * Chooses the slime's material once, in `awake`, so the static `scenenumber` must be set before
 * this component wakes; later changes to it have no effect here.
 */
#include "workshop/props/Mermaidmaterialselector.h"

#include "platform/render/MeshRenderer.h"
#include "workshop/Mermaidscenecontroller1.h"
#include "workshop/props/detail/SlimeRenderer.h"

namespace slime {

void Mermaidmaterialselector::awake() {
    if (Mermaidscenecontroller1::scenenumber != 3) {
        return;
    }
    if (auto* renderer = props_detail::rendererOf<platform::MeshRenderer>(slime, "Mermaidmaterialselector.slime")) {
        props_detail::giveListedMaterial(*renderer, mat, 2, "Mermaidmaterialselector.mat");
    }
}

} // namespace slime
