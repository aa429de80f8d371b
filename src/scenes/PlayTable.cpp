/*
 * Supplies the building steps that table-top scenes call while they are being put together. Most
 * visible pieces go through one helper that pairs a mesh with a material, and the callers then
 * place and scale the returned object. Nothing is kept between calls: objects belong to the scene
 * passed in, and meshes and materials are shared by pointer, so several objects can draw with the
 * same one.
 */
#include "scenes/PlayTable.h"

#include "activities/SquishHaptics.h"

#include "assets/SceneDressing.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace slime::table {

using platform::GameObject;
using platform::Vector3;

GameObject* makeMeshObject(platform::Scene& scene, std::string name, platform::Transform* parent,
                           platform::MeshPtr mesh, platform::MaterialPtr material) {
    GameObject* object = scene.createObject(std::move(name), parent);
    object->addComponent<platform::MeshFilter>()->setSharedMesh(std::move(mesh));
    object->addComponent<platform::MeshRenderer>()->setSharedMaterial(std::move(material));
    return object;
}

// The colour is a base tint; the wood passes white so that its texture keeps its own colours.
platform::MaterialPtr litMaterial(std::string name, platform::Color color, float specular, float shininess, float rim) {
    platform::MaterialPtr material = platform::makeMaterial(std::move(name), platform::ShaderKind::Lit, color);
    material->setFloat("_Specular", specular);
    material->setFloat("_Shininess", shininess);
    material->setFloat("_Rim", rim);
    return material;
}

GameObject* makeMainCamera(platform::Scene& scene, Vector3 position, float tilt, float fieldOfView,
                           platform::Color background) {
    GameObject* camera = scene.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->transform().setPosition(position);
    camera->transform().setEulerAngles({tilt, 0.0f, 0.0f});
    auto* eye = camera->addComponent<platform::Camera>();
    eye->setFieldOfView(fieldOfView);
    eye->setBackgroundColor(background);
    return camera;
}

// The angles are pitch, yaw and roll in degrees. The main camera has a yaw of 0, so the rim
// light's yaw of -140 turns it back toward the camera, where it catches the slime's far edge.
void addTableLights(platform::Scene& scene) {
    addLight(scene, "Key Light", {50.0f, 30.0f, 0.0f}, {1.0f, 0.97f, 0.92f, 1.0f}, 0.85f);
    addLight(scene, "Fill Light", {20.0f, -60.0f, 0.0f}, {0.85f, 0.85f, 1.0f, 1.0f}, 0.3f);
    addLight(scene, "Rim Light", {10.0f, -140.0f, 0.0f}, {1.0f, 0.95f, 1.0f, 1.0f}, 0.5f);
}

void addLight(platform::Scene& scene, const char* name, Vector3 euler, platform::Color color, float intensity) {
    GameObject* object = scene.createObject(name);
    object->transform().setEulerAngles(euler);
    auto* light = object->addComponent<platform::Light>();
    light->setColor(color);
    light->setIntensity(intensity);
}

void addShadow(platform::Scene& scene, std::string name, platform::Transform& parent, const platform::MeshPtr& disc,
               const platform::MaterialPtr& material, float x, float z, float across) {
    GameObject* shadow = makeMeshObject(scene, std::move(name), &parent, disc, material);
    // The position is relative to the parent. The lift of 0.002 keeps the disc from sharing a
    // plane with a surface at height 0, where the two would flicker.
    shadow->transform().setLocalPosition({x, 0.002f, z});
    shadow->transform().setLocalScale({across, 1.0f, across});
}

void addBackdrop(platform::Scene& scene, platform::Transform& root, const BackdropDef& def,
                 const platform::MeshPtr& disc) {
    GameObject* backdrop = makeMeshObject(scene, "backdrop", &root, assets::makeBackdrop(def.top, def.bottom),
                                          platform::makeMaterial("wall", platform::ShaderKind::Unlit));
    // With a height of 3.6 around 1.2, the wall runs from -0.6 to 3.0, so it also reaches below
    // the table's height.
    backdrop->transform().setLocalPosition({0.0f, 1.2f, def.z});
    backdrop->transform().setLocalScale({def.width, 3.6f, 1.0f});
    const platform::MaterialPtr glow =
        platform::makeMaterial("wall glow", platform::ShaderKind::Transparent, {1.0f, 1.0f, 1.0f, 0.6f});
    int number = 1;
    for (const WallGlow& g : def.glows) {
        GameObject* spot = makeMeshObject(scene, "wall glow " + std::to_string(number++), &root, disc, glow);
        // A smaller z is nearer the camera: with the default wall at 1.7 the glows sit at 1.68, in
        // front of it instead of in its plane.
        spot->transform().setLocalPosition({g.x, g.y, def.z - 0.02f});
        spot->transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f}); // the disc faces up; turn it to the camera
        // Scaling applies before the turn, while the disc still lies flat, so its size goes on x
        // and z, and y stays 1.
        spot->transform().setLocalScale({g.size, 1.0f, g.size});
    }
}

void addWoodTable(platform::Scene& scene, platform::Transform& root, float width, float depth, float z) {
    assets::registerDressingTextures();
    platform::MaterialPtr wood = litMaterial("table wood", platform::Color::white(), 0.12f, 10.0f, 0.05f);
    wood->setMainTexture(std::string(assets::kWoodTexture));
    // Repeats along the width grow with the table, so the planks keep their length: a width of 4.2
    // gives 4.2 / 2.8 = 1.5 repeats.
    wood->setMainTextureScale({width / 2.8f, 1.5f});
    GameObject* table = makeMeshObject(
        scene, "table", &root, assets::makeTableTop({.width = width, .depth = depth, .cornerRadius = 0.3f}), wood);
    table->transform().setLocalPosition({0.0f, 0.0f, z});
}

GameObject* makeDentableSlime(platform::Scene& scene, const std::string& name, platform::Transform& parent,
                              platform::MeshPtr mesh, platform::MaterialPtr material) {
    GameObject* stand = scene.createObject(name + " stand", &parent);
    stand->transform().setLocalScale(Vector3::one() * (1.0f / kDeformerScale));
    GameObject* slime = makeMeshObject(scene, name, &stand->transform(), std::move(mesh), std::move(material));
    slime->transform().setLocalScale(Vector3::one() * kDeformerScale);
    // makeSquashableSlime fetches this collider without a null check in order to disable it, so it
    // must be present on the returned object.
    slime->addComponent<platform::MeshCollider>();
    return slime;
}

void addSquishHaptics(GameObject& slime) {
    auto* haptics = slime.addComponent<SquishHaptics>();
    // These depths are plain numbers, not computed from kPressForce, so they need retuning when
    // that changes. At a force of 60 a still finger settles near 0.04 x 60 = 2.4, past the full
    // depth of 2.0, so a held press reaches the fastest ticks.
    haptics->featherDepth = 0.1f;
    haptics->fullDepth = 2.0f;
}

} // namespace slime::table
