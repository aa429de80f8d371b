#include "workshop/UnicornWorkshopLayout.h"

#include "activities/MeshDeformer.h"
#include "assets/PrimitiveMeshes.h"
#include "assets/SceneDressing.h"
#include "assets/SlimeDome.h"
#include "assets/SlimeMaterials.h"
#include "assets/workshop/WorkshopMaterials.h"
#include "assets/workshop/WorkshopModels.h"
#include "platform/core/Transform.h"
#include "platform/kits/SplineComponent.h"
#include "platform/kits/TubeGenerator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/TweenAnimation.h"
#include "scenes/PlayTable.h"
#include "workshop/detail/LayoutSteps.h"
#include "workshop/detail/WorkshopPlaces.h"
#include "workshop/props/SplineGenerator.h"
#include "workshop/props/UniCornHandler.h"
#include "workshop/props/unicornmanager.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace slime {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;
using namespace layout_detail;
namespace ws = assets::workshop;

constexpr Color kWallTop{1.0f, 0.86f, 0.93f, 1.0f};
constexpr Color kWallBottom{0.88f, 0.8f, 1.0f, 1.0f};
constexpr Color kSky{0.99f, 0.9f, 0.96f, 1.0f};

void buildRoom(platform::Scene& scene, Transform& root) {
    GameObject* table = ws::instantiate(ws::table(), &root);
    table->setName("table");
    // Drawn out toward the camera, so the start pose sees the table down to the bottom of the frame.
    table->transform().setPosition({-1.4f, 0.0f, 3.7f});
    table->transform().setLocalScale({1.0f, 1.0f, 1.3f});
    auto* top = table->addComponent<platform::BoxCollider>();
    // Thick, so a small piece falling fast cannot pass through it within one physics step.
    top->setCenter({0.0f, -0.25f, 0.0f});
    top->setSize({6.0f, 0.5f, 4.0f});

    GameObject* room = placeAt(scene, "room", &root, {-1.4f, 0.0f, 0.0f});
    static constexpr std::array<table::WallGlow, 4> kGlows{
        {{-2.2f, 2.2f, 1.2f}, {1.8f, 2.5f, 1.5f}, {0.2f, 1.4f, 0.9f}, {-3.6f, 1.1f, 0.8f}}};
    table::addBackdrop(scene, room->transform(),
                       {.top = kWallTop, .bottom = kWallBottom, .z = 6.3f, .width = 16.0f, .glows = kGlows},
                       assets::makeContactShadow());
    // Big gold stars and pink hearts on the wall: the unicorn workshop's own dressing.
    struct WallPiece {
        float x, y, size, turn;
        bool heart;
    };
    static constexpr WallPiece kWall[] = {{-2.2f, 1.85f, 4.6f, 10.0f, false}, {-0.9f, 2.05f, 3.2f, -15.0f, true},
                                          {0.35f, 1.7f, 4.0f, 25.0f, false},  {-3.3f, 1.3f, 3.0f, -20.0f, true},
                                          {1.3f, 1.15f, 3.0f, 5.0f, true},    {-1.5f, 1.2f, 2.4f, 30.0f, false}};
    int number = 1;
    for (const WallPiece& w : kWall) {
        GameObject* piece = table::makeMeshObject(scene, "wall star " + std::to_string(number++), &room->transform(),
                                                  w.heart ? ws::gemMesh(ws::GemCut::Heart) : ws::starMesh(),
                                                  ws::workshopMaterial(w.heart ? ws::mat::kHotPink : ws::mat::kGold));
        piece->transform().setLocalPosition({w.x, w.y, 6.22f});
        // Pieces lie face up; stood up facing the room, turned a little each.
        piece->transform().setLocalRotation(Quaternion::euler(-90.0f, 0.0f, 0.0f) *
                                            Quaternion::euler(0.0f, w.turn, 0.0f));
        piece->transform().setLocalScale(Vector3::one() * w.size);
    }
}

