/*
 * Turns a finished unicorn layout into another workshop's by repainting it, hiding items, adding
 * pieces, swapping props and refitting what the selections move. At its heart refitItem records
 * how an item's children look at the end of the unicorn's selection, moves the item to the end of
 * its own selection and gives the children that look back. fitVariantItems runs it for rows
 * matched by tag, so the controller's fields must be filled by then. The lipsticks, their slices
 * and the knife are all placed from the cutter's numbers and have to stay in step.
 */
#include "workshop/detail/VariantLayoutSteps.h"
#include "workshop/VariantWorkshopFit.h"

#include "assets/PrimitiveMeshes.h"
#include "assets/SceneDressing.h"
#include "assets/workshop/WorkshopMaterials.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/kits/LocalPositionConstraint.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/PlayTable.h"
#include "workshop/WorkshopController.h"
#include "workshop/detail/LayoutSteps.h"
#include "workshop/props/Mermaid_needleController.h"
#include "workshop/props/needlecontroller.h"
#include "workshop/tools/PourTool.h"
#include "workshop/tools/cutter.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace slime::layout_detail {

using platform::GameObject;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;
using workshop_rows::Approach;

namespace {

// The walk starts at the object itself, so an object counts as under itself. leaveOut relies on
// this to drop a tagged collider that sits on the item and not on a child.
bool isUnder(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
        if (&t->gameObject() == &ancestor) {
            return true;
        }
    }
    return false;
}

// Unlike partOf, this treats a missing child as no error: it returns null without a log line, and
// the callers skip the step the child was for.
GameObject* childNamed(GameObject& parent, std::string_view name) {
    for (Transform* child : parent.transform().children()) {
        if (child->gameObject().name() == name) {
            return &child->gameObject();
        }
    }
    return nullptr;
}

