// The second half of the unicorn workshop's layout: the two shelves with their eleven box items, the
// lipsticks with their slices and the dish they fall into, the crushing needle and the knife.

#include "assets/PrimitiveMeshes.h"
#include "assets/SlimeMeshes.h"
#include "assets/workshop/WorkshopMaterials.h"
#include "assets/workshop/WorkshopModels.h"
#include "platform/core/Transform.h"
#include "platform/kits/DragComponent.h"
#include "platform/kits/LocalPositionConstraint.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "scenes/PlayTable.h"
#include "workshop/UnicornWorkshopLayout.h"
#include "workshop/detail/LayoutSteps.h"
#include "workshop/detail/WorkshopPlaces.h"
#include "workshop/props/ClosedBoxContents.h"
#include "workshop/props/needlecontroller.h"

#include <string>

namespace slime::layout_detail {

namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;
namespace ws = assets::workshop;

/// A box's model at its forward rotation: its open top turned to the camera of the work pose, its
/// front down, so the pieces face the player and fall toward the slime below.
const Quaternion kBoxForwardLook = Quaternion::euler(-72.0f, 0.0f, 0.0f);
/// How heavy a piece is: the row's impulse then pops it gently out of its box.
constexpr float kPieceMass = 5.0f;
/// The size of a box's model in the world.
constexpr float kBoxModelScale = 0.8f;

/// One half-turned shelf: its place, the shelf object and the board it shows.
struct Shelf {
    GameObject* shelf;
    Vector3 inPlace;
};

Shelf makeShelf(platform::Scene& scene, Transform& root, const char* name, int side, Vector3 inPlace, float boardX) {
    const Quaternion half = Quaternion::euler(0.0f, 180.0f, 0.0f);
    GameObject* place = placeAt(scene, std::string(name) + " place", &root, kShelfOrigin - half * inPlace, half);
    GameObject* shelf = scene.createObject(name, &place->transform());
    shelf->transform().setLocalPosition(inPlace);
    GameObject* board = ws::instantiate(ws::shelf(side), &shelf->transform());
    board->setName(std::string(name) + " board");
    board->transform().setPosition({boardX, 0.0f, kBoardMiddleZ});
    board->transform().setRotation(Quaternion::euler(0.0f, side == 0 ? -90.0f : 90.0f, 0.0f));
    board->transform().setLocalScale({1.7f, 1.0f, 1.5f});
    return {shelf, inPlace};
}

/// Slides a built shelf out of view to its own side and hides it.
void slideOut(const Shelf& shelf, float towardLocalX) {
    shelf.shelf->transform().setLocalPosition(shelf.inPlace + Vector3{towardLocalX, 0.0f, 0.0f});
    shelf.shelf->setActive(false);
}

struct BoxDef {
    const char* item;
    const char* sentAway; ///< nullptr: the item itself is sent away
    const char* lid;
    const char* tag;
    const char* pieceWord;
    const char* pieceTag;
    Vector3 rest;
    Vector3 targetEuler;
    float targetScale; ///< 1 where the selection leaves the scale alone
};

struct BoxParts {
    GameObject *item, *sentAway, *lid;
    std::vector<GameObject*> pieces;
};

/// A box item on `shelf`: the sent-away group holds the body and the pieces, the lid carries the tag
/// (the controller hides it 5 s after the tap), or the item does when its lid stays on.
BoxParts buildBox(platform::Scene& scene, Transform& shelf, const BoxDef& def, const ws::Prefab& prefab, bool lidStays,
                  bool piecesStay, UnicornWorkshopLayout& layout) {
    const Item made = makeItem({.name = def.item,
                                .restPosition = def.rest,
                                .itemScale = Vector3::one() * def.targetScale,
                                .targetEuler = def.targetEuler,
                                .forwardLook = kBoxForwardLook,
                                .modelScale = kBoxModelScale},
                               prefab, shelf);
    BoxParts parts{};
    parts.item = made.item;
    GameObject* lid = partOf(*made.model, "lid");
    if (lidStays) {
        // Hinged at the back left corner: the lid's place (its local targets are about 0) sits there
        // and the selection swings the lid about it.
        const Vector3 hingeAt = lid->transform().localPosition() + Vector3{-0.37f, 0.0f, 0.26f};
        GameObject* hinge = scene.createObject(std::string(def.lid) + " hinge", &made.model->transform());
        hinge->transform().setLocalPosition(hingeAt);
        parts.lid = scene.createObject(def.lid, &hinge->transform());
        lid->transform().setParent(&parts.lid->transform(), true);
    } else {
        lid->setName(def.lid);
        parts.lid = lid;
    }
    parts.sentAway = def.sentAway != nullptr ? regroupAllBut(scene, *made.model, def.sentAway, {def.lid}) : made.item;
    GameObject* tagged = lidStays ? made.item : parts.lid;
    addTaggedCollider(*tagged, *made.model, made.bounds, def.tag);
    layout.Models.push_back(tagged);
    // The pieces left at the end fly off with the box, except where they are to fall out of it by
    // themselves (the square box's last ten): those wait in the item, which stays where the box was.
    GameObject& from = def.sentAway != nullptr ? *parts.sentAway : *made.model;
    GameObject& holder = piecesStay ? *made.item : from;
    parts.pieces = makePieces(from, holder, def.pieceWord, def.pieceTag, kPieceMass);
    auto* contents = made.item->addComponent<ClosedBoxContents>();
    contents->lid = parts.lid;
    contents->pieceTag = def.pieceTag;
    return parts;
}

/// A lipstick lying along the world x at its forward pose, its tip toward the knife. Its three slices
/// sit at the tip, spaced by the two steps the cutter moves the lipstick on, so each cut finds the next
/// slice under the knife.
struct LipstickParts {
    GameObject *item, *back;
    std::vector<GameObject*> slices;
};

constexpr float kLipstickScale = 1.6f;
/// The slices' middles along the lipstick (model space), the outermost first: the cutter's steps
/// (0.044 and 0.054 of shelf space) divided by the model's scale.
constexpr float kSliceMiddles[] = {0.2740f, 0.2465f, 0.2125f};

LipstickParts buildLipstick(platform::Scene& scene, Transform& shelf, const char* name, const char* back,
                            const char* tag, const char* sliceTag, int variant, Vector3 rest,
                            UnicornWorkshopLayout& layout) {
    ws::Prefab prefab = ws::lipstick(variant);
    prefab.parts[static_cast<std::size_t>(prefab.find("cap"))].mesh = nullptr; // open, for cutting
    auto& bullet = prefab.parts[static_cast<std::size_t>(prefab.find("bullet"))];
    bullet.scale = {1.0f, 0.3f, 1.0f};
    const platform::MaterialPtr colour = bullet.materials.front();
    const Item made = makeItem({.name = name,
                                .restPosition = rest,
                                .itemScale = Vector3::one() * 0.5f,
                                .targetEuler = Vector3{11.034f, 267.167f, 359.457f},
                                .forwardLook = Quaternion::fromToRotation(Vector3::up(), Vector3::right()),
                                .modelScale = kLipstickScale},
                               prefab, shelf);
    LipstickParts parts{};
    parts.item = made.item;
    parts.back = regroupAllBut(scene, *made.model, back, {});
    addTaggedCollider(*parts.back, *made.model, made.bounds, tag);
    layout.Models.push_back(parts.back);
    int number = 1;
    for (float middle : kSliceMiddles) {
        GameObject* slice = table::makeMeshObject(scene, std::string(name) + " slice " + std::to_string(number++),
                                                  &made.model->transform(), assets::makeCylinder(20), colour);
        slice->transform().setLocalPosition({0.0f, middle, 0.0f});
        slice->transform().setLocalScale({0.064f, 0.012f, 0.064f});
        slice->setTag(sliceTag);
        slice->addComponent<platform::BoxCollider>()->setSize({1.0f, 2.0f, 1.0f});
        slice->addComponent<platform::Rigidbody>(
            platform::RigidbodyDef{.mass = 0.5f, .useGravity = false, .isKinematic = true});
        parts.slices.push_back(slice);
    }
    return parts;
}

/// Plain local-position keys from `from` to `to` over a second.
platform::AnimationClip glide(std::string name, Vector3 from, Vector3 to) {
    platform::AnimationClip clip(std::move(name));
    clip.positionKey("", 0.0f, from).positionKey("", 1.0f, to, platform::KeyBlend(platform::Ease::InOutSine));
    return clip;
}

/// The needle: it rests just right of the box in use, comes in from the right ("needleanim") and goes
/// back there ("needleanim0"); its tip, turned down toward the finger, sits where the finger points.
GameObject* buildNeedle(platform::Scene& scene, Transform& root) {
    const Vector3 rest = needlecontroller::kRestPlace;
    const Vector3 away = rest + Vector3{3.0f, 0.0f, 0.0f};
    GameObject* place = placeAt(scene, "needle place", &root, Vector3{-0.92f, 0.86f, 2.95f} - rest);
    GameObject* needle = scene.createObject("needle", &place->transform());
    needle->transform().setLocalPosition(away);
    GameObject* model = ws::instantiate(ws::needle(), &needle->transform());
    model->setName("needle model");
    const Vector3 toTip = (Vector3{} - needlecontroller::kHover);
    model->transform().setLocalPosition(toTip);
    model->transform().setLocalRotation(Quaternion::fromToRotation(Vector3::down(), toTip.normalized()));
    auto* animator = needle->addComponent<platform::Animator>();
    animator->addState("needleanim", glide("needleanim", away, rest));
    animator->addState("needleanim0", glide("needleanim0", rest, away));
    auto* follow = needle->addComponent<needlecontroller>();
    follow->needle = needle;
    follow->setEnabled(false);
    return needle;
}

/// Where the knife waits over the lipstick between cuts (local to its place).
constexpr Vector3 kKnifeReady{0.336999f, 1.365f, 0.107f};

/// The knife: over the outermost slice of the lipstick in use, held there by its constraint to a
/// straight cut down; it comes in from the right ("knifeAnimationOriginal") and goes back
/// ("knifeAnimation 0"), and waits out of view until the first lipstick ("knifeidle").
GameObject* buildKnife(platform::Scene& scene, Transform& root, Vector3 cutAt) {
    const Vector3 away = kKnifeReady + Vector3{2.6f, 0.0f, 0.0f};
    GameObject* place = placeAt(scene, "knife place", &root, cutAt + Vector3{0.0f, 0.3f, 0.0f} - kKnifeReady);
    GameObject* knife = scene.createObject("knife", &place->transform());
    knife->transform().setLocalPosition(away);
    GameObject* model = ws::instantiate(ws::knife(), &knife->transform());
    model->setName("knife model");
    // Its blade crosses the lipstick at a slant, so the camera sees its side; the edge is the origin.
    model->transform().setLocalEulerAngles({0.0f, -70.0f, 0.0f});
    model->transform().setLocalPosition({-0.04f, 0.0f, -0.12f});
    auto* edge = knife->addComponent<platform::BoxCollider>();
    edge->setIsTrigger(true);
    edge->setCenter({0.03f, 0.04f, 0.0f});
    edge->setSize({0.14f, 0.08f, 0.3f});
    // The drag goes first, so while the animator plays it overrides what the drag did.
    knife->addComponent<platform::DragComponent>();
    auto* animator = knife->addComponent<platform::Animator>();
    animator->addState("knifeAnimationOriginal", glide("knifeAnimationOriginal", away, kKnifeReady));
    animator->addState("knifeAnimation 0", glide("knifeAnimation 0", kKnifeReady, away));
    platform::AnimationClip idle("knifeidle");
    idle.positionKey("", 0.0f, away);
    animator->addState("knifeidle", std::move(idle));
    animator->defaultState = "knifeidle";
    auto* range = knife->addComponent<platform::LocalPositionConstraint>();
    range->x = {.enabled = true, .min = kKnifeReady.x, .max = kKnifeReady.x};
    range->y = {.enabled = true, .min = kKnifeReady.y - 0.55f, .max = kKnifeReady.y};
    range->z = {.enabled = true, .min = kKnifeReady.z, .max = kKnifeReady.z};
    range->setEnabled(false);
    return knife;
}

GameObject* buildBowl(platform::Scene& scene, Transform& root, Vector3 at) {
    GameObject* bowl = table::makeMeshObject(
        scene, "bowl", &root, assets::makeSlimeTub({.radius = 0.2f, .height = 0.07f, .wall = 0.02f, .segments = 32}),
        ws::workshopMaterial(ws::mat::kPink));
    bowl->transform().setPosition(at);
    auto* bottom = bowl->addComponent<platform::BoxCollider>();
    bottom->setCenter({0.0f, 0.01f, 0.0f});
    bottom->setSize({0.36f, 0.02f, 0.36f});
    return bowl;
}

} // namespace

