#include "scenes/PlayStage.h"

#include "assets/SceneDressing.h"
#include "assets/SlimeMaterials.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/MainMenuStyle.h"
#include "shell/test.h"

namespace slime::play_stage {

using platform::Color;
using platform::GameObject;
using platform::MaterialPtr;
using platform::ShaderKind;
using platform::Vector3;

namespace {

// The camera looks down at the slime from the front at 40 degrees; the slime, 1 across, fills about
// three quarters of a portrait screen's width with room above it for a hand, a magnet or a racket.
constexpr Vector3 kCameraPosition{0.0f, 1.6f, -1.8f};
constexpr float kCameraTilt = 38.0f;
constexpr float kFieldOfView = 60.0f;
constexpr Color kClear{1.0f, 0.9f, 0.86f, 1.0f};
constexpr Color kShadow{0.35f, 0.2f, 0.35f, 0.38f};
constexpr Color kGlow{1.0f, 1.0f, 1.0f, 0.55f};

struct Spot {
    float x, y, size;
};
constexpr Spot kSpots[] = {{-1.2f, 0.85f, 0.5f}, {-0.4f, 1.2f, 0.3f},  {0.45f, 0.95f, 0.55f},
                           {1.2f, 1.3f, 0.4f},   {-1.5f, 0.4f, 0.35f}, {1.5f, 0.45f, 0.3f}};

void addLight(platform::Scene& scene, const char* name, Vector3 euler, Color color, float intensity) {
    GameObject* object = scene.createObject(name);
    object->transform().setEulerAngles(euler);
    auto* light = object->addComponent<platform::Light>();
    light->setColor(color);
    light->setIntensity(intensity);
}

} // namespace

GameObject& makeCamera(platform::Scene& scene) {
    GameObject* camera = scene.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->transform().setPosition(kCameraPosition);
    camera->transform().setEulerAngles({kCameraTilt, 0.0f, 0.0f});
    auto* eye = camera->addComponent<platform::Camera>();
    eye->setFieldOfView(kFieldOfView);
    eye->setBackgroundColor(kClear);
    return *camera;
}

void addLights(platform::Scene& scene) {
    addLight(scene, "Key Light", {50.0f, 30.0f, 0.0f}, {1.0f, 0.97f, 0.92f, 1.0f}, 0.85f);
    addLight(scene, "Fill Light", {20.0f, -60.0f, 0.0f}, {0.85f, 0.85f, 1.0f, 1.0f}, 0.3f);
    addLight(scene, "Rim Light", {10.0f, -140.0f, 0.0f}, {1.0f, 0.95f, 1.0f, 1.0f}, 0.5f);
}

GameObject& makeMeshObject(platform::Scene& scene, std::string name, platform::Transform* parent,
                           platform::MeshPtr mesh, MaterialPtr material) {
    GameObject* object = scene.createObject(std::move(name), parent);
    object->addComponent<platform::MeshFilter>()->setSharedMesh(std::move(mesh));
    object->addComponent<platform::MeshRenderer>()->setSharedMaterial(std::move(material));
    return *object;
}

MaterialPtr propMaterial(std::string name, float specular, float shininess) {
    MaterialPtr material = platform::makeMaterial(std::move(name), ShaderKind::Lit, Color::white());
    material->setFloat("_Specular", specular);
    material->setFloat("_Shininess", shininess);
    material->setFloat("_Rim", 0.22f);
    return material;
}

GameObject& addShadow(platform::Scene& scene, std::string name, platform::Transform& parent, float x, float z,
                      float across) {
    static const MaterialPtr material = platform::makeMaterial("contact shadow", ShaderKind::Transparent, kShadow);
    GameObject& shadow = makeMeshObject(scene, std::move(name), &parent, assets::makeContactShadow(), material);
    shadow.transform().setLocalPosition({x, 0.002f, z});
    shadow.transform().setLocalScale({across, 1.0f, across});
    return shadow;
}

void buildRoom(platform::Scene& scene, platform::Transform& root, Color wallTop, Color wallBottom) {
    GameObject& backdrop = makeMeshObject(scene, "backdrop", &root, assets::makeBackdrop(wallTop, wallBottom),
                                          platform::makeMaterial("wall", ShaderKind::Unlit));
    backdrop.transform().setLocalPosition({0.0f, 1.3f, 1.7f});
    backdrop.transform().setLocalScale({7.0f, 4.0f, 1.0f});

    const platform::MeshPtr disc = assets::makeContactShadow();
    const MaterialPtr glow = platform::makeMaterial("wall glow", ShaderKind::Transparent, kGlow);
    int number = 1;
    for (const Spot& s : kSpots) {
        GameObject& spot = makeMeshObject(scene, "wall glow " + std::to_string(number++), &root, disc, glow);
        spot.transform().setLocalPosition({s.x, s.y, 1.68f});
        spot.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f}); // the disc faces up; turn it to the camera
        spot.transform().setLocalScale({s.size, 1.0f, s.size});
    }

    assets::registerDressingTextures();
    MaterialPtr wood = platform::makeMaterial("table wood", ShaderKind::Lit, Color::white());
    wood->setFloat("_Specular", 0.12f);
    wood->setFloat("_Shininess", 10.0f);
    wood->setFloat("_Rim", 0.05f);
    wood->setMainTexture(std::string(assets::kWoodTexture));
    wood->setMainTextureScale({1.5f, 1.5f});
    GameObject& table = makeMeshObject(
        scene, "table", &root, assets::makeTableTop({.width = 4.2f, .depth = 3.6f, .cornerRadius = 0.3f}), wood);
    table.transform().setLocalPosition({0.0f, 0.0f, 0.1f});
}

MaterialPtr chosenSlime() {
    if (test::scenematerial != nullptr) {
        return test::scenematerial;
    }
    return assets::finishedSlime(test::scenenumber);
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