// Turns a wanted world scale into a local one, axis by axis: a world scale of 1 under a parent
// scaled by 2 gives 0.5. No axis of the divisor may be zero.
Vector3 divided(Vector3 a, Vector3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

// A snapshot in world space, so that a child can be given the same look again after its parent has
// moved.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

Pose poseOf(const Transform& t) {
    return {t.position(), t.rotation(), t.lossyScale()};
}

/// Puts `item` at a selection's end: local position, world rotation (none keeps `keep`), scale (none
/// keeps `keepScale`).
void bringForward(Transform& t, const Approach& to, Quaternion keep, Vector3 keepScale) {
    t.setLocalScale(to.scale.value_or(keepScale));
    t.setLocalPosition(to.position);
    t.setRotation(to.rotation ? Quaternion::euler(*to.rotation) : keep);
}

/// Refits one item: at its own selection's end its children look as the unicorn's numbers left them
/// (moved by `shift`), and at rest its first child stands where it stood. `atForward` runs while the
/// item is at its own selection's end.
void refitItem(GameObject& item, const Approach& from, const Approach& to, Vector3 shift,
               const std::function<void()>& atForward = {}) {
    Transform& t = item.transform();
    std::vector<Transform*> children(t.children().begin(), t.children().end());
    if (children.empty()) {
        return;
    }
    // The rest pose is read before bringForward first moves the item. The rotation and scale also
    // serve as the fallback for a selection that sets none.
    const Quaternion restRotation = t.rotation();
    const Vector3 restScale = t.localScale();
    const Vector3 restPosition = t.localPosition();
    const Pose firstAtRest = poseOf(*children.front());
    // A collider on the item itself is kept around its model: its corners in the model's space.
    auto* box = item.getComponent<platform::BoxCollider>();
    std::vector<Vector3> corners;
    if (box != nullptr) {
        for (int i = 0; i < 8; ++i) {
            const Vector3 half = box->size() * 0.5f;
            const Vector3 corner{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z};
            // Stored relative to the first child, because that child's place inside the item is
            // about to change and the box has to follow it.
            corners.push_back(children.front()->inverseTransformPoint(t.transformPoint(box->center() + corner)));
        }
    }

    bringForward(t, from, restRotation, restScale);
    std::vector<Pose> looks;
    for (Transform* c : children) {
        Pose p = poseOf(*c);
        // The shift is in world space and is added to every child alike, so the children keep
        // their arrangement among themselves.
        p.position = p.position + shift;
        looks.push_back(p);
    }
    bringForward(t, to, restRotation, restScale);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Transform& c = *children[i];
        c.setPosition(looks[i].position);
        c.setRotation(looks[i].rotation);
        // Setting a local scale needs the item's scale at its new end, so this must follow the
        // second bringForward. A child that looked 1 in size under an item now scaled by 2 gets
        // 0.5.
        c.setLocalScale(divided(looks[i].scale, t.lossyScale()));
    }
    if (box != nullptr) {
        // The box starts as a point on one of the corners, not at the origin, which would
        // otherwise be drawn into the fitted box.
        platform::Bounds fitted{t.inverseTransformPoint(children.front()->transformPoint(corners.front())), {}};
        for (const Vector3& corner : corners) {
            fitted.encapsulate(t.inverseTransformPoint(children.front()->transformPoint(corner)));
        }
        box->setCenter(fitted.center);
        box->setSize(fitted.size());
    }
    // Runs before the item goes back to rest, so world positions set here are those seen at the
    // selection's end and then travel with the item.
    if (atForward) {
        atForward();
    }
    // At rest the item turns so its model stands as before; one that never turns keeps its rotation.
    const Quaternion local = children.front()->localRotation();
    // A child's world rotation is the item's times its local one, so the item needs the wanted
    // rotation times the inverse of the local one. Only the first child is sure to stand as
    // before; the others keep their forward arrangement around it. The item's scale is not put
    // back: it stays at the selection's end, which the children's local scales were divided by.
    t.setRotation(to.rotation ? firstAtRest.rotation * local.inverse() : restRotation);
    t.setLocalPosition(restPosition);
    // Measured after the turn, which swings the child around the item's origin. The item then
    // moves by whatever still separates the child from its old place.
    t.setPosition(t.position() + (firstAtRest.position - children.front()->position()));
}

// Returns the first row with the tag, or null when there is none, in which case fitVariantItems
// leaves that item as it is. The pointer leads into the given rows and lives no longer than they
// do.
template <class Row>
const Row* rowFor(std::span<const Row> rows, std::string_view tag) {
    for (const Row& row : rows) {
        if (row.tag == tag) {
            return &row;
        }
    }
    return nullptr;
}

/// Puts `tool` under a new parent so that its class's rest local position is where it stands now.
void fitToolRest(platform::Scene& scene, GameObject& tool, const PourTool& values) {
    Transform* parent = tool.transform().parent();
    const Vector3 rest = values.values().numbers.rest.localPosition;
    GameObject* holder = scene.createObject(tool.name() + " rest", parent);
    // The holder takes up the difference between where the tool stands and where its class wants
    // to rest: a tool at x 5 with a rest of 2 gets a holder at 3, and 3 + 2 is 5 again. The tool
    // is then attached with its local values kept, so its rotation and scale don't change.
    holder->transform().setLocalPosition(tool.transform().localPosition() - rest);
    tool.transform().setParent(&holder->transform(), false);
    tool.transform().setLocalPosition(rest);
}

platform::AnimationClip glide(std::string name, Vector3 from, Vector3 to) {
    platform::AnimationClip clip(name);
    clip.positionKey("", 0.0f, from).positionKey("", 1.0f, to, platform::KeyBlend(platform::Ease::InOutSine));
    return clip;
}

} // namespace