void buildShelves(platform::Scene& scene, Transform& root, UnicornWorkshopLayout& l) {
    const Shelf left = makeShelf(scene, root, "leftside", 0, {2.37f, -0.331f, -1.71f}, kLeftBoardX);
    const Shelf right = makeShelf(scene, root, "rightside", 1, {3.04f, -0.3318f, -1.75f}, kRightBoardX);
    Transform& onLeft = left.shelf->transform();
    Transform& onRight = right.shelf->transform();
    const float top = ws::kShelfTop;

    const LipstickParts lip1 =
        buildLipstick(scene, onLeft, "lipstick1", "lipstickback", "Lipstick1", "lip", 0, {kLeftBoardX, top, 3.45f}, l);
    const LipstickParts lip2 = buildLipstick(scene, onLeft, "lipstick2", "lipstickback2", "lipstick 2", "lip2", 1,
                                             {kLeftBoardX, top, 3.8f}, l);
    l.lipstick1 = lip1.item, l.lipstickback = lip1.back, l.lipstick1slices = lip1.slices;
    l.lipstick2 = lip2.item, l.lipstickback2 = lip2.back, l.lipstick2slices = lip2.slices;

    const BoxDef boxes[] = {
        {"heartbox1",
         "heart",
         "heartcap",
         "heartbox",
         "gem",
         "diamond",
         {kLeftBoardX, top, 4.3f},
         {74.691f, 183.851f, 0.0f},
         1.0f},
        {"starbox1",
         "star",
         "starcap",
         "starbox",
         "gem",
         "diamond1",
         {kLeftBoardX, top, 4.85f},
         {62.0f, 183.8f, 0.0f},
         0.98529f},
        {"Unicornbox1",
         "unicorn",
         "unicorncap",
         "unicorn",
         "star",
         "unicornboxstar",
         {kLeftBoardX, top, 5.4f},
         {298.33f, 355.99f, 3.53f},
         1.142f},
        {"makeupkit11",
         nullptr,
         "makeupkitcap",
         "makeupkit1",
         "cube",
         "makeupcube1",
         {kRightBoardX, top, 3.3f},
         {1.262f, 89.52f, 298.5f},
         1.37f},
        {"makeupkit22",
         nullptr,
         "makeupkit2cap",
         "makeupkit2",
         "cube",
         "makeupkit2cube",
         {kRightBoardX, top, 3.9f},
         {63.486f, 178.129f, 0.0f},
         1.0f},
        {"makeupkit33",
         nullptr,
         "makeupkit3cap",
         "makeupkit3",
         "cube",
         "makeupcube3",
         {kRightBoardX, top, 4.42f},
         {68.35f, 178.88f, 359.46f},
         1.0f},
        {"foundation11",
         nullptr,
         "foundationcap",
         "foundation1",
         "cube",
         "foundationcube1",
         {kRightBoardX, top, 4.84f},
         {50.17f, 182.38f, 0.0f},
         1.0f},
        {"foundation22",
         nullptr,
         "foundation2cap",
         "foundation2",
         "cube",
         "foundationcube2",
         {kRightBoardX, top, 5.21f},
         {51.323f, 177.079f, 0.0f},
         1.0f},
        {"squarefoundation1",
         "squarebox",
         "squareboxcap",
         "sqaurebox",
         "cube",
         "squareboxcube",
         {kRightBoardX, top, 5.58f},
         {60.73f, 179.02f, 359.15f},
         0.8398f},
    };
    const ws::Prefab prefabs[] = {ws::heartBox(24),      ws::starBox(30),       ws::unicornBox(12),
                                  ws::makeupKit(0, 80),  ws::makeupKit(1, 80),  ws::makeupKit(2, 75),
                                  ws::foundation(0, 30), ws::foundation(1, 30), ws::squareBox(36)};
    BoxParts made[std::size(boxes)];
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        Transform& shelf = i < 3 ? onLeft : onRight;
        made[i] = buildBox(scene, shelf, boxes[i], prefabs[i], i == 3, i == 8, l);
    }
    l.heartbox1 = made[0].item, l.heart = made[0].sentAway, l.heartcap = made[0].lid,
    l.heartboxdiamonds = made[0].pieces;
    l.starbox1 = made[1].item, l.star = made[1].sentAway, l.starcap = made[1].lid, l.starboxdiamonds = made[1].pieces;
    l.Unicornbox1 = made[2].item, l.unicorn = made[2].sentAway, l.unicorncap = made[2].lid,
    l.unicornstars = made[2].pieces;
    l.makeupkit11 = made[3].item, l.makeupkitcap = made[3].lid, l.makeupkit1cubes = made[3].pieces;
    l.makeupkit22 = made[4].item, l.makeupkit2cap = made[4].lid, l.makeupkit2cubes = made[4].pieces;
    l.makeupkit33 = made[5].item, l.makeupkit3cap = made[5].lid, l.makeupcube3 = made[5].pieces;
    l.foundation11 = made[6].item, l.foundationcap = made[6].lid, l.foundation1cubes = made[6].pieces;
    l.foundation22 = made[7].item, l.foundation2cap = made[7].lid, l.foundation2cubes = made[7].pieces;
    l.squarefoundation1 = made[8].item, l.squarebox = made[8].sentAway, l.squareboxcap = made[8].lid,
    l.squareboxcubes = made[8].pieces;

    // The cut point: the outermost slice of a lipstick at its forward pose, where the knife waits.
    const Vector3 lipstickForward =
        kShelfOrigin + Quaternion::euler(0.0f, 180.0f, 0.0f) * Vector3{0.688f, 1.7f, -4.73f};
    const Vector3 cutAt = lipstickForward + Vector3{kSliceMiddles[0] * kLipstickScale, 0.0f, 0.0f};
    l.knife = buildKnife(scene, root, cutAt);
    l.bowl = buildBowl(scene, root, {cutAt.x, 0.0f, cutAt.z + 0.05f});
    l.needle = buildNeedle(scene, root);

    l.leftside = left.shelf;
    l.rightside = right.shelf;
    slideOut(left, kShelfSlide);
    slideOut(right, -kShelfSlide);
}

} // namespace slime::layout_detail
