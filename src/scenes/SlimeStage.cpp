#include "scenes/SlimeStage.h"

#include "activities/MeshDeformer.h"
#include "assets/SceneDressing.h"
#include "assets/SlimeMaterials.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "shell/test.h"

namespace slime::stage {

using platform::Color;
using platform::GameObject;
using platform::MaterialPtr;
using platform::MeshPtr;
using platform::ShaderKind;
using platform::Transform;
using platform::Vector3;

namespace {

// Wide enough that its sides stay out of a landscape window's view.
constexpr float kTableWidth = 8.0f;
// Soft peach behind everything, should any of it show past the backdrop.
constexpr Color kBackground{1.0f, 0.9f, 0.86f, 1.0f};
constexpr Color kWallTop{0.86f, 0.8f, 1.0f, 1.0f};
constexpr Color kWallBottom{1.0f, 0.86f, 0.9f, 1.0f};
constexpr Color kShadow{0.35f, 0.2f, 0.35f, 0.38f};
// Soft round glows on the wall, as out-of-focus lights behind a table.
constexpr Color kWallGlow{1.0f, 1.0f, 1.0f, 0.6f};
struct Glow {
    float x, y, size;
};
constexpr Glow kGlows[] = {{-1.1f, 0.75f, 0.55f}, {-0.35f, 0.95f, 0.35f}, {0.35f, 0.7f, 0.6f},
                           {1.15f, 0.9f, 0.45f},  {-1.6f, 0.35f, 0.4f},   {1.55f, 0.4f, 0.35f}};

void addLight(platform::Scene& scene, const char* name, Vector3 euler, Color color, float intensity) {
    GameObject* object = scene.createObject(name);
    object->transform().setEulerAngles(euler);
    auto* light = object->addComponent<platform::Light>();
    light->setColor(color);
    light->setIntensity(intensity);
}

} // namespace

GameObject* makeMeshObject(platform::Scene& scene, std::string name, Transform* parent, MeshPtr mesh,
                           MaterialPtr material) {
    GameObject* object = scene.createObject(std::move(name), parent);
    object->addComponent<platform::MeshFilter>()->setSharedMesh(std::move(mesh));
    object->addComponent<platform::MeshRenderer>()->setSharedMaterial(std::move(material));
    return object;
}

MaterialPtr litMaterial(std::string name, Color color, float specular, float shininess, float rim) {
    MaterialPtr material = platform::makeMaterial(std::move(name), ShaderKind::Lit, color);
    material->setFloat("_Specular", specular);
    material->setFloat("_Shininess", shininess);
    material->setFloat("_Rim", rim);
    return material;
}

GameObject* makeMainCamera(platform::Scene& scene, Vector3 position, float tilt, float fieldOfView) {
    GameObject* camera = scene.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->transform().setPosition(position);
    camera->transform().setEulerAngles({tilt, 0.0f, 0.0f});
    auto* eye = camera->addComponent<platform::Camera>();
    eye->setFieldOfView(fieldOfView);
    eye->setBackgroundColor(kBackground);
    return camera;
}

void addLights(platform::Scene& scene) {
    addLight(scene, "Key Light", {50.0f, 30.0f, 0.0f}, {1.0f, 0.97f, 0.92f, 1.0f}, 0.85f);
    addLight(scene, "Fill Light", {20.0f, -60.0f, 0.0f}, {0.85f, 0.85f, 1.0f, 1.0f}, 0.3f);
    addLight(scene, "Rim Light", {10.0f, -140.0f, 0.0f}, {1.0f, 0.95f, 1.0f, 1.0f}, 0.5f);
}

void buildRoom(platform::Scene& scene, Transform& root) {
    GameObject* backdrop = makeMeshObject(scene, "backdrop", &root, assets::makeBackdrop(kWallTop, kWallBottom),
                                          platform::makeMaterial("wall", ShaderKind::Unlit));
    backdrop->transform().setLocalPosition({0.0f, 1.2f, 1.7f});
    // Wide enough for a landscape window too.
    backdrop->transform().setLocalScale({14.0f, 3.6f, 1.0f});

    const MeshPtr disc = assets::makeContactShadow();
    const MaterialPtr glow = platform::makeMaterial("wall glow", ShaderKind::Transparent, kWallGlow);
    int glowNumber = 1;
    for (const Glow& g : kGlows) {
        GameObject* spot = makeMeshObject(scene, "wall glow " + std::to_string(glowNumber++), &root, disc, glow);
        spot->transform().setLocalPosition({g.x, g.y, 1.68f});
        spot->transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f}); // the disc faces up; turn it to the camera
        spot->transform().setLocalScale({g.size, 1.0f, g.size});
    }

    assets::registerDressingTextures();
    MaterialPtr wood = litMaterial("table wood", Color::white(), 0.12f, 10.0f, 0.05f);
    wood->setMainTexture(std::string(assets::kWoodTexture));
    // Planks about 0.48 wide and 2.8 long, however wide the table.
    wood->setMainTextureScale({kTableWidth / 2.8f, 1.5f});
    GameObject* table = makeMeshObject(
        scene, "table", &root, assets::makeTableTop({.width = kTableWidth, .depth = 3.6f, .cornerRadius = 0.3f}), wood);
    table->transform().setLocalPosition({0.0f, 0.0f, 0.1f});
}

Shadows makeShadows() {
    return {assets::makeContactShadow(), platform::makeMaterial("contact shadow", ShaderKind::Transparent, kShadow)};
}

void addShadow(platform::Scene& scene, std::string name, Transform& parent, const Shadows& shadows, float x, float z,
               float across) {
    GameObject* shadow = makeMeshObject(scene, std::move(name), &parent, shadows.disc, shadows.material);
    shadow->transform().setLocalPosition({x, 0.002f, z});
    shadow->transform().setLocalScale({across, 1.0f, across});
}

GameObject* makeDentableSlime(platform::Scene& scene, const std::string& name, Transform& parent, MeshPtr mesh,
                              MaterialPtr material) {
    GameObject* stand = scene.createObject(name + " stand", &parent);
    stand->transform().setLocalScale(Vector3::one() * (1.0f / kDeformerScale));
    GameObject* slime = makeMeshObject(scene, name, &stand->transform(), std::move(mesh), std::move(material));
    slime->transform().setLocalScale(Vector3::one() * kDeformerScale);
    slime->addComponent<platform::MeshCollider>();
    slime->addComponent<MeshDeformer>();
    return slime;
}

MaterialPtr chosenSlime() {
    if (test::scenematerial != nullptr) {
        return test::scenematerial;
    }
    return assets::finishedSlime(test::scenenumber);
}

} // namespace slime::stage