GameObject* buildCamera(platform::Scene& scene) {
    return table::makeMainCamera(scene, kStartCameraPosition, kStartCameraTilt, 60.0f, kSky);
}

void buildSlime(platform::Scene& scene, Transform& root, UnicornWorkshopLayout& layout) {
    GameObject* base = placeAt(scene, "slime place", &root, kSlimeCentre);
    GameObject* slime = table::makeDentableSlime(
        scene, "slime", base->transform(),
        assets::makeSlimeDome({.radius = 0.56f, .height = 0.3f, .resolution = 64, .wobble = 0.04f}),
        assets::slimeMaterial(assets::kWorkshopSlime));
    slime->setTag("slime1");
    slime->addComponent<MeshDeformer>()->setEnabled(false);
    table::addShadow(scene, "slime shadow", base->transform(), assets::makeContactShadow(),
                     ws::workshopMaterial(ws::mat::kShadow), 0.0f, 0.0f, 1.5f);
    layout.slime = slime;
    layout.slimechild = placeAt(scene, "slimechild", &root, kSlimeCentre);
    layout.oncomplete = assets::slimeMaterial(assets::kUnicornSlime);
}

// --- the first half's pour items -------------------------------------------------------------------

/// The place of a pour item: its forward spot minus its target, so the selection's local target lands
/// there.
Transform& pourPlace(platform::Scene& scene, Transform& root, const std::string& item, Vector3 forward,
                     Vector3 target) {
    return placeAt(scene, item + " place", &root, forward - target)->transform();
}

/// A small glossy drop of `material` at `position` under `parent`, hidden: what shows on a brush or
/// wand while it paints.
GameObject* paintDrop(platform::Scene& scene, std::string name, Transform& parent, Vector3 position,
                      std::string_view material, float size) {
    GameObject* drop = table::makeMeshObject(scene, std::move(name), &parent, assets::makeSphere(16, 10),
                                             ws::workshopMaterial(material));
    drop->transform().setLocalPosition(position);
    drop->transform().setLocalScale({size, size * 1.3f, size});
    drop->setActive(false);
    return drop;
}

struct PolishDef {
    const char* item;
    const char* closure;
    const char* tool;
    const char* paint;
    const char* tag;
    int variant; // -1: the mascara
    Vector3 rest;
    Vector3 target;
    float targetScale;
    std::string_view paintMaterial;
};

/// A nail polish or the mascara: the closure is the bottle or tube (tagged; it drops off the brush and
/// flies away), the tool is the cap with its brush or wand, the paint a drop at the brush's tip.
void buildPolish(platform::Scene& scene, Transform& root, const PolishDef& def, GameObject*& item, GameObject*& closure,
                 GameObject*& tool, GameObject*& paint, UnicornWorkshopLayout& layout) {
    const ws::Prefab prefab = def.variant < 0 ? ws::mascara() : ws::nailPolish(def.variant);
    Transform& place = pourPlace(scene, root, def.item, kPourForward, def.target);
    const Item made = makeItem({.name = def.item,
                                .restPosition = def.rest,
                                .itemScale = Vector3::one() * def.targetScale,
                                .modelScale = 1.25f},
                               prefab, place);
    item = made.item;
    tool = partOf(*made.model, "cap");
    tool->setName(def.tool);
    closure = regroupAllBut(scene, *made.model, def.closure, {def.tool});
    addTaggedCollider(*closure, *made.model, made.bounds, def.tag);
    layout.Models.push_back(closure);
    const float tip = def.variant < 0 ? -0.16f : -0.2f;
    paint = paintDrop(scene, def.paint, tool->transform(), {0.0f, tip, 0.0f}, def.paintMaterial, 0.045f);
}

