#pragma once

// The butterfly workshop's controller (scene 4). It is the workshop controller of WorkshopController.h
// with the butterfly's values: the reward at item ends with the ad panel `AdPAnel`, the second half at
// the seventh pour item and the final stage at the seventeenth item, its own work, overview and slime
// poses, the needle states "MERMAIN NEEDLE ANIM" / "MERMAIN NEEDLE ANIM0", 5 s of tutorial hand, 15 s to
// the finished colour, the lipsticks' caps and inner sticks, and a second slime `slime2`: the final
// stage readies both slimes (each deformer on, each tagged "slime", so a press on each runs the finish
// once more), the finished colour gives `slime2` `oncomplete2`, and the end switches both deformers off.
//
// Its two statics are the butterfly slime handed on by the menu's fourth play button and by the
// workshop's end, which also writes `test`'s pair; the skinned slime of the activities reads the number.
// Both start empty (no material, 0), survive scene loads and are put back by the static-reset registry.

#include "platform/render/Material.h"
#include "workshop/RewardingWorkshopController.h"

namespace slime {

class Butterflysceneconrtoller : public RewardingWorkshopController {
    WORKSHOP_OPERATIONS(Butterflysceneconrtoller, RewardingWorkshopController)

public:
    /// The butterfly slime's material; null until the menu's fourth play button or the workshop's end sets it.
    static platform::MaterialPtr scenematerial;
    /// 4 once the butterfly slime was chosen or finished; 0 at start.
    static int scenenumber;

    /// Each lipstick's cap and inner stick.
    Object LIPSTICK1CAP, lipstickinnerl, LIPSTICK2CAP, lipstickinner2;
    /// The second slime: MeshRenderer and a disabled MeshDeformer, like `slime`.
    Object slime2;
    /// The ad countdown panel (carries AdLoad).
    Object AdPAnel;
    /// The second slime's finished material.
    platform::MaterialPtr oncomplete2;

    Butterflysceneconrtoller();

    /// This workshop's values.
    static const WorkshopVariant& values();

protected:
    Object& adPanel() override { return AdPAnel; }
    std::string_view adPanelField() const override { return "AdPAnel"; }
    void handOverMaterial(const platform::MaterialPtr& material) override;
    void handOverNumber(int number) override;
    void readyOtherSlimes() override;
    void colourOtherSlimes() override;
    void stopOtherSlimes() override;
};

} // namespace slime