void dress(platform::Scene& scene, UnicornWorkshopLayout& layout, const WorkshopTheme& theme, Vector3 cameraPosition,
           float tilt) {
    Transform& root = layout.slime->transform().root();
    // The old room is found and hidden before the new one is added under the same name, so the
    // lookup can't meet the new one.
    if (GameObject* room = childNamed(root.gameObject(), "room")) {
        room->setActive(false);
    }
    GameObject* room = placeAt(scene, "room", &root, {-1.4f, 0.0f, 0.0f});
    static constexpr std::array<table::WallGlow, 5> kGlows{
        {{-2.6f, 2.4f, 1.3f}, {1.9f, 2.7f, 1.6f}, {0.1f, 1.5f, 0.9f}, {-3.8f, 1.2f, 0.8f}, {3.6f, 1.0f, 0.9f}}};
    table::addBackdrop(scene, room->transform(),
                       {.top = theme.wallTop, .bottom = theme.wallBottom, .z = 6.3f, .width = 18.0f, .glows = kGlows},
                       assets::makeContactShadow());
    if (GameObject* tableTop = childNamed(root.gameObject(), "table")) {
        const platform::MaterialPtr cloth = table::litMaterial("workshop cloth", theme.cloth, 0.1f, 8.0f);
        const platform::MaterialPtr trim = table::litMaterial("workshop trim", theme.trim, 0.3f, 16.0f);
        int part = 0;
        for (platform::MeshRenderer* r : tableTop->getComponentsInChildren<platform::MeshRenderer>(true)) {
            // The first renderer found gets the cloth and the others the trim, so the order of the
            // table's parts decides which one looks like cloth. Inactive parts are painted too.
            r->setSharedMaterial(part++ == 0 ? cloth : trim);
        }
    }
    if (auto* camera = layout.maincamera->getComponent<platform::Camera>()) {
        camera->setBackgroundColor(theme.sky);
    }
    layout.maincamera->transform().setLocalPosition(cameraPosition);
    layout.maincamera->transform().setLocalEulerAngles({tilt, 0.0f, 0.0f});
}

void leaveOut(UnicornWorkshopLayout& layout, GameObject* item) {
    // The item is hidden and not destroyed, so pointers to it elsewhere in the layout stay valid.
    item->setActive(false);
    std::erase_if(layout.Models, [item](GameObject* tagged) { return isUnder(*tagged, *item); });
}

void growPieces(platform::Scene& scene, std::vector<GameObject*>& pieces, std::size_t atLeast) {
    const std::size_t had = pieces.size();
    // The count at the start is kept in had, so copies are made of the original pieces and not of
    // other copies. An empty list stays empty, which also keeps the remainder below from dividing
    // by zero.
    for (std::size_t i = had; i < atLeast && had > 0; ++i) {
        // Goes backwards through the originals and starts over at the last: with 3 pieces and
        // atLeast 8, new pieces 3 to 7 copy 2, 1, 0, 2, 1.
        GameObject& like = *pieces[had - 1 - (i - had) % had];
        auto* filter = like.getComponent<platform::MeshFilter>();
        auto* renderer = like.getComponent<platform::MeshRenderer>();
        if (filter == nullptr || renderer == nullptr) {
            platform::Log::error("growPieces: " + like.name() + " has no mesh to copy");
            // Gives up on the remaining pieces; those already added stay in the list, which may
            // then be shorter than atLeast.
            return;
        }
        // The copy shares the original's parent, which is what lets the local rotation, scale and
        // position below be taken over directly.
        GameObject* piece =
            table::makeMeshObject(scene, like.name() + " more " + std::to_string(i - had + 1),
                                  like.transform().parent(), filter->sharedMesh(), renderer->sharedMaterial());
        Transform& t = piece->transform();
        t.setLocalRotation(like.transform().localRotation());
        t.setLocalScale(like.transform().localScale());
        // A second layer over the first, a little aside, so each new piece shows.
        const float lift = 0.6f * static_cast<float>(1 + (i - had) / had);
        const Vector3 size = filter->sharedMesh()->bounds().size();
        // The offset is measured on the mesh, scaled and then turned like the piece, so it points
        // along the piece's own axes. The whole division in lift raises each full round: with 3
        // originals the first three copies sit 0.6 of a height up and the next three 1.2.
        t.setLocalPosition(
            like.transform().localPosition() +
            like.transform().localRotation() *
                Vector3::scale({size.x * 0.3f, size.y * lift, size.z * 0.3f}, like.transform().localScale()));
        piece->setTag(like.tag());
        auto* box = piece->addComponent<platform::BoxCollider>();
        if (auto* likeBox = like.getComponent<platform::BoxCollider>()) {
            box->setCenter(likeBox->center());
            box->setSize(likeBox->size());
        }
        // Collider off and body kinematic, the same state makePieces leaves its pieces in, so old
        // and new ones can be handled alike.
        box->setEnabled(false);
        const auto* body = like.getComponent<platform::Rigidbody>();
        piece->addComponent<platform::Rigidbody>(platform::RigidbodyDef{
            .mass = body != nullptr ? body->mass() : 0.1f, .useGravity = false, .isKinematic = true});
        pieces.push_back(piece);
    }
}

