#pragma once

// The rainbow workshop's controller (scene 3). It is the workshop controller of WorkshopController.h
// with the rainbow's values: no reward at item ends (no ad counter, ad panel or reward particle: the scene's only
// interstitial is its in-scene loader's), the second half at the seventh pour item and the final stage
// at the seventeenth item, the overview pose (-1.52, 5.33, -2.02), the needle states
// "MERMAIN NEEDLE ANIM" / "MERMAIN NEEDLE ANIM0", 5 s of tutorial hand, 15 s to the finished colour,
// and the lipsticks' caps and inner sticks, which move when a lipstick is chosen.
//
// Its two statics are the rainbow slime handed on by the workshop's end, which also writes `test`'s
// pair (the activities read that one): the loose slime pieces of Mermaid_MeshDeformerInput1 take its
// material. Both start empty (no material, 0), survive scene loads and are put back by the static-reset
// registry. The end's flag and number follow the active scene index: 2 "scene1"/1, 3 "scene2"/2,
// 4 "scene3"/3, 5 "scene4"/4, any other nothing.

#include "platform/render/Material.h"
#include "workshop/WorkshopController.h"

namespace slime {

class Mermaidscenecontroller1 : public WorkshopController {
    WORKSHOP_OPERATIONS(Mermaidscenecontroller1, WorkshopController)

public:
    /// The rainbow workshop's finished material; null until its end sets it.
    static platform::MaterialPtr scenematerial;
    /// The slime number the rainbow workshop's end wrote; 0 at start.
    static int scenenumber;

    /// Each lipstick's cap and inner stick.
    Object LIPSTICK1CAP, lipstickinnerl, LIPSTICK2CAP, lipstickinner2;

    Mermaidscenecontroller1();

    /// This workshop's values.
    static const WorkshopVariant& values();

protected:
    void handOverMaterial(const platform::MaterialPtr& material) override;
    void handOverNumber(int number) override;
};

} // namespace slime
