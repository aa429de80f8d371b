#include "scenes/PlayStage.h"

#include "activities/MeshDeformer.h"
#include "assets/SceneDressing.h"
#include "assets/SlimeDome.h"
#include "assets/SlimeMaterials.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MainMenuStyle.h"
#include "scenes/PlayTable.h"
#include "scenes/SlimeStage.h"

namespace slime::play_stage {

using platform::Color;
using platform::GameObject;
using platform::MaterialPtr;
using platform::Vector3;

namespace {

// The camera looks down at the slime from the front at 38 degrees; the slime, 1 across, fills about
// three quarters of a portrait screen's width with room above it for a hand, a magnet or a racket.
constexpr Vector3 kCameraPosition{0.0f, 1.6f, -1.8f};
constexpr float kCameraTilt = 38.0f;
constexpr float kFieldOfView = 60.0f;
constexpr Color kClear{1.0f, 0.9f, 0.86f, 1.0f};
constexpr Color kShadow{0.35f, 0.2f, 0.35f, 0.38f};

constexpr table::WallGlow kGlows[] = {{-1.2f, 0.85f, 0.5f}, {-0.4f, 1.2f, 0.3f},  {0.45f, 0.95f, 0.55f},
                                      {1.2f, 1.3f, 0.4f},   {-1.5f, 0.4f, 0.35f}, {1.5f, 0.45f, 0.3f}};

} // namespace

void addCameraAndLights(platform::Scene& scene) {
    table::makeMainCamera(scene, kCameraPosition, kCameraTilt, kFieldOfView, kClear);
    table::addTableLights(scene);
}

MaterialPtr propMaterial(std::string name, float specular, float shininess) {
    return table::litMaterial(std::move(name), Color::white(), specular, shininess, 0.22f);
}

GameObject& addShadow(platform::Scene& scene, std::string name, platform::Transform& parent, float x, float z,
                      float across) {
    static const MaterialPtr material =
        platform::makeMaterial("contact shadow", platform::ShaderKind::Transparent, kShadow);
    const std::string shadowName = name;
    table::addShadow(scene, std::move(name), parent, assets::makeContactShadow(), material, x, z, across);
    return parent.find(shadowName)->gameObject();
}

GameObject& buildWorld(platform::Scene& scene, Color wallTop, Color wallBottom) {
    GameObject* activity = scene.createObject("activity");
    platform::Transform& root = activity->transform();
    table::addBackdrop(scene, root, {.top = wallTop, .bottom = wallBottom, .glows = kGlows},
                       assets::makeContactShadow());
    table::addWoodTable(scene, root, 4.2f, 3.6f, 0.1f);
    addShadow(scene, "slime shadow", root, 0.0f, 0.02f, 1.3f);
    return *activity;
}

GameObject& makeSquashableSlime(platform::Scene& scene, platform::Transform& root, MaterialPtr material,
                                bool dentable) {
    constexpr float kDomeHeight = 0.28f;
    GameObject* slime = scene.createObject("slime", &root);
    slime->setTag("slyme");
    auto* box = slime->addComponent<platform::BoxCollider>();
    box->setSize({1.0f, kDomeHeight, 1.0f});
    box->setCenter({0.0f, kDomeHeight * 0.5f, 0.0f});
    if (!dentable) {
        // A coarser dome than the slime player's: nothing dents it, and the squash is a scale.
        table::makeMeshObject(scene, "slime body", &slime->transform(), assets::makeSlimeDome({.resolution = 64}),
                              std::move(material));
        return *slime;
    }
    GameObject* body = scene.createObject("slime body", &slime->transform());
    GameObject* dome = table::makeDentableSlime(scene, "slime dome", body->transform(),
                                                assets::makeSlimeDome({.resolution = 96}), std::move(material));
    // The pokes come from the hands, not from rays: the dome needs no collider of its own.
    dome->getComponent<platform::MeshCollider>()->setEnabled(false);
    dome->addComponent<MeshDeformer>();
    return *slime;
}

MaterialPtr chosenSlime() {
    return slime::stage::chosenSlime();
}

void addHint(platform::Transform& canvas, std::string name, std::string text) {
    namespace ui = platform::ui;
    namespace style = menu_style;
    // Under the back bar (260 high), inside the part of the screen the banner leaves free.
    platform::Transform& free = style::safeArea(canvas, name + " area");
    platform::Image& card = ui::makeImage(
        free, std::move(name), platform::RectDef{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {760, 130}, {0, -290}},
        style::panel({1.0f, 1.0f, 1.0f, 0.88f}, false));
    ui::makeText(card.transform(), "hint text", platform::RectDef::stretch(24, 8, 24, 8),
                 {.text = std::move(text), .fontSize = 52, .color = style::kInk, .bold = true, .bestFit = true});
}

} // namespace slime::play_stage
