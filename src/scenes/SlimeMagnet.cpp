#include "scenes/SlimeMagnet.h"

#include "activities/FollowFinger.h"
#include "activities/MagnetPull.h"
#include "activities/MeshDeformer.h"
#include "activities/magnetcontrols.h"
#include "assets/PlayProps.h"
#include "assets/SlimeDome.h"
#include "platform/physics/MeshCollider.h"
#include "platform/ui/Button.h"
#include "scenes/ActivityChrome.h"
#include "scenes/MainMenuStyle.h"
#include "scenes/PlayStage.h"
#include "scenes/PlayTable.h"

namespace slime {

using platform::Color;
using platform::GameObject;
using platform::RectDef;
using platform::Vector3;
namespace stage = play_stage;
namespace style = menu_style;
namespace ui = platform::ui;

namespace {

constexpr Color kWallTop{0.78f, 0.9f, 1.0f, 1.0f};
constexpr Color kWallBottom{0.9f, 0.84f, 1.0f, 1.0f};
// The magnet hangs with its poles this high over the table: a little above the slime's top (0.28).
constexpr float kPoleHeight = 0.34f;
// The swell under the magnet pushes out from this high inside the slime (its top is at 0.28).
constexpr float kLiftHeight = 0.12f;
// The deformer measures its fall-off in the dome's scaled units: at 5 the swell takes a hand-wide part
// of the slime (at 10, as the slime player dents, it would be a narrow bump).
constexpr float kDeformerScale = 5.0f;

} // namespace

void buildSlimeMagnet(platform::Scene& scene) {
    stage::addCameraAndLights(scene);
    GameObject* controller = scene.createObject("magnetcontrols");
    auto* controls = controller->addComponent<magnetcontrols>();

    GameObject* activity = &stage::buildWorld(scene, kWallTop, kWallBottom);
    platform::Transform& root = activity->transform();

    GameObject* stand = scene.createObject("slime stand", &root);
    stand->transform().setLocalScale(Vector3::one() * (1.0f / kDeformerScale));
    GameObject& slime =
        *table::makeMeshObject(scene, "slime", &stand->transform(), assets::makeSlimeDome(), stage::chosenSlime());
    slime.transform().setLocalScale(Vector3::one() * kDeformerScale);
    slime.addComponent<platform::MeshCollider>();
    auto* deformer = slime.addComponent<MeshDeformer>();
    // A softer spring than a press needs, so the pull can lift a peak that reads at phone size.
    deformer->springForce = 14.0f;

    // The magnet: hidden until switched on, then over the slime wherever the finger leads it.
    GameObject* magnet = scene.createObject("magnet", &root);
    const float height = kPoleHeight + assets::kMagnetPoleDepth;
    magnet->transform().setLocalPosition({0.0f, height, -0.05f});
    auto* follow = magnet->addComponent<FollowFinger>();
    follow->planePoint = {0.0f, height, 0.0f};
    follow->planeNormal = Vector3::up();
    follow->minimum = {-0.7f, height, -0.6f};
    follow->maximum = {0.7f, height, 0.6f};
    auto* pull = magnet->addComponent<MagnetPull>();
    pull->deformer = deformer;
    pull->liftHeight = kLiftHeight;
    table::makeMeshObject(scene, "magnet model", &magnet->transform(), assets::makeHorseshoeMagnet(),
                          stage::propMaterial("magnet paint", 0.7f, 60.0f));
    GameObject& shadow = stage::addShadow(scene, "magnet shadow", magnet->transform(), 0.0f, 0.0f, 0.45f);
    shadow.transform().setLocalPosition({0.0f, 0.004f - height, 0.0f});
    magnet->setActive(false);

    platform::Canvas& canvas = makeActivityCanvas(scene);
    stage::addHint(canvas.transform(), "magnet hint", "Switch on the magnet and pull the slime!");
    platform::Transform& free = style::safeArea(canvas.transform(), "magnetsafearea");
    platform::Button& on = ui::makeButton(free, "magnetenable", RectDef::at({0.5f, 0.0f}, {520, 220}, {0, 60}),
                                          style::button(style::kGo, "Magnet", 72));
    platform::Button& off = ui::makeButton(free, "magnetdisable", RectDef::at({0.5f, 0.0f}, {520, 220}, {0, 60}),
                                           style::button(style::kCoral, "Off", 72));
    off.gameObject().setActive(false);
    on.onClick.bind(controls, &magnetcontrols::magnetenabler);
    off.onClick.bind(controls, &magnetcontrols::magnetdisabler);
    controls->magnetobj = magnet;
    controls->magnetenable = &on.gameObject();
    controls->magnetdisable = &off.gameObject();

    buildActivityChrome(scene, canvas, *activity);
}

} // namespace slime
