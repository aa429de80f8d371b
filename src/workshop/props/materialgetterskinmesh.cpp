/*
 * Reduces three static scene numbers to one index into `materials` in chosenEntry(), which awake()
 * then applies to the skinned model.
 */
#include "workshop/props/materialgetterskinmesh.h"

#include "platform/render/SkinnedMeshRenderer.h"
#include "shell/test.h"
#include "workshop/Butterflysceneconrtoller.h"
#include "workshop/Mermaidscenecontroller1.h"
#include "workshop/props/detail/SlimeRenderer.h"

namespace slime {

namespace {

/// The entry of `materials` the statics choose, or -1 for none.
int chosenEntry() {
    // The order settles conflicts, since the statics can match at the same time: with
    // test::scenenumber 4 and Mermaidscenecontroller1::scenenumber 3 the result is 2, not 3.
    if (test::scenenumber == 2) {
        return 1;
    }
    if (test::scenenumber == 1) {
        return 0;
    }
    if (Mermaidscenecontroller1::scenenumber == 3) {
        return 2;
    }
    if (test::scenenumber == 4 || Butterflysceneconrtoller::scenenumber == 4) {
        return 3;
    }
    return -1;
}

} // namespace

void materialgetterskinmesh::awake() {
    const int entry = chosenEntry();
    // Returns before the model is looked up, so a missing model goes unreported when nothing was
    // chosen.
    if (entry < 0) {
        return;
    }
    if (auto* renderer = props_detail::rendererOf<platform::SkinnedMeshRenderer>(
            slimematerial, "materialgetterskinmesh.slimematerial")) {
        props_detail::giveListedMaterial(*renderer, materials, entry, "materialgetterskinmesh.materials");
    }
}

} // namespace slime
