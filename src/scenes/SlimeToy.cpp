#include "scenes/SlimeToy.h"

#include "activities/MeshDeformer.h"
#include "activities/MeshDeformerInput.h"
#include "activities/Tesk_ToySlime.h"
#include "assets/SceneDressing.h"
#include "assets/SlimeDome.h"
#include "assets/SlimeMaterials.h"
#include "assets/ToyPrefabs.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/ActivityChrome.h"
#include "scenes/MainMenuStyle.h"
#include "scenes/PlayTable.h"
#include "scenes/SlimeStage.h"

#include <string>

namespace slime {

using platform::Color;
using platform::GameObject;
using platform::MaterialPtr;
using platform::MeshPtr;
using platform::RectDef;
using platform::ShaderKind;
using platform::Transform;
using platform::Vector3;
namespace ui = platform::ui;
namespace style = menu_style;

namespace {

// The camera looks down steeply from the front, so both the slime on the table and a pulled toy held up
// at Tesk_ToySlime::kShowPosition (2.72 up, just in front of the slime) sit in the middle of a portrait
// screen, and the place a toy moves out to (x -3.38) lies off its left edge.
constexpr Vector3 kCameraPosition{0.0f, 6.0f, -2.2f};
constexpr float kCameraTilt = 66.0f;
constexpr float kCameraFieldOfView = 60.0f;
// The slime is 3 across; its deformer sees it scaled by kDeformerScale (see SlimePlayer.cpp for why).
constexpr float kSlimeScale = 3.0f;
constexpr float kDeformerScale = 10.0f;
constexpr Color kBackground{0.86f, 0.95f, 1.0f, 1.0f};
constexpr Color kWallTop{0.78f, 0.9f, 1.0f, 1.0f};
constexpr Color kWallBottom{0.9f, 0.86f, 1.0f, 1.0f};
constexpr Color kShadow{0.35f, 0.2f, 0.35f, 0.38f};

// Spawn points just under the slime's top surface, so every toy peeks out of the slime.
constexpr Vector3 kSpawnPoints[] = {{0.0f, 0.84f, 0.05f},  {-0.62f, 0.8f, 0.3f}, {0.6f, 0.8f, -0.28f},
                                    {-0.32f, 0.8f, -0.6f}, {0.36f, 0.8f, 0.6f},  {0.85f, 0.7f, 0.42f}};

// The four toy sets, one per workshop palette and a mixed one; each has four toys.
const std::vector<std::string> kSets[4] = {
    {"ToyUnicorn", "ToyHeart", "ToyStar", "ToyGem"},
    {"ToyMermaid", "ToyHeartSky", "ToyCube", "ToyStar"},
    {"ToyButterfly", "ToyGemMint", "ToyHeart", "ToyCube"},
    {"ToyStar", "ToyHeartSky", "ToyGem", "ToyGemMint"},
};

using stage::chosenSlime;
using table::makeMeshObject;

void buildWorld(platform::Scene& scene, GameObject& activity, Tesk_ToySlime& toys) {
    Transform& root = activity.transform();
    GameObject* backdrop = makeMeshObject(scene, "backdrop", &root, assets::makeBackdrop(kWallTop, kWallBottom),
                                          platform::makeMaterial("wall", ShaderKind::Unlit));
    backdrop->transform().setLocalPosition({0.0f, 3.0f, 7.0f});
    backdrop->transform().setLocalScale({20.0f, 8.0f, 1.0f});

    assets::registerDressingTextures();
    MaterialPtr cloth = platform::makeMaterial("table wood", ShaderKind::Lit, Color::white());
    cloth->setFloat("_Specular", 0.12f);
    cloth->setFloat("_Shininess", 10.0f);
    cloth->setMainTexture(std::string(assets::kWoodTexture));
    cloth->setMainTextureScale({12.0f / 2.8f, 2.5f});
    GameObject* table = makeMeshObject(
        scene, "table", &root, assets::makeTableTop({.width = 12.0f, .depth = 11.0f, .cornerRadius = 0.4f}), cloth);
    table->transform().setLocalPosition({0.0f, 0.0f, 2.0f});

    GameObject* shadow = makeMeshObject(scene, "slime shadow", &root, assets::makeContactShadow(),
                                        platform::makeMaterial("contact shadow", ShaderKind::Transparent, kShadow));
    shadow->transform().setLocalPosition({0.0f, 0.002f, 0.02f});
    shadow->transform().setLocalScale(Vector3::one() * (kSlimeScale * 1.3f));

    GameObject* stand = scene.createObject("slime stand", &root);
    stand->transform().setLocalScale(Vector3::one() * (kSlimeScale / kDeformerScale));
    GameObject* slime = makeMeshObject(scene, "slime", &stand->transform(), assets::makeSlimeDome(), chosenSlime());
    slime->setLayer(kToySlimeLayer);
    slime->transform().setLocalScale(Vector3::one() * kDeformerScale);
    slime->addComponent<platform::MeshCollider>();
    slime->addComponent<MeshDeformer>();
    table::addSquishHaptics(*slime);

    GameObject* parent = scene.createObject("parent", &root);
    toys.parent = &parent->transform();
    int number = 1;
    for (const Vector3& point : kSpawnPoints) {
        GameObject* spawn = scene.createObject("initPos" + std::to_string(number++), &root);
        spawn->transform().setLocalPosition(point);
        toys.initPos.emplace_back(&spawn->transform());
    }
    toys.toys1 = kSets[0];
    toys.toys2 = kSets[1];
    toys.toys3 = kSets[2];
    toys.toys4 = kSets[3];

    // Bursts just behind where a pulled toy is held up, toward the camera.
    GameObject* confetti = scene.createObject("confetti", &root);
    confetti->transform().setLocalPosition({0.0f, 2.45f, 0.25f});
    confetti->transform().setLocalEulerAngles({-60.0f, 0.0f, 0.0f});
    auto* bits = confetti->addComponent<platform::ParticleSystem>();
    platform::configureConfetti(*bits);
    toys.confetti = bits;
}

void buildScreen(platform::Canvas& canvas, Tesk_ToySlime& toys) {
    Transform& area = style::safeArea(canvas.transform(), "toysafearea");
    // The counter sits at the right of the back bar's height; the bar itself is the chrome's.
    platform::Image& panel = ui::makeImage(area, "countpanel", RectDef::at({1.0f, 1.0f}, {300, 200}, {-40, -30}),
                                           style::panel(style::kCard));
    ui::makeImage(panel.transform(), "counticon", RectDef::at({0.0f, 0.5f}, {110, 110}, {30, 0}),
                  style::icon(assets::sprites::kStar, style::kSun));
    platform::Text& count =
        ui::makeText(panel.transform(), "countText", RectDef::stretch(150, 10, 20, 10), style::text("0", 96, true));
    count.alignment = platform::TextAnchor::MiddleCenter;
    toys.countText = &count;

    platform::Button& reset = ui::makeButton(area, "resetbutton", RectDef::at({1.0f, 0.0f}, {340, 200}, {-40, 40}),
                                             style::button(style::kCoral, "Reset", 64));
    reset.onClick.bind(&toys, &Tesk_ToySlime::Resetbtn);
    auto* attention = reset.gameObject().addComponent<platform::TweenAnimation>();
    attention->type = platform::TweenAnimationType::Scale;
    attention->endValue = {1.15f, 1.15f, 1.0f};
    attention->duration = 0.4f;
    attention->ease = platform::Ease::InOutSine;
    attention->autoPlay = false;
    toys.resetbutton = &reset.gameObject();
}

} // namespace

void buildSlimeToy(platform::Scene& scene) {
    // A pulled toy held up at Tesk_ToySlime's show pose turns the front of its model (its -z) and its top
    // to the camera, so the child sees the unicorn's face rather than its belly.
    const platform::Quaternion showPose = platform::Quaternion::euler(Tesk_ToySlime::kShowRotation);
    assets::registerToyPrefabs(showPose.inverse() * platform::Quaternion::euler(kCameraTilt, 0.0f, 0.0f));

    GameObject* camera = scene.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->transform().setPosition(kCameraPosition);
    camera->transform().setEulerAngles({kCameraTilt, 0.0f, 0.0f});
    auto* eye = camera->addComponent<platform::Camera>();
    eye->setFieldOfView(kCameraFieldOfView);
    eye->setBackgroundColor(kBackground);
    camera->addComponent<MeshDeformerInput>()->force = table::kPressForce;
    auto* toys = camera->addComponent<Tesk_ToySlime>();

    table::addTableLights(scene);

    GameObject* activity = scene.createObject("activity");
    buildWorld(scene, *activity, *toys);

    platform::Canvas& canvas = makeActivityCanvas(scene);
    buildScreen(canvas, *toys);
    buildActivityChrome(scene, canvas, *activity);
}

} // namespace slime
