#pragma once

// What the workshop scene builders share: the screens over the table (the activity chrome without its
// loading screen, an optional ad countdown panel, the in-scene loading panel with its loader), the
// controller's common fields from a layout, and the tools on their tool objects. Each workshop's builder
// picks its own controller, tool and loader classes.

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "shell/LoadingCanvas.h"
#include "workshop/UnicornWorkshopLayout.h"
#include "workshop/WorkshopController.h"

#include <string>
#include <vector>

namespace slime::workshop_scene {

/// The UI objects the controller refers to.
struct Screens {
    platform::GameObject* backpanel = nullptr;
    platform::GameObject* Panel = nullptr;
    /// Null unless asked for.
    platform::GameObject* adPanel = nullptr;
    platform::GameObject* loadingpanel = nullptr;
};

/// The loading screen's parts, for the builder to give to its loader class.
struct LoaderParts {
    platform::GameObject* loadingpanel = nullptr;
    platform::GameObject* fillbar = nullptr;
    platform::GameObject* loadingtext = nullptr;
    std::vector<platform::Ref<platform::GameObject>> loadingtexts;
};

/// "WorkshopCanvas" with the back bar, the cover and the activity panel; with `adPanelName`, the ad
/// countdown panel of that name (an AdLoad counting 3, 2, 1 that hides its own panel); and
/// "loadingcanvas" with the hidden loading panel and its thirteen text frames (returned in `loader`).
Screens buildScreens(platform::Scene& scene, const char* adPanelName, LoaderParts& loader);

/// Fills the controller's fields that every workshop has from the layout and the screens.
void fillCommonFields(WorkshopController& c, const UnicornWorkshopLayout& w, const Screens& s);

/// Adds a drag tool to `on`, disabled, reporting through `camera`.
template <class Tool>
Tool& addTool(platform::GameObject* on, platform::GameObject* camera) {
    auto* tool = on->addComponent<Tool>();
    tool->camera = camera;
    tool->setEnabled(false);
    return *tool;
}

/// The object of the knife that carries its trigger (the blade), or the knife itself.
platform::GameObject& knifeBlade(platform::GameObject& knife);

/// Adds the knife class `Cutter` on the knife's blade with its fields.
template <class Cutter>
Cutter& addKnife(const UnicornWorkshopLayout& w) {
    auto* knife = knifeBlade(*w.knife).addComponent<Cutter>();
    knife->knife = w.knife;
    knife->lipstick1 = w.lipstick1;
    knife->lipstick2 = w.lipstick2;
    knife->lipstickback = w.lipstickback;
    knife->lipstickback2 = w.lipstickback2;
    knife->bowl = w.bowl;
    knife->maincamera = w.maincamera;
    return *knife;
}

/// The camera's MeshDeformerInput for the final stage, disabled, as firm as on the play tables.
void addSlimePress(platform::GameObject& camera);

/// The seven pouring tools every workshop has, each class on its tool object (the mascara apart).
template <class Spray, class Golden, class First, class Pink, class Wash1, class Wash2, class Wash3>
void addPourTools(const UnicornWorkshopLayout& w) {
    platform::GameObject* camera = w.maincamera;
    addTool<Spray>(w.spraybottle, camera).spraybottle = w.spraybottle;
    addTool<Golden>(w.nailpolish2cap, camera).nailpolish2cap = w.nailpolish2cap;
    addTool<First>(w.nailpolishcap, camera).nailpolish4cap = w.nailpolishcap;
    addTool<Pink>(w.nailpolish3cap, camera).nailpolish3cap = w.nailpolish3cap;
    auto& wash1 = addTool<Wash1>(w.facewash, camera);
    wash1.facewash = w.facewash, wash1.scenemangerspline = w.scenemanager1;
    wash1.tubeblend = w.tubeblend, wash1.innerblend = w.innerblend;
    auto& wash2 = addTool<Wash2>(w.facewash2, camera);
    wash2.facewash2 = w.facewash2, wash2.scenemanger2spline = w.scenemanager2;
    wash2.tubeblend = w.tubeblend2, wash2.innerblend = w.innerblend2;
    auto& wash3 = addTool<Wash3>(w.facewash3, camera);
    wash3.facewash3 = w.facewash3, wash3.scenemanger3spline = w.scenemanager3;
    wash3.tubeblend = w.tubeblend3, wash3.innerblend = w.innerblend3;
}

/// The mascara wand of class `Mascara` on its tool object.
template <class Mascara>
void addMascara(const UnicornWorkshopLayout& w) {
    addTool<Mascara>(w.mascaracap, w.maincamera).mascaracap = w.mascaracap;
}

/// The lipstick parts and the objects both variant controllers add to the unicorn's fields.
template <class Controller, class Layout>
void fillLipstickParts(Controller& c, const Layout& w) {
    c.LIPSTICK1CAP = w.LIPSTICK1CAP;
    c.lipstickinnerl = w.lipstickinnerl;
    c.LIPSTICK2CAP = w.LIPSTICK2CAP;
    c.lipstickinner2 = w.lipstickinner2;
}

/// Gives a loader class (ingameloader, MermaidInGameLoader) the loading screen's parts and the camera.
template <class Loader>
void addLoader(LoaderParts& parts, platform::GameObject* camera) {
    auto* loader = parts.loadingpanel->template addComponent<Loader>();
    loader->loadingpanel = parts.loadingpanel;
    loader->fillbar = parts.fillbar;
    loader->loadingtext = parts.loadingtext;
    loader->loadingtexts = std::move(parts.loadingtexts);
    loader->maincamera = camera;
}

} // namespace slime::workshop_scene
