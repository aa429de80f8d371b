#pragma once

// The unicorn workshop's controller. It sits on the main camera of scene 2 and drives the whole scene:
// nineteen makeup items are used one at a time to put something onto the slime, then the child presses
// the finished slime and the scene ends on its activity panel. How it does so is WorkshopController's
// (src/workshop/WorkshopController.h) with the unicorn's values: the pointer-over-UI test, the second
// half at the eighth pour item, the final stage at the nineteenth item, the reward at item ends (ad panel
// `AdPanel` every third item, else a particle), the needle states "needleanim" / "needleanim0", 2 s of
// tutorial hand and 10 s to the finished colour.
//
// The two statics are the game's hand-over between scenes: a menu play button or a workshop's end writes
// them, and every activity scene reads them when it starts to show the chosen slime. They start as 0 and
// no material, are never reset during a run, and survive every scene load.
//
//     test::scenematerial = mat[0];   // the unicorn slime's material
//     test::scenenumber = 1;          // 1 unicorn, 2 rainbow, 4 butterfly

#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "workshop/RewardingWorkshopController.h"

#include <string_view>

namespace slime {

class test : public RewardingWorkshopController {
    WORKSHOP_OPERATIONS(test, RewardingWorkshopController)

public:
    /// The chosen slime's material; null until a play button or a workshop's end sets it.
    static platform::MaterialPtr scenematerial;
    /// Which slime the activities show: 1 unicorn, 2 rainbow, 4 butterfly (3 is read but never set); 0 at start.
    static int scenenumber;

    /// The ad countdown panel (carries AdLoad).
    Object AdPanel;

    test();

    /// This workshop's values.
    static const WorkshopVariant& values();

protected:
    Object& adPanel() override { return AdPanel; }
    std::string_view adPanelField() const override { return "AdPanel"; }
    void handOverMaterial(const platform::MaterialPtr& material) override { scenematerial = material; }
    void handOverNumber(int number) override { scenenumber = number; }
};

} // namespace slime
