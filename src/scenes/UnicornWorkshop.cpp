/*
 * Assembles the unicorn workshop by building the 3D layout first, since the loader, the controller
 * and the tools all take their objects from it. The screens come next and give the controller its
 * panels. The tools are attached last, to objects the layout has already made.
 */
#include "scenes/UnicornWorkshop.h"

#include "scenes/WorkshopSceneSteps.h"
#include "shell/ingameloader.h"
#include "shell/test.h"
#include "workshop/UnicornWorkshopLayout.h"
#include "workshop/look/SlimePourMarks.h"
#include "workshop/tools/bottlemover.h"
#include "workshop/tools/capmover.h"
#include "workshop/tools/cutter.h"
#include "workshop/tools/facewash2mover.h"
#include "workshop/tools/facewash3mover.h"
#include "workshop/tools/facewashmover.h"
#include "workshop/tools/mascaramover.h"
#include "workshop/tools/nailpolish3mover.h"
#include "workshop/tools/nailpolish4mover.h"

namespace slime {

using namespace workshop_scene;

void buildUnicornWorkshop(platform::Scene& scene) {
    UnicornWorkshopLayout world = buildUnicornWorkshopLayout(scene);
    LoaderParts parts;
    // Fills parts, whose text frames addLoader moves out on the next line, so the two calls keep
    // this order and parts serves one loader.
    const Screens screens = buildScreens(scene, "AdPanel", parts);
    addLoader<ingameloader>(parts, world.maincamera);
    addSlimePress(*world.maincamera);

    auto& controller = *world.maincamera->addComponent<test>();
    fillCommonFields(controller, world, screens);
    // fillCommonFields sets neither the ad panel nor the particles, so they are filled here.
    controller.AdPanel = screens.adPanel;
    controller.CakeParticles.assign(world.CakeParticles.begin(), world.CakeParticles.end());
    addPourTools<bottlemover, capmover, nailpolish4mover, nailpolish3mover, facewashmover, facewash2mover,
                 facewash3mover>(world);
    addMascara<mascaramover>(world);
    addKnife<cutter>(world);
    // What the tools pour shows on the slime where they pass.
    addSlimePourMarks(world);
}

} // namespace slime
