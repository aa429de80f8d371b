#include "scenes/UnicornWorkshop.h"

#include "activities/MeshDeformerInput.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/ActivityChrome.h"
#include "scenes/MainMenuLoading.h"
#include "scenes/MainMenuStyle.h"
#include "scenes/PlayTable.h"
#include "shell/AdLoad.h"
#include "shell/ingameloader.h"
#include "shell/test.h"
#include "workshop/UnicornWorkshopLayout.h"
#include "workshop/tools/bottlemover.h"
#include "workshop/tools/capmover.h"
#include "workshop/tools/cutter.h"
#include "workshop/tools/facewash2mover.h"
#include "workshop/tools/facewash3mover.h"
#include "workshop/tools/facewashmover.h"
#include "workshop/tools/mascaramover.h"
#include "workshop/tools/nailpolish3mover.h"
#include "workshop/tools/nailpolish4mover.h"

#include <vector>

namespace slime {

using platform::GameObject;
using platform::RectDef;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

constexpr int kWorkshopLoaderFrames = 13;
constexpr float kPanelOverSlimeAlpha = 0.62f;

std::vector<platform::Ref<GameObject>> refs(const std::vector<GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

struct WorkshopScreens {
    GameObject* backpanel = nullptr;
    GameObject* Panel = nullptr;
    GameObject* AdPanel = nullptr;
    GameObject* loadingpanel = nullptr;
};

WorkshopScreens buildScreens(platform::Scene& scene, GameObject& camera) {
    WorkshopScreens screens;
    platform::Canvas& canvas = ui::makeCanvas(scene, "WorkshopCanvas", style::canvas());
    // Home hides the workshop's world for the frame before the menu loads.
    GameObject* world = scene.createObject("workshop");
    ActivityChrome chrome = buildActivityChrome(scene, canvas, *world, false);
    screens.backpanel = chrome.activities->backpanel.get();
    screens.Panel = chrome.activities->activitypanel.get();
    // At the end the panel comes up over the finished slime: let the slime glow through it.
    if (auto* backdrop = screens.Panel->getComponent<platform::Image>()) {
        backdrop->color.a = kPanelOverSlimeAlpha;
    }

    platform::Image& adpanel = ui::makeImage(canvas.transform(), "AdPanel", RectDef::stretch(), {.color = style::kDim});
    platform::Image& card = ui::makeImage(adpanel.transform(), "adcard", RectDef::centered({720, 560}, {0, 80}),
                                          style::panel(style::kCard));
    ui::makeText(card.transform(), "adtitle", RectDef::centered({660, 140}, {0, 150}),
                 style::text("Ad coming in", 64, true));
    platform::Text& digit = ui::makeText(card.transform(), "adTimerText", RectDef::centered({300, 260}, {0, -60}),
                                         style::text("3", 220, true));
    auto* countdown = adpanel.gameObject().addComponent<AdLoad>();
    countdown->adTimerText = &digit;
    countdown->adTimerPanel = &adpanel.gameObject();
    adpanel.gameObject().setActive(false);
    screens.AdPanel = &adpanel.gameObject();

    platform::Canvas& loadingCanvas = ui::makeCanvas(scene, "loadingcanvas", style::canvas(style::kLoadingOrder));
    LoadingScreenParts parts = buildLoadingScreen(loadingCanvas.transform(), kWorkshopLoaderFrames);
    auto* loader = parts.loadingpanel->addComponent<ingameloader>();
    loader->loadingpanel = parts.loadingpanel;
    loader->fillbar = parts.fillbar;
    loader->loadingtext = parts.loadingtext;
    loader->loadingtexts = std::move(parts.loadingtexts);
    loader->maincamera = &camera;
    parts.loadingpanel->setActive(false);
    screens.loadingpanel = parts.loadingpanel;
    return screens;
}

template <class Tool>
Tool& addTool(GameObject* on, GameObject* camera) {
    auto* tool = on->addComponent<Tool>();
    tool->camera = camera;
    tool->setEnabled(false);
    return *tool;
}

void addTools(const UnicornWorkshopLayout& w) {
    addTool<bottlemover>(w.spraybottle, w.maincamera).spraybottle = w.spraybottle;
    addTool<capmover>(w.nailpolish2cap, w.maincamera).nailpolish2cap = w.nailpolish2cap;
    addTool<nailpolish4mover>(w.nailpolishcap, w.maincamera).nailpolish4cap = w.nailpolishcap;
    addTool<nailpolish3mover>(w.nailpolish3cap, w.maincamera).nailpolish3cap = w.nailpolish3cap;
    addTool<mascaramover>(w.mascaracap, w.maincamera).mascaracap = w.mascaracap;

    auto& wash1 = addTool<facewashmover>(w.facewash, w.maincamera);
    wash1.facewash = w.facewash;
    wash1.scenemangerspline = w.scenemanager1;
    wash1.tubeblend = w.tubeblend;
    wash1.innerblend = w.innerblend;
    auto& wash2 = addTool<facewash2mover>(w.facewash2, w.maincamera);
    wash2.facewash2 = w.facewash2;
    wash2.scenemanger2spline = w.scenemanager2;
    wash2.tubeblend = w.tubeblend2;
    wash2.innerblend = w.innerblend2;
    auto& wash3 = addTool<facewash3mover>(w.facewash3, w.maincamera);
    wash3.facewash3 = w.facewash3;
    wash3.scenemanger3spline = w.scenemanager3;
    wash3.tubeblend = w.tubeblend3;
    wash3.innerblend = w.innerblend3;

    // The knife's cutter sits where its trigger is (the blade).
    GameObject* blade = w.knife;
    for (platform::Collider* c : w.knife->getComponentsInChildren<platform::Collider>(true)) {
        if (c->isTrigger()) {
            blade = &c->gameObject();
            break;
        }
    }
    auto* knife = blade->addComponent<cutter>();
    knife->knife = w.knife;
    knife->lipstick1 = w.lipstick1;
    knife->lipstick2 = w.lipstick2;
    knife->lipstickback = w.lipstickback;
    knife->lipstickback2 = w.lipstickback2;
    knife->bowl = w.bowl;
    knife->maincamera = w.maincamera;
}

void fillController(test& c, const UnicornWorkshopLayout& w, const WorkshopScreens& s) {
    c.maincamera = w.maincamera;
    c.leftside = w.leftside;
    c.rightside = w.rightside;
    c.Models = refs(w.Models);
    c.slime = w.slime;
    c.slimechild = w.slimechild;
    c.splines = refs(w.splines);
    c.needle = w.needle;
    c.knife = w.knife;
    c.scene1hand = w.scene1hand;
    c.slimehand1 = w.slimehand1;
    c.scene2hand = w.scene2hand;
    c.crusherhand = w.crusherhand;
    c.unicornmanager = w.unicornmanager;
    c.loadingpanel = s.loadingpanel;
    c.Panel = s.Panel;
    c.backpanel = s.backpanel;
    c.AdPanel = s.AdPanel;
    c.oncomplete = w.oncomplete;
    c.CakeParticles.assign(w.CakeParticles.begin(), w.CakeParticles.end());

    c.lipstick1 = w.lipstick1;
    c.lipstick2 = w.lipstick2;
    c.heartbox1 = w.heartbox1;
    c.heart = w.heart;
    c.heartcap = w.heartcap;
    c.heartboxdiamonds = refs(w.heartboxdiamonds);
    c.starbox1 = w.starbox1;
    c.star = w.star;
    c.starcap = w.starcap;
    c.starboxdiamonds = refs(w.starboxdiamonds);
    c.Unicornbox1 = w.Unicornbox1;
    c.unicorn = w.unicorn;
    c.unicorncap = w.unicorncap;
    c.unicornstars = refs(w.unicornstars);
    c.makeupkit11 = w.makeupkit11;
    c.makeupkitcap = w.makeupkitcap;
    c.makeupkit1cubes = refs(w.makeupkit1cubes);
    c.makeupkit22 = w.makeupkit22;
    c.makeupkit2cap = w.makeupkit2cap;
    c.makeupkit2cubes = refs(w.makeupkit2cubes);
    c.makeupkit33 = w.makeupkit33;
    c.makeupkit3cap = w.makeupkit3cap;
    c.makeupcube3 = refs(w.makeupcube3);
    c.foundation11 = w.foundation11;
    c.foundationcap = w.foundationcap;
    c.foundation1cubes = refs(w.foundation1cubes);
    c.foundation22 = w.foundation22;
    c.foundation2cap = w.foundation2cap;
    c.foundation2cubes = refs(w.foundation2cubes);
    c.squarefoundation1 = w.squarefoundation1;
    c.squarebox = w.squarebox;
    c.squareboxcap = w.squareboxcap;
    c.squareboxcubes = refs(w.squareboxcubes);

    c.nailpolish = w.nailpolish;
    c.nailpolishbase = w.nailpolishbase;
    c.nailpolishcap = w.nailpolishcap;
    c.paint = w.paint;
    c.nailpolish2 = w.nailpolish2;
    c.nailpolishbase2 = w.nailpolishbase2;
    c.nailpolish2cap = w.nailpolish2cap;
    c.goldenpaint = w.goldenpaint;
    c.nailpolish3 = w.nailpolish3;
    c.nailpolishbase3 = w.nailpolishbase3;
    c.nailpolish3cap = w.nailpolish3cap;
    c.pinkpaint = w.pinkpaint;
    c.mascara = w.mascara;
    c.mascarabox = w.mascarabox;
    c.mascaracap = w.mascaracap;
    c.bluepaint = w.bluepaint;
    c.spraybottle = w.spraybottle;
    c.sprayparticles = w.sprayparticles;
    c.facewash = w.facewash;
    c.facewashcap = w.facewashcap;
    c.innerblend = w.innerblend;
    c.scenemanager1 = w.scenemanager1;
    c.facewash2 = w.facewash2;
    c.facewash2cap = w.facewash2cap;
    c.innerblend2 = w.innerblend2;
    c.scenemanager2 = w.scenemanager2;
    c.facewash3 = w.facewash3;
    c.facewash3cap = w.facewash3cap;
    c.innerblend3 = w.innerblend3;
    c.scenemanager3 = w.scenemanager3;
}

} // namespace

void buildUnicornWorkshop(platform::Scene& scene) {
    UnicornWorkshopLayout world = buildUnicornWorkshopLayout(scene);
    const WorkshopScreens screens = buildScreens(scene, *world.maincamera);
    // The final stage's press: as firm as on the play tables, whose slime this is.
    auto* press = world.maincamera->getComponent<MeshDeformerInput>();
    if (press == nullptr) {
        press = world.maincamera->addComponent<MeshDeformerInput>();
    }
    press->force = table::kPressForce;
    press->setEnabled(false);
    fillController(*world.maincamera->addComponent<test>(), world, screens);
    addTools(world);
}

} // namespace slime