void replaceUnicorns(UnicornWorkshopLayout& layout, GameObject* (*makeProp)(platform::Scene&, Transform&),
                     platform::Scene& scene) {
    // The holders themselves stay and only what they hold is exchanged, so layout.unicorns remains
    // valid. The table's unicorn is not in that list and is looked up by name.
    std::vector<GameObject*> holders(layout.unicorns.begin(), layout.unicorns.end());
    Transform& root = layout.slime->transform().root();
    if (GameObject* corner = childNamed(root.gameObject(), "unicorn corner")) {
        if (GameObject* trotter = childNamed(*corner, "table unicorn")) {
            holders.push_back(trotter);
        }
    }
    for (GameObject* holder : holders) {
        // Copied first, because each prop becomes a child of the same holder and would otherwise
        // be walked as a model to replace.
        std::vector<Transform*> models(holder->transform().children().begin(), holder->transform().children().end());
        for (Transform* model : models) {
            GameObject* prop = makeProp(scene, *holder->transform().parent());
            // Attached with local values kept: position and scale are then taken from the old
            // model, while the rotation stays the one makeProp gave.
            prop->transform().setParent(&holder->transform(), false);
            prop->transform().setLocalPosition(model->localPosition());
            prop->transform().setLocalScale(model->localScale());
            model->gameObject().setActive(false);
        }
    }
}

// The lipstick must already have its model as first child. Both parts hang below that model, so
// posing the model carries them along.
LipstickExtras addLipstickParts(platform::Scene& scene, GameObject& lipstick, std::string_view capName,
                                std::string_view innerName, Vector3 innerTarget) {
    LipstickExtras parts;
    Transform& model = *lipstick.transform().children().front();
    // The cap: a short gold cylinder over the tip, flown off when the lipstick is chosen.
    parts.cap = table::makeMeshObject(scene, std::string(capName), &model, assets::makeCylinder(24),
                                      assets::workshop::workshopMaterial(assets::workshop::mat::kGold));
    parts.cap->transform().setLocalPosition({0.0f, 0.29f, 0.0f});
    parts.cap->transform().setLocalScale({0.075f, 0.05f, 0.075f});
    // The inner stick: a holder placed so the stick's tween ends with it just inside the case.
    GameObject* holder = scene.createObject(std::string(innerName) + " holder", &model);
    // Holder plus innerTarget always comes to 0.2 up the model, whatever the target is. The stick
    // starts 0.03 below its target, at 0.17, and so rises by 0.03 when it is moved to innerTarget.
    holder->transform().setLocalPosition(Vector3{0.0f, 0.2f, 0.0f} - innerTarget);
    parts.inner = table::makeMeshObject(scene, std::string(innerName), &holder->transform(), assets::makeCylinder(20),
                                        assets::workshop::workshopMaterial(assets::workshop::mat::kLipstickRed));
    parts.inner->transform().setLocalPosition(innerTarget + Vector3{0.0f, -0.03f, 0.0f});
    parts.inner->transform().setLocalScale({0.05f, 0.04f, 0.05f});
    return parts;
}

