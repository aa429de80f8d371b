/*
 * Assembles the butterfly workshop in dependency order: first the 3D world, then the screens and
 * their loader, then the controller on the main camera, and last the tools. The world layout is
 * the shared source of object pointers that the later steps read. The final fitting needs both the
 * filled controller and the knife, so it cannot move up.
 */
#include "scenes/ButterflyWorkshop.h"

#include "scenes/WorkshopSceneSteps.h"
#include "shell/ingameloader.h"
#include "shell/test.h"
#include "workshop/ButterflyWorkshopLayout.h"
#include "workshop/Butterflysceneconrtoller.h"
#include "workshop/VariantWorkshopFit.h"
#include "workshop/look/SlimePourMarks.h"
#include "workshop/tools/ButterflyBottleMover.h"
#include "workshop/tools/ButterflyCapMover.h"
#include "workshop/tools/ButterflyCutter.h"
#include "workshop/tools/ButterflyFaceWash1Mover.h"
#include "workshop/tools/ButterflyFacewash3mover.h"
#include "workshop/tools/ButterflyNailPolish3Mover.h"
#include "workshop/tools/ButterflyNailpolish4Mover.h"
#include "workshop/tools/Butterflyfacewash2Mover.h"

namespace slime {

using namespace workshop_scene;

void buildButterflyWorkshop(platform::Scene& scene) {
    ButterflyWorkshopLayout world = buildButterflyWorkshopLayout(scene);
    // Starts empty and is passed through buildScreens before addLoader uses it, so these two calls
    // must keep their order.
    LoaderParts parts;
    const Screens screens = buildScreens(scene, "AdPAnel", parts);
    addLoader<ingameloader>(parts, world.maincamera);
    addSlimePress(*world.maincamera);

    auto& controller = *world.maincamera->addComponent<Butterflysceneconrtoller>();
    fillCommonFields(controller, world, screens);
    fillLipstickParts(controller, world);
    // The fields from here to CakeParticles are set by hand, beside those the two shared fill
    // helpers take care of.
    controller.slime2 = world.slime2;
    controller.oncomplete2 = world.oncomplete2;
    controller.AdPAnel = screens.adPanel;
    controller.CakeParticles.assign(world.CakeParticles.begin(), world.CakeParticles.end());
    addPourTools<ButterflyBottleMover, ButterflyCapMover, ButterflyNailpolish4Mover, ButterflyNailPolish3Mover,
                 ButterflyFaceWash1Mover, Butterflyfacewash2Mover, ButterflyFacewash3mover>(world);
    // The cutter is kept by reference because the fitting step below takes it as an argument.
    const cutter& knife = addKnife<ButterflyCutter>(world);
    fitVariantItems(controller, test::values(), knife);
    // What the tools pour shows on the slime where they pass.
    addSlimePourMarks(world);
}

} // namespace slime