/// The spray bottle: the bottle is its own tool and carries its tag; the mist leaves its nozzle.
void buildSpray(platform::Scene& scene, Transform& root, UnicornWorkshopLayout& layout) {
    const Vector3 target{1.7152f, 1.0f, 0.8003f};
    Transform& place = pourPlace(scene, root, "spraybottle", kPourForward, target);
    const ws::Prefab prefab = ws::sprayBottle();
    // Held with its nozzle to the left and tipped down, toward the slime it is moved to the right of.
    const Item made = makeItem({.name = "spraybottle",
                                .restPosition = {-0.35f, 0.0f, 2.75f},
                                .itemScale = Vector3::one() * 0.84f,
                                .targetEuler = Vector3{41.701f, 267.675f, 358.452f},
                                .forwardLook = Quaternion::euler(-25.0f, 90.0f, 0.0f),
                                .modelScale = 1.3f},
                               prefab, place);
    layout.spraybottle = made.item;
    addTaggedCollider(*made.item, *made.model, made.bounds, "spraybottle");
    layout.Models.push_back(made.item);
    GameObject* mist = scene.createObject("sprayparticles", &made.model->transform());
    mist->transform().setLocalPosition({0.0f, 0.39f, -0.09f});
    mist->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    platform::configureSprayMist(*mist->addComponent<platform::ParticleSystem>());
    mist->setActive(false);
    layout.sprayparticles = mist;
}

/// A squeezable copy of a face wash's body: blend shape 0 pinches its middle in.
platform::MeshPtr squeezableBody(const platform::Mesh& body) {
    auto mesh = std::make_shared<platform::Mesh>(body);
    std::vector<Vector3> delta;
    delta.reserve(mesh->vertices().size());
    for (const Vector3& v : mesh->vertices()) {
        const float along = std::clamp(v.y / 0.31f, 0.0f, 1.0f);
        const float pinch = 0.35f * std::sin(along * 3.14159265f);
        delta.push_back({-v.x * pinch, 0.0f, -v.z * pinch});
    }
    mesh->addBlendShape("squeeze", std::move(delta));
    return mesh;
}

/// The cream in a face wash's neck: blend shape 0 pushes it out of the opening as a drop.
platform::MeshPtr creamDrop() {
    platform::MeshPtr mesh = assets::makeSphere(16, 12);
    std::vector<Vector3> delta;
    delta.reserve(mesh->vertices().size());
    for (const Vector3& v : mesh->vertices()) {
        delta.push_back({v.x * 0.3f, v.y > 0.0f ? v.y * 5.0f : 0.0f, v.z * 0.3f});
    }
    mesh->addBlendShape("squeeze", std::move(delta));
    return mesh;
}

struct FaceWashDef {
    const char* item;
    const char* cap;
    const char* tube;
    const char* inner;
    const char* manager;
    const char* tag;
    int variant;
    Vector3 rest;
    Vector3 targetEuler;
    Vector3 targetScale;
};

struct FaceWashParts {
    GameObject *item, *cap, *tube, *inner, *manager;
};

