#include "scenes/RainbowWorkshop.h"

#include "scenes/WorkshopSceneSteps.h"
#include "shell/MermaidInGameLoader.h"
#include "shell/test.h"
#include "workshop/MermaidWorkshopLayout.h"
#include "workshop/Mermaidscenecontroller1.h"
#include "workshop/detail/VariantLayoutSteps.h"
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

using platform::GameObject;
using namespace workshop_scene;

namespace {

void addTools(const MermaidWorkshopLayout& w) {
    GameObject* camera = w.maincamera;
    addTool<Mermaidbottlemover1>(w.spraybottle, camera).spraybottle = w.spraybottle;
    addTool<Mermaidcapmover1>(w.nailpolish2cap, camera).nailpolish2cap = w.nailpolish2cap;
    addTool<Mermaidnailpolish4mover1>(w.nailpolishcap, camera).nailpolish4cap = w.nailpolishcap;
    addTool<Mermaidnailpolish3mover1>(w.nailpolish3cap, camera).nailpolish3cap = w.nailpolish3cap;
    addTool<Mermaidmascaramover1>(w.mascaracap, camera).mascaracap = w.mascaracap;
    auto& wash1 = addTool<Mermaidfacewashmover1>(w.facewash, camera);
    wash1.facewash = w.facewash, wash1.scenemangerspline = w.scenemanager1;
    wash1.tubeblend = w.tubeblend, wash1.innerblend = w.innerblend;
    auto& wash2 = addTool<Mermaidfacewash2mover1>(w.facewash2, camera);
    wash2.facewash2 = w.facewash2, wash2.scenemanger2spline = w.scenemanager2;
    wash2.tubeblend = w.tubeblend2, wash2.innerblend = w.innerblend2;
    auto& wash3 = addTool<Mermaidfacewash3moverr>(w.facewash3, camera);
    wash3.facewash3 = w.facewash3, wash3.scenemanger3spline = w.scenemanager3;
    wash3.tubeblend = w.tubeblend3, wash3.innerblend = w.innerblend3;
}

} // namespace

void buildRainbowWorkshop(platform::Scene& scene) {
    MermaidWorkshopLayout world = buildMermaidWorkshopLayout(scene);
    keepSquareBoxCubesInItem(world);
    LoaderParts parts;
    const Screens screens = buildScreens(scene, nullptr, parts);
    auto* loader = parts.loadingpanel->addComponent<MermaidInGameLoader>();
    loader->loadingpanel = parts.loadingpanel;
    loader->fillbar = parts.fillbar;
    loader->loadingtext = parts.loadingtext;
    loader->loadingtexts = std::move(parts.loadingtexts);
    loader->maincamera = world.maincamera;
    addSlimePress(*world.maincamera);

    auto& controller = *world.maincamera->addComponent<Mermaidscenecontroller1>();
    fillCommonFields(controller, world, screens);
    controller.LIPSTICK1CAP = world.LIPSTICK1CAP;
    controller.lipstickinnerl = world.lipstickinnerl;
    controller.LIPSTICK2CAP = world.LIPSTICK2CAP;
    controller.lipstickinner2 = world.lipstickinner2;
    addTools(world);
    const cutter& knife = addKnife<Mermaidcutter1>(world);
    layout_detail::fitItems(controller, test::values(), knife);
}

} // namespace slime
