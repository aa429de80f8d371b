/*
 * Gives soft-slime scenes one shared look by forwarding to the table helpers with this stage's own
 * colours, glows and table size filled in. A scene passes its root to buildRoom, takes one Shadows
 * from makeShadows and hands it to each addShadow call, then feeds chosenSlime's material to
 * makeDentableSlime. Nothing is kept here between calls; the only outside state read is the static
 * pair in test.
 */
#include "scenes/SlimeStage.h"

#include "activities/MeshDeformer.h"
#include "assets/SceneDressing.h"
#include "assets/SlimeMaterials.h"
#include "scenes/PlayTable.h"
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
// The alpha of 0.38 lets the wood show through, which relies on the Transparent shader kind chosen
// in makeShadows.
constexpr Color kShadow{0.35f, 0.2f, 0.35f, 0.38f};
constexpr table::WallGlow kGlows[] = {{-1.1f, 0.75f, 0.55f}, {-0.35f, 0.95f, 0.35f}, {0.35f, 0.7f, 0.6f},
                                      {1.15f, 0.9f, 0.45f},  {-1.6f, 0.35f, 0.4f},   {1.55f, 0.4f, 0.35f}};

} // namespace

GameObject* makeMeshObject(platform::Scene& scene, std::string name, Transform* parent, MeshPtr mesh,
                           MaterialPtr material) {
    return table::makeMeshObject(scene, std::move(name), parent, std::move(mesh), std::move(material));
}

MaterialPtr litMaterial(std::string name, Color color, float specular, float shininess, float rim) {
    return table::litMaterial(std::move(name), color, specular, shininess, rim);
}

GameObject* makeMainCamera(platform::Scene& scene, Vector3 position, float tilt, float fieldOfView) {
    return table::makeMainCamera(scene, position, tilt, fieldOfView, kBackground);
}

void addLights(platform::Scene& scene) {
    table::addTableLights(scene);
}

void buildRoom(platform::Scene& scene, Transform& root) {
    // No z is given, so the wall stands at the backdrop definition's default distance. The glows
    // get a disc mesh of their own, separate from the one in Shadows.
    table::addBackdrop(scene, root, {.top = kWallTop, .bottom = kWallBottom, .glows = kGlows},
                       assets::makeContactShadow());
    table::addWoodTable(scene, root, kTableWidth, 3.6f, 0.1f);
}

Shadows makeShadows() {
    // Each call makes a new mesh and material, so call it once per scene and share the result.
    return {assets::makeContactShadow(), platform::makeMaterial("contact shadow", ShaderKind::Transparent, kShadow)};
}

void addShadow(platform::Scene& scene, std::string name, Transform& parent, const Shadows& shadows, float x, float z,
               float across) {
    table::addShadow(scene, std::move(name), parent, shadows.disc, shadows.material, x, z, across);
}

GameObject* makeDentableSlime(platform::Scene& scene, const std::string& name, Transform& parent, MeshPtr mesh,
                              MaterialPtr material) {
    GameObject* slime = table::makeDentableSlime(scene, name, parent, std::move(mesh), std::move(material));
    // The deformer is added here, on top of what the table helper set up; the slime itself is
    // returned, so callers can add more components to it.
    slime->addComponent<MeshDeformer>();
    return slime;
}

MaterialPtr chosenSlime() {
    // A set material wins and scenenumber is then ignored. Both are read at the time of the call,
    // so a later change doesn't reach a slime already built.
    if (test::scenematerial != nullptr) {
        return test::scenematerial;
    }
    return assets::finishedSlime(test::scenenumber);
}

} // namespace slime::stage
