#include "scenes/SlimeSimulator.h"

#include "activities/simulator/Global.h"
#include "activities/simulator/ResMgr.h"
#include "activities/simulator/UIASMR.h"
#include "activities/simulator/UICreate.h"
#include "activities/simulator/UIMain.h"
#include "activities/simulator/UISimulator.h"
#include "activities/simulator/UISound.h"
#include "activities/simulator/UISplash.h"
#include "activities/simulator/VectorGrid.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ActivityChrome.h"
#include "scenes/MainMenuStyle.h"
#include "scenes/PlayTable.h"
#include "scenes/SimulatorScreens.h"
#include "scenes/SimulatorStripScreen.h"

#include <array>
#include <string>

namespace slime {

using platform::Color;
using platform::GameObject;
using platform::RectDef;
using platform::Transform;
using platform::Vector3;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

// The sheet: 64 points high, 0.075 apart, so it spans 4.7 x 4.7 x aspect in its own units; a touch
// reaches sqrt(0.5) = 0.71 of those, a finger-sized sixth of the sheet's height. Scaled by a third it
// spans 1.57 high, centred on the camera's axis (the grid's points start half a cell below and left of
// the middle). The camera 1.2 in front with a 60 degree view sees 1.39 in height, so the sheet
// overfills every portrait screen.
constexpr int kGridHeight = 64;
constexpr float kGridScale = 0.075f;
constexpr float kSheetScale = 1.0f / 3.0f;
constexpr Vector3 kCameraPosition{0.0f, 0.0f, -1.2f};
constexpr float kCameraFieldOfView = 60.0f;
constexpr Color kBackground{0.85f, 0.8f, 1.0f, 1.0f};
// The feel: a press gives each point up to 0.5 x 0.105 a frame toward the screen, which anchors of
// 0.12 carry at about 0.3 of the sheet's units (a tenth of the screen's height seen from the camera),
// reached in some ten frames, so a quick swipe still leaves a trail; drag and release then move the
// dent as the slime's damping and delay say.
constexpr float kTouchStrength = 0.21f;
constexpr float kAnchorStiffness = 0.12f;
constexpr float kAnchorDamping = 0.03f;

struct IntroCard {
    const char* name;
    const char* picture;
    const char* text;
    Color color;
};
constexpr std::array<IntroCard, 3> kCards = {{
    {"m_intro1", "food0", "Squish the slime!", style::kUnicorn},
    {"m_intro2", "food4", "Drag to stretch it!", style::kRainbow},
    {"m_intro3", "food9", "Let go and watch it wobble!", style::kButterfly},
}};
constexpr float kCardWidth = 900.0f;
constexpr float kCardHeight = 300.0f;
constexpr float kCardPitch = 340.0f;

VectorGrid& buildSheet(platform::Scene& scene, Transform& root) {
    const SlimeInfo first = Global::defaultSlimes().m_slimeList.front();
    GameObject* object = scene.createObject("VectorGrid", &root);
    const float halfCell = kGridScale * kSheetScale * 0.5f;
    object->transform().setLocalPosition({halfCell, halfCell, 0.0f});
    object->transform().setLocalScale(Vector3::one() * kSheetScale);
    object->addComponent<platform::MeshFilter>();
    auto* renderer = object->addComponent<platform::MeshRenderer>();
    if (const platform::MaterialPtr material = ResMgr::loadMaterial(first.m_strMaterial)) {
        renderer->setSharedMaterial(material);
    }
    auto* sheet = object->addComponent<VectorGrid>();
    sheet->m_RenderMode = RenderMode::Plane;
    sheet->m_GridHeight = kGridHeight;
    sheet->m_GridScale = kGridScale;
    // The light follows the dents: without fresh normals a stretched sheet shades as if flat.
    sheet->m_CalculateNormals = true;
    // The first consistency's rest length, so the sheet is a little taut from its first build: a dent
    // then pulls on its neighbours at once instead of only once it is deep.
    sheet->m_RestDistanceScalar = 0.95f;
    // Every point is held to its rest place by a soft anchor, so a press sinks to a depth where the
    // anchors carry it (a rounded dent a third of the reach deep) rather than down to the push's
    // limit at |z| 2, where it pinched into a cone; the bell falloff leaves no crease at its rim.
    sheet->m_LooseSpringInterval = 1;
    sheet->m_LooseSpringStiffness = kAnchorStiffness;
    sheet->m_LooseSpringDamping = kAnchorDamping;
    sheet->m_PushFalloff = PushFalloff::Bell;
    sheet->m_EffectTemplate = [](platform::Scene&) { return ResMgr::loadPrefab("Effect"); };
    for (std::size_t i = 0; i < sheet->m_EffectTints.size(); ++i) {
        sheet->m_EffectTints[i] = std::string(Global::COLOR_EFFECT[i]);
    }
    return *sheet;
}

UIMain& buildController(platform::Scene& scene, Transform& root) {
    GameObject* object = scene.createObject("UIMain", &root);
    auto* audio = object->addComponent<platform::AudioSource>();
    audio->setLoop(true);
    if (const platform::AudioClipPtr clip = ResMgr::loadSound("slime")) {
        audio->setClip(clip);
    }
    auto* main = object->addComponent<UIMain>();
    main->m_ImplosiveForce = kTouchStrength;
    return *main;
}

UISplash& buildIntro(Transform& canvas, UIMain& main, UISimulator& strip) {
    platform::Image& panel = ui::makeImage(canvas, "intro", RectDef::stretch(), style::panel(style::kBackground));
    auto* splash = panel.gameObject().addComponent<UISplash>();
    splash->m_mainUI = &main;
    Transform& safe = style::safeArea(panel.transform(), "introsafearea");

    const std::array<platform::Ref<GameObject>*, 3> slots = {&splash->m_intro1, &splash->m_intro2, &splash->m_intro3};
    for (std::size_t i = 0; i < kCards.size(); ++i) {
        const IntroCard& card = kCards[i];
        const float y = kCardPitch * (1.0f - static_cast<float>(i)) + 120.0f;
        platform::Image& box = ui::makeImage(safe, card.name, RectDef::centered({kCardWidth, kCardHeight}, {0.0f, y}),
                                             style::panel(style::kCard));
        *slots[i] = &box.gameObject();
        platform::Image& dot =
            ui::makeImage(box.transform(), std::string(card.name) + " ring",
                          RectDef::at({0.0f, 0.5f}, {230.0f, 230.0f}, {140.0f, 0.0f}), style::panel(card.color, false));
        if (const platform::TexturePtr picture = ResMgr::loadSprite(card.picture)) {
            ui::makeImage(dot.transform(), std::string(card.name) + " picture", RectDef::stretch(25, 25, 25, 25),
                          {.sprite = picture->name(), .raycastTarget = false});
        }
        platform::Text& label = ui::makeText(box.transform(), std::string(card.name) + " text",
                                             RectDef::stretch(290, 20, 30, 20), style::text(card.text, 54, true));
        label.raycastTarget = false;
    }

    platform::Button& next = ui::makeButton(safe, "introNext", RectDef::centered({520.0f, 200.0f}, {0.0f, -700.0f}),
                                            style::button(style::kGo, "Next", 64));
    next.onClick.bind(splash, &UISplash::onNext);
    splash->m_btnNext = &next;
    // The intro leads to the strip screen, which puts the first saved slime on the sheet.
    splash->onClosed = [screen = platform::Ref<UISimulator>(&strip)] {
        if (UISimulator* s = screen.get()) {
            s->showScreen(UI_STATE::SIMULATOR);
        }
    };
    return *splash;
}

// The sheet stands upright facing the camera, so the table scenes' steep lights would leave its lower
// slopes dull: the key comes from the upper left in front, a pink fill from the lower right lifts the
// dents' shaded sides, and a light from behind makes the thin dent walls glow through.
void addSheetLights(platform::Scene& scene) {
    table::addLight(scene, "Key Light", {28.0f, 22.0f, 0.0f}, {1.0f, 0.98f, 0.95f, 1.0f}, 0.6f);
    table::addLight(scene, "Fill Light", {-18.0f, -30.0f, 0.0f}, {1.0f, 0.86f, 0.95f, 1.0f}, 0.25f);
    table::addLight(scene, "Rim Light", {15.0f, 170.0f, 0.0f}, {1.0f, 0.92f, 1.0f, 1.0f}, 0.3f);
}

} // namespace