/// A face wash: the bottle is the tool; its flip cap (tagged, covering the bottle) flies off; the
/// body and the cream in its neck squeeze; its strand maker lays a tube of cream on the slime.
FaceWashParts buildFaceWash(platform::Scene& scene, Transform& root, Transform& strands, const FaceWashDef& def,
                            UnicornWorkshopLayout& layout) {
    const Vector3 target{0.14f, 1.23f, 1.21f};
    // Upside down at its forward spot, the opening just above the table: the pour holds it 0.4 above
    // the slime, which is where its opening then is.
    Transform& place = pourPlace(scene, root, def.item, kPourForward + Vector3{0.0f, 0.55f, 0.0f}, target);
    ws::Prefab prefab = ws::faceWash(def.variant);
    const int bodyIndex = prefab.find("body");
    const platform::MeshPtr bodyMesh = prefab.parts[static_cast<std::size_t>(bodyIndex)].mesh;
    const auto bodyMaterials = prefab.parts[static_cast<std::size_t>(bodyIndex)].materials;
    prefab.parts[static_cast<std::size_t>(bodyIndex)].mesh = nullptr; // drawn skinned below
    const Item made = makeItem({.name = def.item,
                                .restPosition = def.rest,
                                .itemScale = def.targetScale,
                                .targetEuler = def.targetEuler,
                                .forwardLook = Quaternion::euler(0.0f, 0.0f, 180.0f),
                                .modelScale = 1.3f},
                               prefab, place);
    FaceWashParts parts{};
    parts.item = made.item;
    parts.tube = partOf(*made.model, "body");
    parts.tube->setName(def.tube);
    auto* skin = parts.tube->addComponent<platform::SkinnedMeshRenderer>();
    skin->setSharedMesh(squeezableBody(*bodyMesh));
    skin->setSharedMaterials(bodyMaterials);
    parts.cap = partOf(*made.model, "cap");
    parts.cap->setName(def.cap);
    addTaggedCollider(*parts.cap, *made.model, made.bounds, def.tag);
    layout.Models.push_back(parts.cap);

    const platform::MaterialPtr cream =
        table::litMaterial(std::string(def.item) + " cream", bodyMaterials.front()->color(), 0.6f, 40.0f, 0.3f);
    parts.inner = scene.createObject(def.inner, &made.model->transform());
    parts.inner->transform().setLocalPosition({0.0f, 0.3f, 0.0f});
    parts.inner->transform().setLocalScale({0.05f, 0.03f, 0.05f});
    auto* drop = parts.inner->addComponent<platform::SkinnedMeshRenderer>();
    drop->setSharedMesh(creamDrop());
    drop->setSharedMaterial(cream);

    GameObject* strand = scene.createObject(std::string(def.item) + " strand", &strands);
    strand->addComponent<platform::SplineComponent>();
    strand->addComponent<platform::TubeGenerator>()->setDef({.sides = 8, .samplesPerSegment = 2, .sizeScale = 1.2f});
    strand->addComponent<platform::MeshRenderer>()->setSharedMaterial(cream);
    layout.splines.push_back(strand);
    parts.manager = scene.createObject(def.manager, &root);
    auto* maker = parts.manager->addComponent<SplineGenerator>();
    maker->spline = strand;
    maker->tool = made.item;
    maker->setEnabled(false);
    return parts;
}

