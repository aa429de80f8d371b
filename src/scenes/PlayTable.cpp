#include "scenes/PlayTable.h"

#include "platform/physics/MeshCollider.h"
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

platform::MaterialPtr litMaterial(std::string name, platform::Color color, float specular, float shininess, float rim) {
    platform::MaterialPtr material = platform::makeMaterial(std::move(name), platform::ShaderKind::Lit, color);
    material->setFloat("_Specular", specular);
    material->setFloat("_Shininess", shininess);
    material->setFloat("_Rim", rim);
    return material;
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
    shadow->transform().setLocalPosition({x, 0.002f, z});
    shadow->transform().setLocalScale({across, 1.0f, across});
}

GameObject* makeDentableSlime(platform::Scene& scene, const std::string& name, platform::Transform& parent,
                              platform::MeshPtr mesh, platform::MaterialPtr material) {
    GameObject* stand = scene.createObject(name + " stand", &parent);
    stand->transform().setLocalScale(Vector3::one() * (1.0f / kDeformerScale));
    GameObject* slime = makeMeshObject(scene, name, &stand->transform(), std::move(mesh), std::move(material));
    slime->transform().setLocalScale(Vector3::one() * kDeformerScale);
    slime->addComponent<platform::MeshCollider>();
    return slime;
}

} // namespace slime::table
