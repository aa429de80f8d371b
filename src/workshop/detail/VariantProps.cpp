/*
 * Assembles each prop from stretched copies of one sphere mesh, all made by `blob`, which sets
 * place, scale and turn in the parent's space. Apart from the pearl, a prop is an empty root with
 * its parts beneath it, so moving or turning the root carries the whole shape. The roots stay
 * unscaled: where a size is given, it is multiplied into each part's offset and scale instead. The
 * caller receives the root, and no state is kept between calls.
 */
#include "workshop/detail/VariantProps.h"

#include "assets/PrimitiveMeshes.h"
#include "assets/workshop/WorkshopMaterials.h"
#include "platform/core/Transform.h"
#include "scenes/PlayTable.h"

#include <string>

namespace slime::layout_detail {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;
namespace mat = assets::workshop::mat;

namespace {

// `size` becomes the local scale, so unequal values squash the sphere into an ellipsoid, and `at`
// is its centre, not its foot. Leaving out `euler` means no turn.
GameObject* blob(platform::Scene& scene, const char* name, Transform& parent, std::string_view material, Vector3 at,
                 Vector3 size, Vector3 euler = {}) {
    GameObject* o = table::makeMeshObject(scene, name, &parent, assets::makeSphere(24, 16),
                                          assets::workshop::workshopMaterial(material));
    o->transform().setLocalPosition(at);
    o->transform().setLocalScale(size);
    o->transform().setLocalEulerAngles(euler);
    return o;
}

} // namespace

GameObject* makeMermaidTail(platform::Scene& scene, Transform& parent) {
    GameObject* tail = scene.createObject("mermaid tail", &parent);
    Transform& t = tail->transform();
    // The tail narrows upward in three bands, curling a little toward the fin.
    blob(scene, "tail hip", t, mat::kTeal, {0.0f, 0.2f, 0.0f}, {0.28f, 0.3f, 0.22f});
    blob(scene, "tail middle", t, mat::kTeal, {0.03f, 0.42f, 0.0f}, {0.2f, 0.26f, 0.17f}, {0.0f, 0.0f, -8.0f});
    blob(scene, "tail narrow", t, mat::kSky, {0.08f, 0.6f, 0.0f}, {0.12f, 0.18f, 0.11f}, {0.0f, 0.0f, -16.0f});
    // The fin halves mirror each other about x = 0.09, the midpoint of -0.04 and 0.22, which
    // follows the curl to the narrow band at x = 0.08. Moving the top band means moving both
    // halves with it.
    blob(scene, "fin left", t, mat::kSky, {-0.04f, 0.76f, 0.0f}, {0.26f, 0.07f, 0.13f}, {0.0f, 0.0f, 35.0f});
    blob(scene, "fin right", t, mat::kSky, {0.22f, 0.76f, 0.0f}, {0.26f, 0.07f, 0.13f}, {0.0f, 0.0f, -35.0f});
    blob(scene, "tail pearl", t, mat::kPearl, {0.0f, 0.2f, -0.2f}, {0.06f, 0.06f, 0.06f});
    blob(scene, "tail shell", t, mat::kPearlPink, {0.04f, 0.42f, -0.15f}, {0.08f, 0.08f, 0.04f});
    return tail;
}

GameObject* makeButterfly(platform::Scene& scene, Transform& parent) {
    GameObject* fly = scene.createObject("butterfly", &parent);
    Transform& t = fly->transform();
    blob(scene, "butterfly body", t, mat::kLilac, {0.0f, 0.3f, 0.0f}, {0.06f, 0.22f, 0.06f});
    blob(scene, "butterfly head", t, mat::kLilac, {0.0f, 0.54f, 0.0f}, {0.08f, 0.08f, 0.08f});
    // The face is on the negative z side, while the wings sit slightly behind the body at z =
    // 0.02.
    blob(scene, "butterfly eye left", t, mat::kEye, {-0.03f, 0.56f, -0.06f}, {0.025f, 0.03f, 0.02f});
    blob(scene, "butterfly eye right", t, mat::kEye, {0.03f, 0.56f, -0.06f}, {0.025f, 0.03f, 0.02f});
    // Each left and right wing pair shares height and scale and differs only in the sign of x and
    // of the z turn, so a change to one side needs the mirrored change on the other.
    blob(scene, "wing top left", t, mat::kButter, {-0.2f, 0.4f, 0.02f}, {0.2f, 0.16f, 0.02f}, {0.0f, 0.0f, 20.0f});
    blob(scene, "wing top right", t, mat::kButter, {0.2f, 0.4f, 0.02f}, {0.2f, 0.16f, 0.02f}, {0.0f, 0.0f, -20.0f});
    blob(scene, "wing low left", t, mat::kHotPink, {-0.15f, 0.2f, 0.02f}, {0.13f, 0.11f, 0.02f}, {0.0f, 0.0f, -25.0f});
    blob(scene, "wing low right", t, mat::kHotPink, {0.15f, 0.2f, 0.02f}, {0.13f, 0.11f, 0.02f}, {0.0f, 0.0f, 25.0f});
    return fly;
}

GameObject* makeShell(platform::Scene& scene, Transform& parent, Vector3 at, float yaw, float size) {
    GameObject* shell = scene.createObject("shell", &parent);
    // `at` is a world position although the shell hangs under `parent`, while `yaw` is added to
    // whatever turn the parent has.
    shell->transform().setPosition(at);
    shell->transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
    Transform& t = shell->transform();
    // A fan of ridges over a soft base, so it reads as a scallop from above.
    blob(scene, "shell base", t, mat::kPearlPink, {0.0f, 0.0f, 0.0f}, Vector3{1.0f, 0.25f, 0.8f} * size);
    // The middle ridge (i = 0) lies straight; the outer ones move sideways and turn together. For
    // i = -2 the ridge sits at x = -0.6 times `size`, turned -44 degrees, and i = 2 mirrors it.
    for (int i = -2; i <= 2; ++i) {
        const float a = static_cast<float>(i) * 22.0f;
        blob(scene, "shell ridge", t, mat::kPeach, Vector3{static_cast<float>(i) * 0.3f, 0.12f, 0.1f} * size,
             Vector3{0.18f, 0.14f, 0.75f} * size, {0.0f, a, 0.0f});
    }
    return shell;
}

GameObject* makePearl(platform::Scene& scene, Transform& parent, Vector3 at, float size) {
    GameObject* pearl = blob(scene, "pearl", parent, mat::kPearl, {}, Vector3::one() * size);
    // The sphere's origin is its centre, so it is raised by half its size to rest on `at`. The
    // lift is in world units but the scale is local, so the two agree only under a parent of scale
    // one.
    pearl->transform().setPosition(at + Vector3{0.0f, size * 0.5f, 0.0f});
    return pearl;
}

GameObject* makeFlower(platform::Scene& scene, Transform& parent, Vector3 at, float size, bool pink) {
    GameObject* flower = scene.createObject("flower", &parent);
    flower->transform().setPosition(at);
    Transform& t = flower->transform();
    // Five steps of 72 degrees close the full circle, so a different petal count needs a different
    // step.
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 72.0f;
        // The holder sits at the flower's centre and only turns; the petal inside is pushed out
        // along the holder's z. Turning the holder therefore swings the petal around the centre
        // and points it outward without any trigonometry.
        GameObject* holder = scene.createObject("petal turn", &t);
        holder->transform().setLocalEulerAngles({0.0f, a, 0.0f});
        blob(scene, "petal", holder->transform(), pink ? mat::kPink : mat::kWhite, Vector3{0.0f, 0.02f, 0.5f} * size,
             Vector3{0.42f, 0.1f, 0.55f} * size);
    }
    blob(scene, "flower heart", t, mat::kButter, Vector3{0.0f, 0.06f, 0.0f} * size, Vector3{0.35f, 0.2f, 0.35f} * size);
    blob(scene, "leaf", t, mat::kMint, Vector3{0.5f, 0.0f, -0.6f} * size, Vector3{0.3f, 0.06f, 0.6f} * size,
         {0.0f, 40.0f, 0.0f});
    return flower;
}

} // namespace slime::layout_detail