void buildSlimeSimulator(platform::Scene& scene) {
    table::makeMainCamera(scene, kCameraPosition, 0.0f, kCameraFieldOfView, kBackground);
    addSheetLights(scene);

    GameObject* activity = scene.createObject("activity");
    buildSheet(scene, activity->transform());
    UIMain& main = buildController(scene, activity->transform());

    platform::Canvas& canvas = makeActivityCanvas(scene);
    // The simulator's screens. The strip screen's buttons open the others through
    // UISimulator::showScreen: each screen's root object goes into its slot (m_objCreate, m_objASMR,
    // m_objSound), and closing a screen shows the strip screen again.
    UISimulator& strip = buildStripScreen(canvas.transform(), main);
    // Their close buttons give the click feedback themselves, so their way back is the strip's
    // showing without onClickBack's feedback.
    const SimulatorScreens screens = buildSimulatorScreens(canvas.transform(), main);
    strip.m_objCreate = &screens.create->gameObject();
    strip.m_objASMR = &screens.asmr->gameObject();
    strip.m_objSound = &screens.sound->gameObject();
    screens.setOnClosed([back = platform::Ref<UISimulator>(&strip)] {
        if (UISimulator* s = back.get()) {
            s->showScreen(UI_STATE::SIMULATOR);
        }
    });

    UISplash& intro = buildIntro(canvas.transform(), main, strip);
    const ActivityChrome chrome = buildActivityChrome(scene, canvas, *activity);
    // The intro's time runs once the loading screen is gone.
    if (chrome.loader != nullptr) {
        intro.m_cover = chrome.loader->loadingpanel;
    }
}

} // namespace slime