void buildPourItems(platform::Scene& scene, Transform& root, UnicornWorkshopLayout& l) {
    using ws::mat::kPolishGold;
    const PolishDef polishes[] = {
        {"nailpolish",
         "nailpolishbase",
         "nailpolishcap",
         "paint",
         "nailpolish",
         0,
         {-2.55f, 0.0f, 4.9f},
         {0.02f, 0.5f, 1.44f},
         1.6517f,
         ws::mat::kPolishPink},
        {"nailpolish2",
         "nailpolishbase2",
         "nailpolish2cap",
         "goldenpaint",
         "nailpolish2",
         1,
         {-2.05f, 0.0f, 4.95f},
         {0.02f, 0.5f, 1.44f},
         1.0f,
         kPolishGold},
        {"nailpolish3",
         "nailpolishbase3",
         "nailpolish3cap",
         "pinkpaint",
         "nailpolish3",
         2,
         {-0.25f, 0.0f, 4.9f},
         {-0.028f, 0.7f, 1.11f},
         0.5f,
         ws::mat::kHotPink},
        {"mascara",
         "mascarabox",
         "mascaracap",
         "bluepaint",
         "mascara",
         -1,
         {-0.75f, 0.0f, 4.95f},
         {-0.02f, 0.9f, 1.14f},
         0.7f,
         ws::mat::kPolishBlue},
    };
    GameObject** slots[][4] = {{&l.nailpolish, &l.nailpolishbase, &l.nailpolishcap, &l.paint},
                               {&l.nailpolish2, &l.nailpolishbase2, &l.nailpolish2cap, &l.goldenpaint},
                               {&l.nailpolish3, &l.nailpolishbase3, &l.nailpolish3cap, &l.pinkpaint},
                               {&l.mascara, &l.mascarabox, &l.mascaracap, &l.bluepaint}};
    for (std::size_t i = 0; i < std::size(polishes); ++i) {
        buildPolish(scene, root, polishes[i], *slots[i][0], *slots[i][1], *slots[i][2], *slots[i][3], l);
    }
    buildSpray(scene, root, l);

    GameObject* strands = placeAt(scene, "strands", &root, {});
    const FaceWashDef washes[] = {
        {"facewash",
         "facewashcap",
         "tubeblend",
         "innerblend",
         "scenemanager1",
         "facewash1",
         0,
         {-2.6f, 0.0f, 3.55f},
         {15.298f, 0.0f, 0.0f},
         {1.0f, 1.0f, 1.0f}},
        {"facewash2",
         "facewash2cap",
         "tubeblend2",
         "innerblend2",
         "scenemanager2",
         "facewash2",
         1,
         {-0.2f, 0.0f, 3.55f},
         {344.86f, 171.34f, 2.26f},
         {0.7f, 0.7f, 0.7f}},
        {"facewash3",
         "facewash3cap",
         "tubeblend3",
         "innerblend3",
         "scenemanager3",
         "facewash3",
         2,
         {-2.45f, 0.0f, 2.75f},
         {344.86f, 171.34f, 2.26f},
         {0.94f, 0.87f, 0.87f}},
    };
    FaceWashParts made[3];
    for (std::size_t i = 0; i < std::size(washes); ++i) {
        made[i] = buildFaceWash(scene, root, strands->transform(), washes[i], l);
    }
    l.facewash = made[0].item, l.facewashcap = made[0].cap, l.tubeblend = made[0].tube, l.innerblend = made[0].inner,
    l.scenemanager1 = made[0].manager;
    l.facewash2 = made[1].item, l.facewash2cap = made[1].cap, l.tubeblend2 = made[1].tube,
    l.innerblend2 = made[1].inner, l.scenemanager2 = made[1].manager;
    l.facewash3 = made[2].item, l.facewash3cap = made[2].cap, l.tubeblend3 = made[2].tube,
    l.innerblend3 = made[2].inner, l.scenemanager3 = made[2].manager;
}

// --- dressing ---------------------------------------------------------------------------------------

/// A peeking unicorn under its place: `hidden` is its local position out of view, `facing` its yaw.
GameObject* peekingUnicorn(platform::Scene& scene, Transform& manager, int number, Vector3 place, float placeScale,
                           Vector3 hidden, float facing) {
    GameObject* anchor = placeAt(scene, "unicorn place " + std::to_string(number), &manager, place);
    anchor->transform().setLocalScale(Vector3::one() * placeScale);
    GameObject* unicorn = scene.createObject("peeking unicorn " + std::to_string(number), &anchor->transform());
    unicorn->transform().setLocalPosition(hidden);
    GameObject* model = ws::instantiate(ws::unicorn(), &unicorn->transform());
    model->transform().setLocalEulerAngles({0.0f, facing, 0.0f});
    model->transform().setLocalScale(Vector3::one() * (0.8f / placeScale));
    unicorn->setActive(false);
    return unicorn;
}

