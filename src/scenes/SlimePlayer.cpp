#include "scenes/SlimePlayer.h"

#include "activities/MeshDeformer.h"
#include "activities/MeshDeformerInput.h"
#include "activities/Tesk_MultiTouch.h"
#include "activities/jellymaker.h"
#include "assets/SceneDressing.h"
#include "assets/SlimeDome.h"
#include "assets/SlimeMaterials.h"
#include "assets/SlimeMeshes.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/ActivityChrome.h"
#include "scenes/PlayTable.h"
#include "scenes/SlimeStage.h"
#include "shell/test.h"

#include <string>

namespace slime {

using platform::Color;
using platform::GameObject;
using platform::MaterialPtr;
using platform::MeshPtr;
using platform::ShaderKind;
using platform::Transform;
using platform::Vector3;

namespace {

using stage::chosenSlime;
using stage::makeDentableSlime;
using table::addShadow;
using table::litMaterial;
using table::makeMeshObject;

// The camera looks down at the slime from the front at 40 degrees, far enough that the dome (1 across)
// fills about three quarters of a portrait screen's width.
constexpr Vector3 kCameraPosition{0.0f, 1.55f, -1.72f};
constexpr float kCameraTilt = 40.0f;
constexpr float kCameraFieldOfView = 60.0f;
// Wide enough that its sides stay out of a landscape window's view.
constexpr float kTableWidth = 8.0f;
// Soft peach behind everything, should any of it show past the backdrop.
constexpr Color kBackground{1.0f, 0.9f, 0.86f, 1.0f};
constexpr Color kWallTop{0.86f, 0.8f, 1.0f, 1.0f};
constexpr Color kWallBottom{1.0f, 0.86f, 0.9f, 1.0f};
constexpr Color kShadow{0.35f, 0.2f, 0.35f, 0.38f};
constexpr Color kBallStripe{1.0f, 0.97f, 0.9f, 1.0f};
// Soft round glows on the wall, as out-of-focus lights behind a table.
constexpr table::WallGlow kGlows[] = {{-1.1f, 0.75f, 0.55f}, {-0.35f, 0.95f, 0.35f}, {0.35f, 0.7f, 0.6f},
                                      {1.15f, 0.9f, 0.45f},  {-1.6f, 0.35f, 0.4f},   {1.55f, 0.4f, 0.35f}};

// Where the pop toys rest, as (x, z) on the table; their centres sit 0.054 up, the spinner's lowest bob.
constexpr float kPopRadius = 0.054f;
struct PopPlace {
    float x, z;
    Color color;
    bool bubble;
};
constexpr PopPlace kPops[] = {
    {-0.4f, -0.55f, {1.0f, 0.45f, 0.7f, 1.0f}, false},
    {0.42f, -0.52f, {0.35f, 0.75f, 1.0f, 1.0f}, true},
    {-0.58f, -0.12f, {1.0f, 0.85f, 0.3f, 1.0f}, true},
    {0.6f, -0.05f, {0.45f, 0.9f, 0.6f, 1.0f}, false},
};

void buildWorld(platform::Scene& scene, GameObject& activity) {
    Transform& root = activity.transform();
    const MeshPtr shadowDisc = assets::makeContactShadow();
    const MaterialPtr shadow = platform::makeMaterial("contact shadow", ShaderKind::Transparent, kShadow);

    table::addBackdrop(scene, root, {.top = kWallTop, .bottom = kWallBottom, .z = 1.7f, .glows = kGlows}, shadowDisc);
    table::addWoodTable(scene, root, kTableWidth, 3.6f, 0.1f);

    // The slime: the dome, pressed through its mesh collider.
    addShadow(scene, "slime shadow", root, shadowDisc, shadow, 0.0f, 0.02f, 1.3f);
    GameObject* slime = makeDentableSlime(scene, "slime", root, assets::makeSlimeDome(), chosenSlime());
    table::addSquishHaptics(*slime);

    // The pop toys: balls and pop-it bubbles, tagged for the spinner, wobbling as jelly when it moves them.
    const MeshPtr bubble = assets::makePopBubble();
    int number = 1;
    for (const PopPlace& place : kPops) {
        const std::string name = "Pop" + std::to_string(number++);
        // Bubbles take their colour from the material; balls from their white-striped vertex colours.
        MaterialPtr material =
            litMaterial(name + " plastic", place.bubble ? place.color : Color::white(), 0.5f, 40.0f, 0.25f);
        const MeshPtr mesh = place.bubble ? bubble : assets::makePopBall(place.color, kBallStripe);
        GameObject* pop = makeMeshObject(scene, name, &root, mesh, material);
        pop->setTag("Pop");
        pop->transform().setLocalPosition({place.x, kPopRadius, place.z});
        if (place.bubble) {
            pop->transform().setLocalScale(Vector3::one() * 0.2f); // 0.2 across, 0.088 tall
        } else {
            pop->transform().setLocalScale(Vector3::one() * (2.0f * kPopRadius));
        }
        auto* collider = pop->addComponent<platform::SphereCollider>();
        collider->setRadius(0.55f); // a little larger than the toy: easy to catch with a finger
        pop->addComponent<jellymaker>();
        addShadow(scene, name + " shadow", root, shadowDisc, shadow, place.x, place.z, 0.16f);
    }

    // A second slime in an open tub at the back, which dents too.
    const assets::TubDef tubDef{.radius = 0.3f, .height = 0.2f, .wall = 0.045f};
    addShadow(scene, "tub shadow", root, shadowDisc, shadow, 0.55f, 0.95f, 0.8f);
    GameObject* tub = makeMeshObject(scene, "tub", &root, assets::makeSlimeTub(tubDef),
                                     litMaterial("tub plastic", {0.8f, 0.72f, 1.0f, 1.0f}, 0.45f, 30.0f, 0.2f));
    tub->transform().setLocalPosition({0.55f, 0.0f, 0.95f});
    makeDentableSlime(scene, "tub slime", tub->transform(), assets::makeTubSlime(tubDef),
                      assets::slimeMaterial(assets::kRainbowSlime));
}

} // namespace

void buildSlimePlayer(platform::Scene& scene) {
    GameObject* camera = table::makeMainCamera(scene, kCameraPosition, kCameraTilt, kCameraFieldOfView, kBackground);
    // A firmer push than the default, for the dent to read at phone size on a slime this big in the
    // deformer's units.
    camera->addComponent<MeshDeformerInput>()->force = table::kPressForce;
    camera->addComponent<Tesk_MultiTouch>()->singletouch = false;

    table::addTableLights(scene);

    GameObject* activity = scene.createObject("activity");
    buildWorld(scene, *activity);

    platform::Canvas& canvas = makeActivityCanvas(scene);
    buildActivityChrome(scene, canvas, *activity);
}

} // namespace slime
