/*
 * Hides a shut box's pieces by switching off their renderers, and shows them again for good at the
 * first sign of opening. `start` records the lid's pose and the pieces' holders, `lateUpdate`
 * compares them with the present through `stillShut`, and `reveal` undoes the hiding and disables
 * the component. The lid must therefore be in its closed place when `start` runs.
 */
#include "workshop/props/ClosedBoxContents.h"

#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace slime {
namespace {

// How far the lid may drift against the box, in the box's own units and in degrees, before it counts
// as open: well above float noise from moving the box, and too small a gap to see a piece through.
constexpr float kLidMoved = 1e-3f;
constexpr float kLidTurned = 0.5f;

} // namespace

void ClosedBoxContents::start() {
    platform::GameObject* shut = lid.get();
    // With no lid to watch, the box counts as open and nothing is ever hidden.
    if (shut == nullptr) {
        opened_ = true;
        setEnabled(false);
        return;
    }
    const platform::Transform& box = transform();
    // The lid's place and turn are kept relative to the box, so sliding or turning the whole box
    // does not count as opening it.
    lidPlace_ = box.inverseTransformPoint(shut->transform().position());
    lidTurn_ = box.rotation().inverse() * shut->transform().rotation();
    for (platform::Transform* t : gameObject().getComponentsInChildren<platform::Transform>(true)) {
        if (&t->gameObject() != &gameObject() && t->gameObject().compareTag(pieceTag)) {
            pieces_.push_back({&t->gameObject(), t->parent(), t->gameObject().getComponent<platform::Rigidbody>()});
        }
    }
    // Checked before hiding, so an inactive lid or an already falling piece leaves the contents
    // visible from the outset.
    if (!stillShut()) {
        reveal();
        return;
    }
    for (const Piece& piece : pieces_) {
        for (platform::Renderer* r : piece.object->getComponentsInChildren<platform::Renderer>(true)) {
            // Only renderers that were on are noted, so `reveal` does not switch on one that was
            // off for another reason. It also keeps a renderer under nested pieces from being
            // listed twice.
            if (r->enabled()) {
                r->setEnabled(false);
                hidden_.emplace_back(r);
            }
        }
    }
}

void ClosedBoxContents::lateUpdate() {
    if (!stillShut()) {
        reveal();
    }
}

bool ClosedBoxContents::stillShut() const {
    platform::GameObject* shut = lid.get();
    if (shut == nullptr || !shut->activeInHierarchy()) {
        return false;
    }
    const platform::Transform& box = transform();
    const platform::Vector3 place = box.inverseTransformPoint(shut->transform().position());
    const platform::Quaternion turn = box.rotation().inverse() * shut->transform().rotation();
    if ((place - lidPlace_).magnitude() > kLidMoved || platform::Quaternion::angle(turn, lidTurn_) > kLidTurned) {
        return false;
    }
    for (const Piece& piece : pieces_) {
        const platform::GameObject* object = piece.object.get();
        if (object == nullptr) {
            continue; // destroyed: nothing left to show
        }
        if (object->transform().parent() != piece.holder.get()) {
            return false;
        }
        const platform::Rigidbody* body = piece.body.get();
        // A body that is no longer kinematic is moved by physics and may leave the box even with
        // the lid in place.
        if (body != nullptr && !body->isKinematic()) {
            return false;
        }
    }
    return true;
}

void ClosedBoxContents::reveal() {
    opened_ = true;
    for (const platform::Ref<platform::Renderer>& r : hidden_) {
        // A renderer may have been destroyed along with its piece in the meantime.
        if (r) {
            r->setEnabled(true);
        }
    }
    hidden_.clear();
    pieces_.clear();
    setEnabled(false);
}

} // namespace slime