void buildUnicorns(platform::Scene& scene, Transform& root, UnicornWorkshopLayout& layout) {
    GameObject* manager = scene.createObject("unicornmanager", &root);
    // Each comes into view on its own side when its named axis reaches the peek value: the first from
    // the right (x 6 of its place), the second dropping onto the back of the table (y 2 of a place twice as big,
    // so its 1.5 back up takes it out of view), the third from the left (x -0.68).
    layout.unicorns = {
        peekingUnicorn(scene, manager->transform(), 1, {0.15f - 6.0f, 0.0f, 5.4f}, 1.0f, {9.21f, 0.0f, 0.0f}, 90.0f),
        peekingUnicorn(scene, manager->transform(), 2, {-1.4f, -4.0f, 5.8f}, 2.0f, {0.0f, 3.5f, 0.0f}, 0.0f),
        peekingUnicorn(scene, manager->transform(), 3, {-3.05f + 0.68f, 0.0f, 5.1f}, 1.0f, {-3.33f, 0.0f, 0.0f},
                       -90.0f)};
    auto* peeks = manager->addComponent<unicornmanager>();
    for (GameObject* u : layout.unicorns) {
        peeks->unicorns.push_back(u);
    }
    layout.unicornmanager = manager;

    // A small unicorn that trots onto the back corner of the table as the scene opens.
    GameObject* corner = placeAt(scene, "unicorn corner", &root, {-2.95f, 0.0f, 5.65f});
    GameObject* spot = scene.createObject("unicorn corner spot", &corner->transform());
    GameObject* trotter = scene.createObject("table unicorn", &corner->transform());
    trotter->transform().setLocalPosition({-1.5f, 0.0f, 0.3f});
    GameObject* model = ws::instantiate(ws::unicorn(), &trotter->transform());
    model->transform().setLocalEulerAngles({0.0f, 130.0f, 0.0f});
    model->transform().setLocalScale(Vector3::one() * 0.55f);
    auto* handler = corner->addComponent<UniCornHandler>();
    handler->unicorn = trotter;
    handler->unicornPositions = {&spot->transform()};
}

/// A tutorial hand pointing down at `at`, bobbing; hidden unless `shown`.
GameObject* tutorialHand(platform::Scene& scene, Transform& root, const char* name, Vector3 at, bool shown) {
    GameObject* hand = placeAt(scene, name, &root, at + Vector3{0.0f, 0.05f, 0.0f});
    GameObject* model = ws::instantiate(ws::hand(), &hand->transform());
    model->transform().setLocalEulerAngles({-20.0f, 0.0f, 0.0f});
    model->transform().setLocalScale(Vector3::one() * 1.3f);
    auto* bob = model->addComponent<platform::TweenAnimation>();
    bob->type = platform::TweenAnimationType::LocalMove;
    bob->endValue = {0.0f, 0.12f, 0.0f};
    bob->relative = true;
    bob->duration = 0.5f;
    bob->ease = platform::Ease::InOutSine;
    bob->realTime = true;
    hand->setActive(shown);
    return hand;
}

void buildHandsAndRewards(platform::Scene& scene, Transform& root, UnicornWorkshopLayout& layout) {
    layout.scene1hand = tutorialHand(scene, root, "scene1hand", {-2.55f, 0.62f, 4.9f}, true);
    layout.slimehand1 = tutorialHand(scene, root, "slimehand1", kSlimeCentre + Vector3{0.1f, 0.32f, -0.1f}, false);
    layout.scene2hand = tutorialHand(scene, root, "scene2hand", {-2.55f, 0.62f, 4.2f}, false);
    layout.crusherhand = tutorialHand(scene, root, "crusherhand", {-1.2f, 1.25f, 3.4f}, false);
    for (int i = 0; i < 3; ++i) {
        GameObject* burst =
            placeAt(scene, "CakeParticles " + std::to_string(i + 1), &root, kSlimeCentre + Vector3{0.0f, 0.5f, -0.1f});
        auto* particles = burst->addComponent<platform::ParticleSystem>();
        if (i == 1) {
            platform::configureConfetti(*particles);
        } else {
            platform::configureRewardSparkles(*particles);
        }
        burst->setActive(false);
        layout.CakeParticles.push_back(particles);
    }
}

} // namespace

UnicornWorkshopLayout buildUnicornWorkshopLayout(platform::Scene& scene) {
    ws::registerWorkshopMaterials();
    UnicornWorkshopLayout layout;
    layout.maincamera = buildCamera(scene);
    table::addTableLights(scene);
    GameObject* root = scene.createObject("workshop");
    buildRoom(scene, root->transform());
    buildSlime(scene, root->transform(), layout);
    buildPourItems(scene, root->transform(), layout);
    buildShelves(scene, root->transform(), layout);
    buildUnicorns(scene, root->transform(), layout);
    buildHandsAndRewards(scene, root->transform(), layout);
    return layout;
}

} // namespace slime
