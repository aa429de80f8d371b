/*
 * Chooses the slime's material at creation from test::scenenumber.
 */
#include "workshop/props/materialselector.h"

#include "platform/render/MeshRenderer.h"
#include "shell/test.h"
#include "workshop/props/detail/SlimeRenderer.h"

namespace slime {

void materialselector::awake() {
    const int number = test::scenenumber;
    // The range keeps number - 1 within 0 to 3 (4 reads mat[3]); other numbers return without an
    // error line.
    if (number < 1 || number > 4) {
        return;
    }
    if (auto* renderer = props_detail::rendererOf<platform::MeshRenderer>(slime, "materialselector.slime")) {
        props_detail::giveListedMaterial(*renderer, mat, number - 1, "materialselector.mat");
    }
}

} // namespace slime
