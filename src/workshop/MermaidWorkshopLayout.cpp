/*
 * Builds the rainbow workshop's scene from a finished unicorn workshop, then recolours it, adds
 * shells and pearls, swaps the unicorns for mermaid tails, drops two items and refits the
 * lipsticks and the needle. The gem count, the stick position and the needle state names match
 * entries in the controller's tables and have to change together with them.
 */
#include "workshop/MermaidWorkshopLayout.h"

#include "assets/SlimeMaterials.h"
#include "platform/core/Transform.h"
#include "workshop/Mermaidscenecontroller1.h"
#include "workshop/detail/LayoutSteps.h"
#include "workshop/detail/VariantLayoutSteps.h"
#include "workshop/detail/VariantProps.h"

namespace slime {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;
using namespace layout_detail;

namespace {

constexpr WorkshopTheme kSea{
    .wallTop = {0.62f, 0.86f, 0.98f, 1.0f},
    .wallBottom = {0.55f, 0.93f, 0.88f, 1.0f},
    .sky = {0.78f, 0.93f, 1.0f, 1.0f},
    .cloth = {0.72f, 0.92f, 0.95f, 1.0f},
    .trim = {0.98f, 0.86f, 0.78f, 1.0f},
};

// Everything hangs from one "shells" object, so the decoration can be moved or hidden as a whole.
// The shells mark four corners, and each pearl lies a little inward of one of them.
void dressTheShore(platform::Scene& scene, platform::Transform& root) {
    GameObject* shore = scene.createObject("shells", &root);
    Transform& t = shore->transform();
    makeShell(scene, t, {-3.3f, 0.03f, 5.2f}, 20.0f, 0.28f);
    makeShell(scene, t, {0.45f, 0.03f, 5.3f}, -30.0f, 0.24f);
    makeShell(scene, t, {-3.1f, 0.03f, 2.6f}, 60.0f, 0.2f);
    makeShell(scene, t, {0.3f, 0.03f, 2.4f}, -70.0f, 0.22f);
    makePearl(scene, t, {-2.9f, 0.0f, 5.0f}, 0.09f);
    makePearl(scene, t, {-2.8f, 0.0f, 5.15f}, 0.07f);
    makePearl(scene, t, {0.2f, 0.0f, 5.05f}, 0.08f);
    makePearl(scene, t, {-2.75f, 0.0f, 2.75f}, 0.07f);
    makePearl(scene, t, {0.05f, 0.0f, 2.55f}, 0.08f);
}

} // namespace

MermaidWorkshopLayout buildMermaidWorkshopLayout(platform::Scene& scene) {
    MermaidWorkshopLayout l;
    // Fills the inherited fields only, and must run before anything below reads l.slime, the
    // lipsticks or the needle.
    static_cast<UnicornWorkshopLayout&>(l) = buildUnicornWorkshopLayout(scene);
    const WorkshopPose& overview = Mermaidscenecontroller1::values().overview;
    dress(scene, l, kSea, overview.position, overview.rotation.x);
    dressTheShore(scene, l.slime->transform().root());
    replaceUnicorns(l, &makeMermaidTail, scene);
    // Removing one pour item and one box leaves the 7 pour items and 17 items in all that the
    // controller's thresholds count on.
    leaveOut(l, l.facewash3);
    leaveOut(l, l.Unicornbox1);
    // 27 is the heart box's end count in the controller's kPieceRows; a shorter list could not
    // reach it.
    growPieces(scene, l.heartboxdiamonds, 27);
    const LipstickExtras one =
        addLipstickParts(scene, *l.lipstick1, "LIPSTICK1CAP", "lipstickinnerl", {0.0f, -0.034f, 0.0f});
    const LipstickExtras two =
        addLipstickParts(scene, *l.lipstick2, "LIPSTICK2CAP", "lipstickinner2", {0.0f, -0.034f, 0.0f});
    l.LIPSTICK1CAP = one.cap, l.lipstickinnerl = one.inner;
    l.LIPSTICK2CAP = two.cap, l.lipstickinner2 = two.inner;
    refitNeedle(*l.needle, "MERMAIN NEEDLE ANIM", "MERMAIN NEEDLE ANIM0");
    // Replaces the finished material that came with the unicorn layout.
    l.oncomplete = assets::slimeMaterial(assets::kRainbowSlime);
    return l;
}

} // namespace slime
