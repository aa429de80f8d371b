#include "scenes/CrunchSlime.h"

#include "activities/CrunchBeads.h"
#include "activities/MeshDeformer.h"
#include "activities/MeshDeformerInput.h"
#include "assets/PrimitiveMeshes.h"
#include "assets/SceneDressing.h"
#include "assets/SlimeDome.h"
#include "assets/SlimeMaterials.h"
#include "platform/render/MeshFilter.h"
#include "scenes/ActivityChrome.h"
#include "scenes/PlayTable.h"
#include "shell/test.h"

#include <string>

namespace slime {

using platform::Color;
using platform::GameObject;
using platform::MaterialPtr;
using platform::MeshPtr;
using platform::Transform;
using platform::Vector3;

namespace {

using table::addShadow;
using table::litMaterial;
using table::makeMeshObject;

// The camera frames the slime as the slime player's does: from the front at 40 degrees, the dome
// filling about three quarters of a portrait screen's width.
constexpr Vector3 kCameraPosition{0.0f, 1.55f, -1.72f};
constexpr float kCameraTilt = 40.0f;
constexpr float kCameraFieldOfView = 60.0f;
// The beads' crackle and settle depths, scaled with the table scenes' firm press (docs/crunch.md).
constexpr float kCrackleDepth = 0.3f;
constexpr float kSettleDepth = 0.09f;
constexpr float kTableWidth = 8.0f;
// Sky above, soft peach toward the table: a cooler room than the slime player's lilac one.
constexpr Color kBackground{0.9f, 0.95f, 1.0f, 1.0f};
constexpr Color kWallTop{0.78f, 0.9f, 1.0f, 1.0f};
constexpr Color kWallBottom{1.0f, 0.9f, 0.86f, 1.0f};
constexpr Color kShadow{0.3f, 0.22f, 0.38f, 0.38f};
constexpr table::WallGlow kGlows[] = {{-1.2f, 0.8f, 0.5f}, {-0.4f, 1.0f, 0.3f},   {0.3f, 0.75f, 0.55f},
                                      {1.1f, 0.95f, 0.4f}, {-1.65f, 0.4f, 0.35f}, {1.6f, 0.45f, 0.4f}};
// Foam beads: milk white and candy pastels, white most often.
const Color kFoam[] = {{1.0f, 0.99f, 0.97f, 1.0f}, {1.0f, 0.62f, 0.78f, 1.0f}, {0.58f, 0.82f, 1.0f, 1.0f},
                       {1.0f, 0.99f, 0.97f, 1.0f}, {1.0f, 0.9f, 0.45f, 1.0f},  {0.62f, 0.95f, 0.76f, 1.0f},
                       {1.0f, 0.99f, 0.97f, 1.0f}, {0.8f, 0.66f, 1.0f, 1.0f}};
// Spare beads on the table, as (x, z), in front of and beside the slime.
constexpr struct {
    float x, z;
} kLoose[] = {{-0.52f, -0.38f}, {-0.47f, -0.45f}, {0.5f, -0.42f}, {0.58f, -0.3f},
              {-0.62f, 0.05f},  {0.64f, 0.12f},   {0.1f, -0.62f}};
constexpr float kLooseRadius = 0.022f;

MaterialPtr chosenSlime() {
    if (test::scenematerial != nullptr) {
        return test::scenematerial;
    }
    if (test::scenenumber == 1 || test::scenenumber == 2 || test::scenenumber == 4) {
        return assets::finishedSlime(test::scenenumber);
    }
    return assets::slimeMaterial(assets::kCrunchSlime);
}

void buildWorld(platform::Scene& scene, GameObject& activity) {
    Transform& root = activity.transform();
    const MeshPtr shadowDisc = assets::makeContactShadow();
    const MaterialPtr shadow = platform::makeMaterial("contact shadow", platform::ShaderKind::Transparent, kShadow);

    table::addBackdrop(scene, root, {.top = kWallTop, .bottom = kWallBottom, .z = 1.7f, .glows = kGlows}, shadowDisc);
    table::addWoodTable(scene, root, kTableWidth, 3.6f, 0.1f);

    addShadow(scene, "slime shadow", root, shadowDisc, shadow, 0.0f, 0.02f, 1.3f);
    GameObject* slime = table::makeDentableSlime(scene, "slime", root, assets::makeSlimeDome(), chosenSlime());
    slime->addComponent<MeshDeformer>();

    // The beads' colours come from their vertex colours; the material adds a soft plastic shine.
    const MeshPtr bead = assets::makeSphere(8, 6);
    const MaterialPtr foam = litMaterial("foam bead", Color::white(), 0.35f, 24.0f, 0.2f);
    GameObject* drawn = makeMeshObject(scene, "beads", &slime->transform(), nullptr, foam);
    auto* beads = slime->addComponent<CrunchBeads>();
    beads->beads = drawn->getComponent<platform::MeshFilter>();
    beads->beadShape = bead;
    beads->palette.assign(std::begin(kFoam), std::end(kFoam));
    beads->crackleDepth = kCrackleDepth;
    beads->settleDepth = kSettleDepth;

    int number = 1;
    for (const auto& place : kLoose) {
        const Color color = kFoam[static_cast<std::size_t>(number * 3) % std::size(kFoam)];
        const std::string name = "loose bead " + std::to_string(number++);
        GameObject* loose = makeMeshObject(scene, name, &root, bead, litMaterial(name, color, 0.35f, 24.0f, 0.2f));
        loose->transform().setLocalPosition({place.x, kLooseRadius * 0.85f, place.z});
        loose->transform().setLocalScale(Vector3::one() * (2.0f * kLooseRadius));
        addShadow(scene, name + " shadow", root, shadowDisc, shadow, place.x, place.z, 3.0f * kLooseRadius);
    }
}

} // namespace

void buildCrunchSlime(platform::Scene& scene) {
    GameObject* camera = table::makeMainCamera(scene, kCameraPosition, kCameraTilt, kCameraFieldOfView, kBackground);
    camera->addComponent<MeshDeformerInput>()->force = table::kPressForce;

    table::addTableLights(scene);

    GameObject* activity = scene.createObject("activity");
    buildWorld(scene, *activity);

    platform::Canvas& canvas = makeActivityCanvas(scene);
    buildActivityChrome(scene, canvas, *activity);
}

} // namespace slime
