/*
 * Puts the screens over a workshop's table and connects the controller to them and to the layout.
 * buildScreens makes two canvases, returns the objects the controller needs in Screens and leaves
 * the loading screen's pieces in LoaderParts, which the caller passes on to addLoader.
 * fillCommonFields therefore needs both a finished layout and the Screens from that call. The ad
 * panel, the loading panel and the camera's press are left switched off here, so a later stage has
 * to turn each one on.
 */
#include "scenes/WorkshopSceneSteps.h"

#include "activities/MeshDeformerInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/ActivityChrome.h"
#include "scenes/MainMenuLoading.h"
#include "scenes/MainMenuStyle.h"
#include "scenes/PlayTable.h"
#include "shell/AdLoad.h"

namespace slime::workshop_scene {

using platform::GameObject;
using platform::RectDef;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

constexpr int kWorkshopLoaderFrames = 13;
// At 0.62 the backdrop still lets 38 percent of the picture behind it through.
constexpr float kPanelOverSlimeAlpha = 0.62f;

// Turns the layout's plain pointers into the Refs the controller's lists hold, keeping order and
// length, so an index means the same object in both.
std::vector<platform::Ref<GameObject>> refs(const std::vector<GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

// Builds a dimming sheet over the whole canvas with a card on it, and makes the sheet both the
// carrier of AdLoad and the panel AdLoad hides. Hiding it at the end of a count is what lets the
// next activation enable the component again and start a new count.
GameObject* buildAdPanel(platform::Canvas& canvas, const char* name) {
    platform::Image& adpanel = ui::makeImage(canvas.transform(), name, RectDef::stretch(), {.color = style::kDim});
    platform::Image& card = ui::makeImage(adpanel.transform(), "adcard", RectDef::centered({720, 560}, {0, 80}),
                                          style::panel(style::kCard));
    ui::makeText(card.transform(), "adtitle", RectDef::centered({660, 140}, {0, 150}),
                 style::text("Ad coming in", 64, true));
    platform::Text& digit = ui::makeText(card.transform(), "adTimerText", RectDef::centered({300, 260}, {0, -60}),
                                         style::text("3", 220, true));
    auto* countdown = adpanel.gameObject().addComponent<AdLoad>();
    countdown->adTimerText = &digit;
    countdown->adTimerPanel = &adpanel.gameObject();
    // Left hidden because AdLoad starts its check when it is enabled: activating the panel is the
    // whole trigger.
    adpanel.gameObject().setActive(false);
    return &adpanel.gameObject();
}

} // namespace

// Builds the chrome canvas first, then the optional ad panel on that same canvas, then the loading
// panel on a canvas of its own. With a null adPanelName, screens.adPanel stays null, so a caller
// that passes null must not rely on it.
Screens buildScreens(platform::Scene& scene, const char* adPanelName, LoaderParts& loader) {
    Screens screens;
    platform::Canvas& canvas = ui::makeCanvas(scene, "WorkshopCanvas", style::canvas());
    // Home hides the workshop's world for the frame before the menu loads.
    GameObject* world = scene.createObject("workshop");
    // The false leaves out the chrome's own loading screen, as the one built below takes its
    // place.
    ActivityChrome chrome = buildActivityChrome(scene, canvas, *world, false);
    screens.backpanel = chrome.activities->backpanel.get();
    screens.Panel = chrome.activities->activitypanel.get();
    // At the end the panel comes up over the finished slime: let the slime glow through it.
    if (auto* backdrop = screens.Panel->getComponent<platform::Image>()) {
        backdrop->color.a = kPanelOverSlimeAlpha;
    }
    if (adPanelName != nullptr) {
        screens.adPanel = buildAdPanel(canvas, adPanelName);
    }
    // A separate canvas with its own sorting order, so the loading panel is ordered apart from the
    // bars and panels of the workshop canvas.
    platform::Canvas& loadingCanvas = ui::makeCanvas(scene, "loadingcanvas", style::canvas(style::kLoadingOrder));
    LoadingScreenParts parts = buildLoadingScreen(loadingCanvas.transform(), kWorkshopLoaderFrames);
    loader.loadingpanel = parts.loadingpanel;
    loader.fillbar = parts.fillbar;
    loader.loadingtext = parts.loadingtext;
    // Moved, not copied: from here on the text frames are reached through loader, and parts keeps
    // just its pointers.
    loader.loadingtexts = std::move(parts.loadingtexts);
    parts.loadingpanel->setActive(false);
    screens.loadingpanel = parts.loadingpanel;
    return screens;
}

// Takes the first trigger collider found among the knife's children, so a second trigger on the
// knife would make the choice depend on search order. With no trigger at all the knife object
// itself is returned, and the cutter still gets an object to sit on.
GameObject& knifeBlade(GameObject& knife) {
    for (platform::Collider* c : knife.getComponentsInChildren<platform::Collider>(true)) {
        if (c->isTrigger()) {
            return c->gameObject();
        }
    }
    return knife;
}

// Reuses a MeshDeformerInput the camera already has, so calling this again adds no second one. The
// force is set and the component disabled in both cases, which overwrites whatever an existing one
// had.
void addSlimePress(GameObject& camera) {
    auto* press = camera.getComponent<MeshDeformerInput>();
    if (press == nullptr) {
        press = camera.addComponent<MeshDeformerInput>();
    }
    press->force = table::kPressForce;
    press->setEnabled(false);
}

// Copies field by field with no null checks, so an object missing from the layout arrives as an
// empty field. A field added to both the layout and the controller also needs its line here, or
// the controller's keeps its default.
void fillCommonFields(WorkshopController& c, const UnicornWorkshopLayout& w, const Screens& s) {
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
    c.oncomplete = w.oncomplete;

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

} // namespace slime::workshop_scene
