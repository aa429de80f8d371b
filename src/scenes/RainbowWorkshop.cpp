/*
 * Assembles scene 3 by running the shared workshop steps with this workshop's own loader,
 * controller and tool types as template arguments. The world comes first because the loader, the
 * controller and the tools are attached to its objects. The loader parts pass through buildScreens
 * before addLoader uses them, and the controller and the knife must exist before the items are
 * fitted.
 */
#include "scenes/RainbowWorkshop.h"

#include "scenes/WorkshopSceneSteps.h"
#include "shell/MermaidInGameLoader.h"
#include "shell/test.h"
#include "workshop/MermaidWorkshopLayout.h"
#include "workshop/Mermaidscenecontroller1.h"
#include "workshop/VariantWorkshopFit.h"
#include "workshop/look/SlimePourMarks.h"
#include "workshop/tools/Mermaidbottlemover1.h"
#include "workshop/tools/Mermaidcapmover1.h"
#include "workshop/tools/Mermaidcutter1.h"
#include "workshop/tools/Mermaidfacewash2mover1.h"
#include "workshop/tools/Mermaidfacewash3moverr.h"
#include "workshop/tools/Mermaidfacewashmover1.h"
#include "workshop/tools/Mermaidmascaramover1.h"
#include "workshop/tools/Mermaidnailpolish3mover1.h"
#include "workshop/tools/Mermaidnailpolish4mover1.h"

namespace slime {

using namespace workshop_scene;

void buildRainbowWorkshop(platform::Scene& scene) {
    MermaidWorkshopLayout world = buildMermaidWorkshopLayout(scene);
    LoaderParts parts;
    const Screens screens = buildScreens(scene, nullptr, parts);
    addLoader<MermaidInGameLoader>(parts, world.maincamera);
    addSlimePress(*world.maincamera);

    auto& controller = *world.maincamera->addComponent<Mermaidscenecontroller1>();
    // The common fields come from both the world and the screens, so both have to be built by now.
    fillCommonFields(controller, world, screens);
    fillLipstickParts(controller, world);
    addPourTools<Mermaidbottlemover1, Mermaidcapmover1, Mermaidnailpolish4mover1, Mermaidnailpolish3mover1,
                 Mermaidfacewashmover1, Mermaidfacewash2mover1, Mermaidfacewash3moverr>(world);
    addMascara<Mermaidmascaramover1>(world);
    // Kept by reference because fitVariantItems needs the cutter along with the controller.
    const cutter& knife = addKnife<Mermaidcutter1>(world);
    fitVariantItems(controller, test::values(), knife);
    // What the tools pour shows on the slime where they pass.
    addSlimePourMarks(world);
}

} // namespace slime
