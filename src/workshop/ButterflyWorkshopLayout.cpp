/*
 * Builds the butterfly workshop's scene by taking a finished unicorn workshop and changing it: new
 * colours, flowers and butterflies, two items fewer, more loose pieces, lipstick parts, other
 * needle states and a second slime. Piece counts, stick positions and needle state names repeat
 * values in the controller's tables, so a change on one side needs the same change on the other.
 * The camera pose is read from the controller's static values instead, so no controller object has
 * to exist yet.
 */
#include "workshop/ButterflyWorkshopLayout.h"

#include "activities/MeshDeformer.h"
#include "assets/SceneDressing.h"
#include "assets/SlimeDome.h"
#include "assets/SlimeMaterials.h"
#include "assets/workshop/WorkshopMaterials.h"
#include "platform/core/Transform.h"
#include "scenes/PlayTable.h"
#include "workshop/Butterflysceneconrtoller.h"
#include "workshop/detail/LayoutSteps.h"
#include "workshop/detail/VariantLayoutSteps.h"
#include "workshop/detail/VariantProps.h"
#include "workshop/detail/WorkshopPlaces.h"

namespace slime {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;
using namespace layout_detail;

namespace {

constexpr WorkshopTheme kGarden{
    .wallTop = {0.78f, 0.95f, 0.7f, 1.0f},
    .wallBottom = {1.0f, 0.95f, 0.66f, 1.0f},
    .sky = {0.9f, 0.98f, 0.8f, 1.0f},
    .cloth = {0.86f, 0.96f, 0.72f, 1.0f},
    .trim = {1.0f, 0.88f, 0.5f, 1.0f},
};

/// Where the second slime lies: behind the first, between the shelves, both in the slime pose's frame.
constexpr Vector3 kSecondSlime{-0.95f, 0.0f, 4.9f};

void plantTheGarden(platform::Scene& scene, platform::Transform& root) {
    GameObject* garden = scene.createObject("flowers", &root);
    Transform& t = garden->transform();
    makeFlower(scene, t, {-3.3f, 0.02f, 5.2f}, 0.3f, true);
    makeFlower(scene, t, {0.5f, 0.02f, 5.35f}, 0.26f, false);
    makeFlower(scene, t, {-3.15f, 0.02f, 2.6f}, 0.24f, false);
    makeFlower(scene, t, {0.35f, 0.02f, 2.4f}, 0.28f, true);
    GameObject* high = makeButterfly(scene, t);
    high->transform().setPosition({-3.9f, 2.3f, 6.0f});
    high->transform().setLocalEulerAngles({-10.0f, 0.0f, 15.0f});
    GameObject* low = makeButterfly(scene, t);
    low->transform().setPosition({1.2f, 1.7f, 6.0f});
    low->transform().setLocalEulerAngles({-10.0f, 0.0f, -20.0f});
}

// The shadow hangs from the place object and not from the slime, so moving or scaling slime2
// itself leaves the shadow where it is.
GameObject* buildSecondSlime(platform::Scene& scene, platform::Transform& root) {
    GameObject* base = placeAt(scene, "slime2 place", &root, kSecondSlime);
    GameObject* slime2 = table::makeDentableSlime(
        scene, "slime2", base->transform(),
        assets::makeSlimeDome({.radius = 0.42f, .height = 0.24f, .resolution = 48, .wobble = 0.05f}),
        assets::slimeMaterial(assets::kWorkshopSlime));
    // Stays off until the controller's readyOtherSlimes switches it on.
    slime2->addComponent<MeshDeformer>()->setEnabled(false);
    table::addShadow(scene, "slime2 shadow", base->transform(), assets::makeContactShadow(),
                     assets::workshop::workshopMaterial(assets::workshop::mat::kShadow), 0.0f, 0.0f, 1.1f);
    return slime2;
}

} // namespace

ButterflyWorkshopLayout buildButterflyWorkshopLayout(platform::Scene& scene) {
    ButterflyWorkshopLayout l;
    // Assigns the base part only; the lipstick parts, slime2 and oncomplete2 stay null until they
    // are set below. This has to come first, because later steps dereference l.slime, the
    // lipsticks and the needle.
    static_cast<UnicornWorkshopLayout&>(l) = buildUnicornWorkshopLayout(scene);
    const WorkshopPose& overview = Butterflysceneconrtoller::values().overview;
    dress(scene, l, kGarden, overview.position, overview.rotation.x);
    Transform& root = l.slime->transform().root();
    plantTheGarden(scene, root);
    replaceUnicorns(l, &makeButterfly, scene);
    leaveOut(l, l.mascara);
    leaveOut(l, l.Unicornbox1);
    // The lists have to cover the controller's piece rows: 23 and 80 are end counts there, and the
    // square box ends at its list length less 20, so 30 cubes end at 10.
    growPieces(scene, l.heartboxdiamonds, 23);
    growPieces(scene, l.makeupcube3, 80);
    growPieces(scene, l.squareboxcubes, 30);
    // The same vector is the target of this lipstick's inner stick step in the controller's
    // kLipstickRows.
    const LipstickExtras one =
        addLipstickParts(scene, *l.lipstick1, "LIPSTICK1CAP", "lipstickinnerl", {0.0006f, -0.828f, -0.00114f});
    const LipstickExtras two =
        addLipstickParts(scene, *l.lipstick2, "LIPSTICK2CAP", "lipstickinner2", {0.0006f, -0.653f, -0.00114f});
    l.LIPSTICK1CAP = one.cap, l.lipstickinnerl = one.inner;
    l.LIPSTICK2CAP = two.cap, l.lipstickinner2 = two.inner;
    refitNeedle(*l.needle, "MERMAIN NEEDLE ANIM", "MERMAIN NEEDLE ANIM0");
    l.slime2 = buildSecondSlime(scene, root);
    l.oncomplete = assets::slimeMaterial(assets::kButterflySlime);
    l.oncomplete2 = assets::slimeMaterial(assets::kButterflySlime);
    return l;
}

} // namespace slime