// The two states are mirror images between the rest place and a point 3 units along x from it. The
// rest place is still read from needlecontroller, although that component is removed here. Without
// an Animator no states are added.
void refitNeedle(GameObject& needle, std::string_view comeIn, std::string_view goBack) {
    const Vector3 rest = needlecontroller::kRestPlace;
    const Vector3 away = rest + Vector3{3.0f, 0.0f, 0.0f};
    if (auto* old = needle.getComponent<needlecontroller>()) {
        platform::destroy(old);
    }
    auto* follow = needle.addComponent<Mermaid_needleController>();
    follow->needle = &needle;
    // Starts switched off, so the needle doesn't follow anything until the component is enabled.
    follow->setEnabled(false);
    if (GameObject* model = childNamed(needle, "needle model")) {
        // The model is moved back by the hover offset, which brings it to the point the needle
        // object hovers from, and its down axis is turned along that same line. kHover must not be
        // zero, or there would be no direction to turn to.
        const Vector3 toTip = Vector3{} - Mermaid_needleController::kHover;
        model->transform().setLocalPosition(toTip);
        model->transform().setLocalRotation(Quaternion::fromToRotation(Vector3::down(), toTip.normalized()));
    }
    if (auto* animator = needle.getComponent<platform::Animator>()) {
        animator->addState(std::string(comeIn), glide(std::string(comeIn), away, rest));
        animator->addState(std::string(goBack), glide(std::string(goBack), rest, away));
    }
}

} // namespace slime::layout_detail

