#include "scenes/ButterflyWorkshop.h"

#include "scenes/WorkshopSceneSteps.h"
#include "shell/ingameloader.h"
#include "shell/test.h"
#include "workshop/ButterflyWorkshopLayout.h"
#include "workshop/Butterflysceneconrtoller.h"
#include "workshop/detail/VariantLayoutSteps.h"
#include "workshop/tools/ButterflyBottleMover.h"
#include "workshop/tools/ButterflyCapMover.h"
#include "workshop/tools/ButterflyCutter.h"
#include "workshop/tools/ButterflyFaceWash1Mover.h"
#include "workshop/tools/ButterflyFacewash3mover.h"
#include "workshop/tools/ButterflyNailPolish3Mover.h"
#include "workshop/tools/ButterflyNailpolish4Mover.h"
#include "workshop/tools/Butterflyfacewash2Mover.h"

namespace slime {

using platform::GameObject;
using namespace workshop_scene;

namespace {

void addTools(const ButterflyWorkshopLayout& w) {
    GameObject* camera = w.maincamera;
    addTool<ButterflyBottleMover>(w.spraybottle, camera).spraybottle = w.spraybottle;
    addTool<ButterflyCapMover>(w.nailpolish2cap, camera).nailpolish2cap = w.nailpolish2cap;
    addTool<ButterflyNailpolish4Mover>(w.nailpolishcap, camera).nailpolish4cap = w.nailpolishcap;
    addTool<ButterflyNailPolish3Mover>(w.nailpolish3cap, camera).nailpolish3cap = w.nailpolish3cap;
    auto& wash1 = addTool<ButterflyFaceWash1Mover>(w.facewash, camera);
    wash1.facewash = w.facewash, wash1.scenemangerspline = w.scenemanager1;
    wash1.tubeblend = w.tubeblend, wash1.innerblend = w.innerblend;
    auto& wash2 = addTool<Butterflyfacewash2Mover>(w.facewash2, camera);
    wash2.facewash2 = w.facewash2, wash2.scenemanger2spline = w.scenemanager2;
    wash2.tubeblend = w.tubeblend2, wash2.innerblend = w.innerblend2;
    auto& wash3 = addTool<ButterflyFacewash3mover>(w.facewash3, camera);
    wash3.facewash3 = w.facewash3, wash3.scenemanger3spline = w.scenemanager3;
    wash3.tubeblend = w.tubeblend3, wash3.innerblend = w.innerblend3;
}

} // namespace

void buildButterflyWorkshop(platform::Scene& scene) {
    ButterflyWorkshopLayout world = buildButterflyWorkshopLayout(scene);
    keepSquareBoxCubesInItem(world);
    LoaderParts parts;
    const Screens screens = buildScreens(scene, "AdPAnel", parts);
    auto* loader = parts.loadingpanel->addComponent<ingameloader>();
    loader->loadingpanel = parts.loadingpanel;
    loader->fillbar = parts.fillbar;
    loader->loadingtext = parts.loadingtext;
    loader->loadingtexts = std::move(parts.loadingtexts);
    loader->maincamera = world.maincamera;
    addSlimePress(*world.maincamera);

    auto& controller = *world.maincamera->addComponent<Butterflysceneconrtoller>();
    fillCommonFields(controller, world, screens);
    controller.LIPSTICK1CAP = world.LIPSTICK1CAP;
    controller.lipstickinnerl = world.lipstickinnerl;
    controller.LIPSTICK2CAP = world.LIPSTICK2CAP;
    controller.lipstickinner2 = world.lipstickinner2;
    controller.slime2 = world.slime2;
    controller.oncomplete2 = world.oncomplete2;
    controller.AdPAnel = screens.adPanel;
    controller.CakeParticles.assign(world.CakeParticles.begin(), world.CakeParticles.end());
    addTools(world);
    const cutter& knife = addKnife<ButterflyCutter>(world);
    layout_detail::fitItems(controller, test::values(), knife);
}

} // namespace slime