namespace slime {

using namespace layout_detail;

void fitVariantItems(WorkshopController& c, const WorkshopVariant& unicorn, const cutter& knife) {
    const WorkshopVariant& own = c.variant();
    platform::Scene& scene = *c.gameObject().scene();
    for (const auto& row : own.pourRows) {
        const auto* was = rowFor(unicorn.pourRows, row.tag);
        // Needs both the object and a unicorn row with the same tag, since the refit compares two
        // selection ends; otherwise the item stays as laid out.
        if (GameObject* item = (c.*row.item).get(); item != nullptr && was != nullptr) {
            refitItem(*item, was->approach, row.approach, {});
        }
    }
    for (const auto& row : own.boxRows) {
        const auto* was = rowFor(unicorn.boxRows, row.tag);
        if (GameObject* item = (c.*row.item).get(); item != nullptr && was != nullptr) {
            refitItem(*item, was->approach, row.approach, {});
        }
    }
    const CutterValues& cuts = knife.values();
    const CutterValues unicornCuts{};
    const std::array<Vector3, 2> resets{cuts.knifeReset1, cuts.knifeReset2};
    // The midpoint stands for the single place the unicorn's knife used. With resets at x 1 and 3
    // it is 2, so the lipsticks are shifted by -1 and +1.
    const Vector3 middle = (resets[0] + resets[1]) * 0.5f;
    const std::array<std::array<Vector3, 2>, 2> after{
        {{cuts.lipstick1AfterFirst, cuts.lipstick1AfterSecond}, {cuts.lipstick2AfterFirst, cuts.lipstick2AfterSecond}}};
    const std::array<std::string_view, 2> sliceTags{cutter::kLipstick1SliceTag, cutter::kLipstick2SliceTag};
    // Stops at two because the resets, the places after each cut and the slice tags exist for two
    // lipsticks only.
    for (std::size_t i = 0; i < own.lipstickRows.size() && i < 2; ++i) {
        const auto& row = own.lipstickRows[i];
        const auto* was = rowFor(unicorn.lipstickRows, row.tag);
        GameObject* item = (c.*row.item).get();
        if (item == nullptr || was == nullptr) {
            continue;
        }
        // The knife waits over each lipstick at its own place, so the lipstick comes under it there; the
        // two places sit either side of the unicorn's.
        const Vector3 shift = resets[i] - middle;
        Transform* shelf = item->transform().parent();
        refitItem(*item, was->approach, row.approach, shift, [&] {
            // Each slice lies where the knife meets it after the cuts before it moved the lipstick on.
            std::vector<GameObject*> slices;
            // Slices are taken in the order the search finds them, which has to be the cutting
            // order, with one tagged collider to each.
            for (platform::Collider* col : item->getComponentsInChildren<platform::Collider>(true)) {
                if (col->gameObject().tag() == sliceTags[i]) {
                    slices.push_back(&col->gameObject());
                }
            }
            // With fewer than three slices, or no parent to measure the steps in, the slices stay
            // where the refit put them.
            if (slices.size() < 3 || shelf == nullptr) {
                return;
            }
            const Vector3 first = slices[0]->transform().position();
            const Vector3 step1 = shelf->transformDirection(after[i][0] - row.approach.position);
            const Vector3 step2 = shelf->transformDirection(after[i][1] - after[i][0]);
            // Each later slice is set back by the way the lipstick will have moved by its cut. If
            // the lipstick goes from x 0 to 0.2 and then 0.5 on an unturned shelf, the slices lie
            // 0.2 and 0.5 behind the first, and each arrives where the first one was cut.
            slices[1]->transform().setPosition(first - step1);
            slices[2]->transform().setPosition(first - step1 - step2);
        });
    }
    if (GameObject* k = c.knife.get()) {
        if (Transform* place = k->transform().parent()) {
            // Moves the knife's parent so that the midpoint lands where the unicorn's first reset
            // was. With an unturned, unscaled parent, a unicorn reset at 5 and a midpoint of 2
            // move it by 3, so a reset of 3 lands at 6: the same +1 its lipstick was shifted by.
            place->setPosition(place->position() + (unicornCuts.knifeReset1 - middle));
        }
        if (auto* animator = k->getComponent<platform::Animator>()) {
            for (std::size_t i = 0; i < own.lipstickRows.size() && i < 2; ++i) {
                const std::string state(own.lipstickRows[i].knifeState);
                // A state that exists is left alone, so two rows naming the same state keep the
                // first one's glide.
                if (!animator->hasState(state)) {
                    animator->addState(state, glide(state, resets[i] + Vector3{2.6f, 0.0f, 0.0f}, resets[i]));
                }
            }
        }
        if (auto* range = k->getComponent<platform::LocalPositionConstraint>()) {
            // The range spans both resets on each axis, whichever is the larger. Only the lower y
            // limit goes further, leaving room to press down: resets at y 0.4 and 0.6 allow -0.15
            // to 0.6.
            const auto [lowX, highX] = std::minmax(resets[0].x, resets[1].x);
            const auto [lowY, highY] = std::minmax(resets[0].y, resets[1].y);
            const auto [lowZ, highZ] = std::minmax(resets[0].z, resets[1].z);
            range->x = {.enabled = true, .min = lowX, .max = highX};
            range->y = {.enabled = true, .min = lowY - 0.55f, .max = highY};
            range->z = {.enabled = true, .min = lowZ, .max = highZ};
        }
    }
    // Each tool held in its bottle comes back to its own class's rest there. A bottle that is its own
    // tool (the spray and the face washes) rests near the work spot after a pour, as in every workshop.
    for (const auto& row : own.pourRows) {
        GameObject* item = (c.*row.item).get();
        if (item == nullptr) {
            continue;
        }
        // Comes after the refits, so each holder is built around the place they left the tool in.
        // Inactive tools are included.
        for (PourTool* tool : item->getComponentsInChildren<PourTool>(true)) {
            if (&tool->gameObject() != item) {
                fitToolRest(scene, tool->gameObject(), *tool);
            }
        }
    }
}

} // namespace slime
