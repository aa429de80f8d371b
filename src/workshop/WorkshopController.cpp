/*
 * Turns a held pointer into the workshop's sequence of steps, driven by the rows of variant_. The
 * object under the pointer is matched by tag: an item moves to its work place while the other
 * models stop taking presses, and timed routines then make its tool or pieces usable. When the
 * item is used up, its recaller goes through finishItem, which sends it away, brings the camera
 * and the colliders back and queues the check for the closing stage. Items are counted when
 * selected but the counts are compared when items end, so selections and endings have to
 * alternate. Routines and delayed calls are started by name, so a renamed method needs its strings
 * and rows changed too.
 */
#include "workshop/WorkshopController.h"

#include "activities/MeshDeformer.h"
#include "activities/MeshDeformerInput.h"
#include "platform/core/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Required.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/kits/LocalPositionConstraint.h"
#include "platform/kits/SplineComponent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "shell/ClickFeedback.h"
#include "shell/SceneSteps.h"
#include "shell/SoundManager.h"
#include "shell/VibrationManager.h"
#include "workshop/WorkshopSteps.h"
#include "workshop/props/SplineGenerator.h"
#include "workshop/props/needlecontroller.h"
#include "workshop/tools/PourTool.h"

namespace slime {

using platform::GameObject;
using platform::Ref;
using platform::Vector3;
using workshop_steps::enableComponent;
using workshop_steps::setBoxColliders;
using namespace workshop_rows;

namespace {

constexpr float kSelectSeconds = 1.0f;
// The camera's travel time equals kCollidersBackSeconds, so the models become pressable again as
// the camera arrives back at the overview.
constexpr float kCameraSeconds = 2.0f;
// Has to stay within the 5 s that delayer waits, because delayer hides the object at the end of
// this flight; a longer flight would be cut off in view.
constexpr float kSendAwaySeconds = 5.0f;
constexpr float kCollidersBackSeconds = 2.0f;
constexpr float kPiecesReadySeconds = 2.5f;
constexpr int kIgnoreRaycastLayer = 2;
// Where the first nail polish's brush flies off to.
constexpr Vector3 kFirstBrushAway{0.0f, 1.7f, -26.78f};

// The position is a local target, while the rotation goes through rotate rather than rotateLocal,
// unlike a part's turn in movePart. A row without a rotation or scale leaves the item's own
// untouched.
void approach(GameObject& item, const Approach& to) {
    platform::Transform& t = item.transform();
    platform::Tween::moveLocal(t, to.position, kSelectSeconds);
    if (to.rotation) {
        platform::Tween::rotate(t, *to.rotation, kSelectSeconds);
    }
    if (to.scale) {
        platform::Tween::scale(t, *to.scale, kSelectSeconds);
    }
}

void playState(const Ref<GameObject>& object, const std::string& field, std::string_view state, bool enable) {
    GameObject* o = platform::required(object, field);
    if (o == nullptr) {
        return;
    }
    auto* animator = o->getComponent<platform::Animator>();
    if (animator == nullptr) {
        platform::Log::error(field + " has no Animator");
        return;
    }
    // An animator that was switched off to let a drag or a controller move the object has to be on
    // again before a state can show. With enable false its current setting is kept.
    if (enable) {
        animator->setEnabled(true);
    }
    animator->play(state);
}

} // namespace

// Builds the label used in error messages: the variant's name, a dot and the member, so the same
// missing object can be told apart between workshops.
std::string WorkshopController::field(std::string_view name) const {
    return std::string(variant_.name) + "." + std::string(name);
}

// ---- the tap dispatcher

void WorkshopController::awake() {
    // The test stays on if the variant asks for it and names no setting. With a setting named, a
    // true value there turns the test off, and a setting that isn't found counts as false.
    testsPointerOverUi_ =
        variant_.testsPointerOverUi && (variant_.tapsThroughUiSetting.empty() ||
                                        !platform::BuildSettings::getBool(variant_.tapsThroughUiSetting, false));
}

// Runs while the pointer is held and not just on the press, so a finger can sweep over a row of
// pieces. Each handler must therefore make its target unpressable at once, by switching colliders
// off or dropping the tag, or the next frame would handle the same object again.
void WorkshopController::update() {
    // The back bar and the panels lie over the table: where the workshop tests it, a press meant for
    // them never reaches an item.
    if (testsPointerOverUi_ && IsPointerOverUIObject()) {
        return;
    }
    if (!platform::Input::pointerHeld()) {
        return;
    }
    platform::RaycastHit hit;
    if (!platform::Physics::pointerPick(hit, platform::Physics::kPointerPickDistance)) {
        return;
    }
    GameObject* object = hit.gameObject();
    platform::Collider* collider = hit.collider.get();
    if (object == nullptr || collider == nullptr) {
        return;
    }
    // The first handler that knows the tag ends the chain, so one frame does at most one of these.
    // pickPiece also needs the collider, because it reaches the piece's body through it.
    if (selectPourItem(*object) || selectLipstick(*object) || selectBoxItem(*object) || pickPiece(*object, *collider)) {
        return;
    }
    // The slime gets this tag in slimecontroller, so before the closing stage a press on it falls
    // through here without effect.
    if (object->compareTag("slime")) {
        pressSlime(*object);
    }
}

bool WorkshopController::IsPointerOverUIObject() const {
    return platform::EventSystem::isPointerOverUI();
}

// The common start of the three kinds of item. A missing item is reported but the colliders still
// go off and the camera still moves; the colliders come back through finishItem, so an item whose
// end is never reached leaves the other models unpressable.
void WorkshopController::beginSelection(const Object& item, std::string_view fieldName, const Approach& to) {
    if (SoundManager* sound = soundManager()) {
        sound->PlaySingle(sound->selection);
    }
    if (GameObject* o = platform::required(item, fieldName)) {
        approach(*o, to);
    }
    setcolliderdeactived();
    cameracaller();
}

// Starts one delayed tween and returns. Steps of the same part don't wait for each other; their
// order comes from the delays alone, so a step meant to follow another needs a delay of at least
// the earlier delay plus its seconds.
void WorkshopController::movePart(const Object& part, std::string_view fieldName, const PartStep& step) {
    GameObject* o = platform::required(part, fieldName);
    if (o == nullptr) {
        return;
    }
    platform::Transform& t = o->transform();
    switch (step.kind) {
    case PartStep::Kind::Move:
        platform::Tween::moveLocal(t, step.to, step.seconds).setDelay(step.delay);
        break;
    case PartStep::Kind::MoveZ:
        // Uses just the z of the target; x and y in the row are ignored.
        platform::Tween::moveLocalZ(t, step.to.z, step.seconds).setDelay(step.delay);
        break;
    case PartStep::Kind::TurnLocal:
        platform::Tween::rotateLocal(t, step.to, step.seconds).setDelay(step.delay);
        break;
    }
}

bool WorkshopController::selectPourItem(GameObject& hit) {
    for (const PourRow& row : variant_.pourRows) {
        if (!hit.compareTag(row.tag)) {
            continue;
        }
        // The row holds pointers to members, so this->* picks the controller's own object for the
        // matched tag.
        beginSelection(this->*row.item, row.tag, row.approach);
        if (row.kind != ClosureKind::None) {
            if (GameObject* closure = platform::required(this->*row.closure, row.tag)) {
                platform::Transform& t = closure->transform();
                // An unscrewed closure starts dropping and turning at 2 s, once the item has
                // arrived, and sets off for its far place at 3 s, when the one-second turn is
                // over.
                if (row.kind == ClosureKind::Unscrew) {
                    platform::Tween::moveLocal(t, {0.0f, -row.drop, 0.0f}, 2.0f).setDelay(2.0f);
                    platform::Tween::rotate(t, {0.0f, 360.0f, 0.0f}, 1.0f).setDelay(2.0f);
                    platform::Tween::moveLocal(t, row.far, row.farSeconds).setDelay(3.0f);
                } else {
                    platform::Tween::moveLocal(t, row.far, row.farSeconds).setDelay(2.0f);
                }
                // delayer hides the closure 5 s from now. Its flight starts at 3 s when unscrewed
                // and at 2 s otherwise, so farSeconds above 2 or 3 respectively would end out of
                // sight.
                startRoutine("delayer", Ref<GameObject>(closure));
            }
        }
        startRoutine(row.waiting);
        // modelcount takes in items of the three kinds and leads to the slime stage, while
        // scenecounter counts pour items alone and leads to the shelves.
        ++modelcount;
        ++scenecounter;
        countTowardReward();
        handmover();
        return true;
    }
    return false;
}

bool WorkshopController::selectLipstick(GameObject& hit) {
    for (const LipstickRow& row : variant_.lipstickRows) {
        if (!hit.compareTag(row.tag)) {
            continue;
        }
        beginSelection(this->*row.item, row.tag, row.approach);
        if (row.cap != nullptr) {
            movePart(this->*row.cap, std::string(row.tag) + " cap", row.capStep);
        }
        if (row.inner != nullptr) {
            movePart(this->*row.inner, std::string(row.tag) + " inner stick", row.innerStep);
        }
        playState(knife, field("knife"), row.knifeState, false);
        // The knife's animator goes off at 2 s, before co_KnifeReached switches the constraint on
        // at 3 s. While it plays, it would override a drag of the knife.
        invoke("disabler", 2.0f);
        startRoutine("co_KnifeReached");
        ++modelcount;
        countTowardReward();
        // setcollideractive later switches on the colliders of the whole Models list; without its
        // tag the used lipstick can't be selected again.
        hit.setTag("Untagged");
        return true;
    }
    return false;
}

// Opens the lid from 2 s on, after the item's one-second approach, and leaves the pieces to the
// row's routine, which makes them pressable at 2.5 s.
bool WorkshopController::selectBoxItem(GameObject& hit) {
    for (const BoxRow& row : variant_.boxRows) {
        if (!hit.compareTag(row.tag)) {
            continue;
        }
        beginSelection(this->*row.item, row.tag, row.approach);
        if (GameObject* lid = platform::required(this->*row.lid, row.tag)) {
            // Records whether the lid swings open instead of flying off. A turning lid stays with
            // its box and must not be hidden by delayer below.
            bool turns = false;
            if (row.lidSteps.empty()) {
                platform::Tween::moveLocal(lid->transform(), row.lidTo, row.lidSeconds).setDelay(2.0f);
                if (row.lidLocalRotation) {
                    platform::Tween::rotateLocal(lid->transform(), *row.lidLocalRotation, row.lidSeconds)
                        .setDelay(2.0f);
                    turns = true;
                }
            } else {
                for (const PartStep& step : row.lidSteps) {
                    movePart(this->*row.lid, row.tag, step);
                    turns = turns || step.kind == PartStep::Kind::TurnLocal;
                }
            }
            if (!turns) {
                startRoutine("delayer", Ref<GameObject>(lid));
            }
        }
        if (row.needle) {
            playNeedle(variant_.needleIn, false);
            startRoutine("needlewaiting");
        }
        startRoutine(row.piecesRoutine);
        ++modelcount;
        countTowardReward();
        if (row.tutorialHand) {
            hand2mover();
        }
        return true;
    }
    return false;
}

// Frees one piece from its box and counts it. The box ends when the counter reaches the row's end
// count.
bool WorkshopController::pickPiece(GameObject& hit, platform::Collider& collider) {
    for (const PieceRow& row : variant_.pieceRows) {
        if (!hit.compareTag(row.tag)) {
            continue;
        }
        if (row.feedback == Feedback::Pop) {
            if (SoundManager* sound = soundManager()) {
                sound->PlayIndependentSound(sound->popsound);
            }
            if (VibrationManager* haptics = vibrationManager()) {
                haptics->Vibrate();
            }
        } else {
            if (VibrationManager* haptics = vibrationManager()) {
                haptics->Vibrate();
            }
            if (SoundManager* sound = soundManager()) {
                sound->RandomizeSfx(sound->crusher);
            }
        }
        if (platform::Rigidbody* body = collider.attachedRigidbody()) {
            // The body has to stop being kinematic before the impulse, since a kinematic body
            // doesn't respond to forces. The starting speed is the impulse divided by the mass: at
            // a mass of 5, an impulse of 10 gives 2 units a second.
            body->setUseGravity(true);
            body->setIsKinematic(false);
            body->addRelativeForce(row.impulse, platform::ForceMode::Impulse);
        }
        // The finger may still be on the piece in the next frame; without the tag it can't be
        // counted twice.
        hit.setTag("Untagged");
        // A piece that reached the slime is done with: on the layer the pointer pick passes through, so
        // one that comes to rest in front of a box still in use never hides that box's pieces from the
        // finger (nor the slime from the final press).
        hit.setLayer(kIgnoreRaycastLayer);
        if (GameObject* gathered = platform::required(slimechild, field("slimechild"))) {
            // Keeps the world pose, so the piece doesn't jump. Leaving its old parent also keeps
            // it from flying off with the box, and under slimechild it is found by pressSlime,
            // which shrinks the gathered pieces.
            hit.transform().setParent(&gathered->transform(), true);
        }
        int& counter = this->*row.counter;
        ++counter;
        // The counter rises by one at a time, so equality holds for one piece and the box is
        // finished once. The end count may be below the number of pieces, as with the square box,
        // which leaves with cubes unpicked.
        if (counter == endCount(row, static_cast<int>((this->*row.pieces).size()))) {
            finishBox(row.tag);
        }
        return true;
    }
    return false;
}

// Leads from the pieces' tag to the end of their box. An unknown tag does nothing, so a new piece
// row needs a branch here; without one its box would stay and the models' colliders would remain
// off.
void WorkshopController::finishBox(std::string_view pieceTag) {
    if (pieceTag == "diamond") {
        recaller();
    } else if (pieceTag == "diamond1") {
        starrecaller();
    } else if (pieceTag == "unicornboxstar") {
        unicornboxrecaller();
    } else if (pieceTag == "makeupcube3") {
        cube3recaller();
    } else if (pieceTag == "makeupcube1") {
        cube1recaller();
    } else if (pieceTag == "foundationcube1") {
        foundation1recaller();
    } else if (pieceTag == "makeupkit2cube") {
        makeupkit2recaller();
    } else if (pieceTag == "foundationcube2") {
        foundation2recaller();
    } else if (pieceTag == "squareboxcube") {
        squareboxrecaller();
        // The box is sent away with its last cubes still inside: they fall out onto the table.
        for (const Ref<GameObject>& cube : squareboxcubes) {
            if (GameObject* c = cube.get()) {
                if (auto* body = c->getComponent<platform::Rigidbody>()) {
                    // The list also holds cubes picked earlier. They already fall freely, so for
                    // them this changes nothing.
                    body->setIsKinematic(false);
                    body->setUseGravity(true);
                }
            }
        }
    }
}

// Starts the closing mix: gathered pieces shrink to nothing over 12 s and the strands sink over 10
// s, while colordelayer waits colourSeconds before it hides the strands and changes the slime's
// material.
void WorkshopController::pressSlime(GameObject& hit) {
    if (GameObject* gathered = platform::required(slimechild, field("slimechild"))) {
        for (platform::Transform* piece : gathered->transform().children()) {
            platform::Tween::scale(*piece, 0.0f, 12.0f);
        }
    }
    for (const Ref<GameObject>& strand : splines) {
        if (GameObject* s = platform::required(strand, field("splines"))) {
            platform::Tween::moveLocal(s->transform(), {0.0f, -0.3f, 0.0f}, 10.0f);
            enableComponent<platform::SplineComponent>(strand, field("splines"), false);
        }
    }
    startRoutine("colordelayer");
    // One press is enough; a finger still held would otherwise start the tweens and colordelayer
    // again each frame.
    hit.setTag("Untagged");
}

// ---- stage operations

void WorkshopController::setcolliderdeactived() {
    // Covers Models only. The pieces in the boxes have lists of their own, switched on by
    // piecesReady, so they stay pressable while the models are not.
    setBoxColliders(Models, field("Models"), false);
}

void WorkshopController::setcollideractive() {
    setBoxColliders(Models, field("Models"), true);
}

void WorkshopController::moveCamera(const WorkshopPose& pose) {
    if (GameObject* c = platform::required(maincamera, field("maincamera"))) {
        platform::Tween::moveLocal(c->transform(), pose.position, kCameraSeconds);
        platform::Tween::rotate(c->transform(), pose.rotation, kCameraSeconds);
    }
}

void WorkshopController::cameracaller() {
    moveCamera(variant_.work);
}

void WorkshopController::camerarecaller() {
    moveCamera(variant_.overview);
}

// Each tool object carries one drag tool (the class named after the item: capmover on nailpolish2cap, ...).
void WorkshopController::enableTool(const Object& tool, std::string_view fieldName, bool enabled) {
    enableComponent<PourTool>(tool, field(fieldName), enabled);
}

void WorkshopController::playNeedle(std::string_view state, bool enable) {
    playState(needle, field("needle"), state, enable);
}

void WorkshopController::handmover() {
    // The hint belongs to the first pour item. Later calls just raise the counter, and
    // handrecaller takes the hand away after handSeconds.
    if (hand++ == 0) {
        setActive(scene1hand, field("scene1hand"), false);
        setActive(slimehand1, field("slimehand1"), true);
        startRoutine("handrecaller");
    }
}

void WorkshopController::hand2mover() {
    ++hand2;
    // Tested directly instead of through required, so a workshop without this hand reports no
    // error.
    if (scene2hand) {
        scene2hand->setActive(false);
    }
    if (hand2 == 1) {
        setActive(crusherhand, field("crusherhand"), true);
        startRoutine("handrecaller");
    }
}

void WorkshopController::disabler() {
    enableComponent<platform::Animator>(knife, field("knife"), false);
}

void WorkshopController::needledisabler() {
    enableComponent<platform::Animator>(needle, field("needle"), false);
}

void WorkshopController::secondscene() {
    // finishItem asks this after each pour item. The count has not moved since that item was
    // selected, so equality is met at the end of one item and the shelves are called in once.
    if (scenecounter == variant_.secondHalfAt) {
        setActive(loadingpanel, field("loadingpanel"), true);
        second2scene();
    }
}

void WorkshopController::second2scene() {
    startRoutine("secondscenecaller");
}

// Queued after each finishItem and does nothing until the selected items reach finalAt. It then
// moves the camera to the slime and makes the slime pressable.
void WorkshopController::slimecontroller() {
    if (modelcount != variant_.finalAt) {
        return;
    }
    // setcollideractive is queued for the same moment just ahead of this call, so the models'
    // colliders have to go off again here, or they could still be selected during the slime stage.
    setcolliderdeactived();
    moveCamera(variant_.slime);
    if (GameObject* c = platform::required(maincamera, field("maincamera"))) {
        if (auto* camera = c->getComponent<platform::Camera>()) {
            // The field of view changes at once, while the camera's move and turn take 2 s.
            camera->setFieldOfView(variant_.slimeFieldOfView);
        }
    }
    enableComponent<MeshDeformerInput>(maincamera, field("maincamera"), true);
    enableComponent<MeshDeformer>(slime, field("slime"), true);
    if (GameObject* s = platform::required(slime, field("slime"))) {
        s->setTag("slime");
    }
    readyOtherSlimes();
    setActive(slimehand1, field("slimehand1"), true);
    startRoutine("handrecaller");
}

// ---- item ends

void WorkshopController::finishItem(const Object& sentAway, std::string_view fieldName, Vector3 far,
                                    const EndExtras& extras) {
    // A missing object skips the flight and the hiding, but the camera, colliders, counts and
    // reward still go on, so the workshop can continue.
    GameObject* away = platform::required(sentAway, field(fieldName));
    if (away != nullptr) {
        platform::Tween::moveLocal(away->transform(), far, kSendAwaySeconds);
    }
    invoke("setcollideractive", kCollidersBackSeconds);
    camerarecaller();
    if (extras.needleBack) {
        // needlewaiting switched the needle's animator off to let needlecontroller move it, hence
        // the enabling here.
        playNeedle(variant_.needleBack, true);
    }
    if (extras.stopDragSound) {
        if (SoundManager* sound = soundManager()) {
            sound->StopPlaySingle();
        }
    }
    // Decides whether reward runs before or after the slime check is queued, the object's hiding
    // is started and the shelves are called; it runs once either way.
    if (extras.rewardFirst) {
        reward();
    }
    invoke("slimecontroller", kCollidersBackSeconds);
    if (away != nullptr) {
        startRoutine("delayer", Ref<GameObject>(away));
    }
    if (extras.pour) {
        secondscene();
    }
    if (!extras.rewardFirst) {
        reward();
    }
}

void WorkshopController::finishPour(const Object& shown, std::string_view shownField, const Object& tool,
                                    std::string_view toolField, Vector3 far, EndExtras extras) {
    setActive(shown, field(shownField), false);
    // The tool is also the object sent away. Its dragging must stop first, or the drag and the
    // flight would both set its position.
    enableTool(tool, toolField, false);
    // extras is taken by value so that the pour flag can be added to the caller's choices; it
    // makes finishItem check for the second half.
    extras.pour = true;
    finishItem(tool, toolField, far, extras);
}

void WorkshopController::nailpolishrecaller() {
    finishPour(paint, "paint", nailpolishcap, "nailpolishcap", kFirstBrushAway, {});
}

void WorkshopController::nailpolish2recaller() {
    finishPour(goldenpaint, "goldenpaint", nailpolish2cap, "nailpolish2cap", kFarAway, {});
}

void WorkshopController::nailpolish3recaller() {
    finishPour(pinkpaint, "pinkpaint", nailpolish3cap, "nailpolish3cap", kFarAway, {});
}

void WorkshopController::mascararecaller() {
    finishPour(bluepaint, "bluepaint", mascaracap, "mascaracap", kFarAway, {});
}

void WorkshopController::spraybottlerecaller() {
    enableComponent<platform::BoxCollider>(spraybottle, field("spraybottle"), false);
    finishPour(sprayparticles, "sprayparticles", spraybottle, "spraybottle", kFarAway, {.stopDragSound = true});
}

void WorkshopController::facewashrecaller() {
    // The generator is stopped before the rest of the ending, so no strand goes on being made
    // while the bottle flies off.
    enableComponent<SplineGenerator>(scenemanager1, field("scenemanager1"), false);
    finishPour(innerblend, "innerblend", facewash, "facewash", kFarAway, {});
}

void WorkshopController::facewash2recaller() {
    enableComponent<SplineGenerator>(scenemanager2, field("scenemanager2"), false);
    finishPour(innerblend2, "innerblend2", facewash2, "facewash2", kFarAway, {});
}

void WorkshopController::facewash3recaller() {
    enableComponent<SplineGenerator>(scenemanager3, field("scenemanager3"), false);
    finishPour(innerblend3, "innerblend3", facewash3, "facewash3", kFarAway, {});
}

void WorkshopController::recaller() {
    // Sends off the heart group and not heartbox1, the item around it; the lid has already left by
    // its own tween.
    finishItem(heart, "heart", kFarAway, {});
}

void WorkshopController::starrecaller() {
    finishItem(star, "star", kFarAway, {});
}

void WorkshopController::unicornboxrecaller() {
    finishItem(unicorn, "unicorn", kFarAway, {.rewardFirst = true});
}

void WorkshopController::cube3recaller() {
    finishItem(makeupkit33, "makeupkit33", kFarAway, {.needleBack = true});
}

void WorkshopController::cube1recaller() {
    finishItem(makeupkit11, "makeupkit11", kFarAway, {.needleBack = true});
}

void WorkshopController::makeupkit2recaller() {
    finishItem(makeupkit22, "makeupkit22", kFarAway, {.needleBack = true});
}

void WorkshopController::foundation1recaller() {
    finishItem(foundation11, "foundation11", kFarAway, {.needleBack = true});
}

void WorkshopController::foundation2recaller() {
    finishItem(foundation22, "foundation22", kFarAway, {.needleBack = true});
}

void WorkshopController::squareboxrecaller() {
    // In the unicorn layout the cubes hang on the item and not on this group, so the box flies off
    // without them and finishBox can let the remaining ones fall where it stood.
    finishItem(squarebox, "squarebox", kFarAway, {.needleBack = true});
}

// ---- timed routines

platform::Routine WorkshopController::waiting() {
    // This wait belongs to nailpolish2cap, whereas nailpolish4waiting serves nailpolishcap; the
    // rows have to name the right one.
    co_await platform::WaitForSecondsRealtime{5.0f};
    enableTool(nailpolish2cap, "nailpolish2cap", true);
    setActive(goldenpaint, field("goldenpaint"), true);
}

platform::Routine WorkshopController::nailpolish4waiting() {
    co_await platform::WaitForSecondsRealtime{4.0f};
    enableTool(nailpolishcap, "nailpolishcap", true);
    setActive(paint, field("paint"), true);
}

platform::Routine WorkshopController::nailpolish3waiting() {
    co_await platform::WaitForSecondsRealtime{4.0f};
    enableTool(nailpolish3cap, "nailpolish3cap", true);
    setActive(pinkpaint, field("pinkpaint"), true);
}

platform::Routine WorkshopController::mascarawaiting() {
    co_await platform::WaitForSecondsRealtime{4.0f};
    enableTool(mascaracap, "mascaracap", true);
    setActive(bluepaint, field("bluepaint"), true);
}

platform::Routine WorkshopController::spraybottlewaiting() {
    // Shorter than the other tools' waits: it lasts just as long as the bottle's approach.
    co_await platform::WaitForSecondsRealtime{1.0f};
    setActive(sprayparticles, field("sprayparticles"), true);
    enableTool(spraybottle, "spraybottle", true);
}

platform::Routine WorkshopController::facewashwaiting() {
    co_await platform::WaitForSecondsRealtime{3.0f};
    enableTool(facewash, "facewash", true);
}

platform::Routine WorkshopController::facewash2waiting() {
    co_await platform::WaitForSecondsRealtime{3.0f};
    enableTool(facewash2, "facewash2", true);
}

platform::Routine WorkshopController::facewash3waiting() {
    co_await platform::WaitForSecondsRealtime{3.0f};
    enableTool(facewash3, "facewash3", true);
}

// Both parameters are held by value because the routine outlives the call: callers pass a
// temporary string, and a view or reference to it would dangle after the wait.
platform::Routine WorkshopController::piecesReady(ListField pieces, std::string fieldName) {
    co_await platform::WaitForSecondsRealtime{kPiecesReadySeconds};
    setBoxColliders(this->*pieces, fieldName, true);
}

platform::Routine WorkshopController::heartdiamond() {
    // Not a coroutine itself: it hands back the routine of piecesReady, giving the rows a name to
    // start without arguments.
    return piecesReady(&WorkshopController::heartboxdiamonds, field("heartboxdiamonds"));
}

platform::Routine WorkshopController::stardiamond() {
    return piecesReady(&WorkshopController::starboxdiamonds, field("starboxdiamonds"));
}

platform::Routine WorkshopController::unicornstar() {
    return piecesReady(&WorkshopController::unicornstars, field("unicornstars"));
}

platform::Routine WorkshopController::makeupcubes3() {
    return piecesReady(&WorkshopController::makeupcube3, field("makeupcube3"));
}

platform::Routine WorkshopController::makeup1cube() {
    return piecesReady(&WorkshopController::makeupkit1cubes, field("makeupkit1cubes"));
}

platform::Routine WorkshopController::makeup2cube() {
    return piecesReady(&WorkshopController::makeupkit2cubes, field("makeupkit2cubes"));
}

platform::Routine WorkshopController::foundation1cube() {
    return piecesReady(&WorkshopController::foundation1cubes, field("foundation1cubes"));
}

platform::Routine WorkshopController::foundation2cube() {
    return piecesReady(&WorkshopController::foundation2cubes, field("foundation2cubes"));
}

platform::Routine WorkshopController::squarecube() {
    return piecesReady(&WorkshopController::squareboxcubes, field("squareboxcubes"));
}

platform::Routine WorkshopController::needlewaiting() {
    co_await platform::WaitForSecondsRealtime{kPiecesReadySeconds};
    // The animator must be off before needlecontroller takes over, or it would keep writing the
    // needle's position.
    enableComponent<platform::Animator>(needle, field("needle"), false);
    enableComponent<needlecontroller>(needle, field("needle"), true);
}

platform::Routine WorkshopController::co_KnifeReached() {
    co_await platform::WaitForSeconds{3.0f};
    // In the unicorn layout the constraint pins x to the ready place, while the knife comes in
    // from 2.6 further right. Switched on during the glide, it would hold the knife at its end
    // point instead of letting it slide in.
    enableComponent<platform::LocalPositionConstraint>(knife, field("knife"), true);
}

// Hides a closure, lid or sent-away object once its flight is over. The 5 s match
// kSendAwaySeconds, so the two should change together.
platform::Routine WorkshopController::delayer(Ref<GameObject> activeobject) {
    co_await platform::WaitForSecondsRealtime{5.0f};
    setActive(activeobject, field("delayer(activeobject)"), false);
}

platform::Routine WorkshopController::handrecaller() {
    co_await platform::WaitForSecondsRealtime{variant_.handSeconds};
    // One routine serves both hints and hides both, whichever of them was shown.
    setActive(crusherhand, field("crusherhand"), false);
    setActive(slimehand1, field("slimehand1"), false);
}

platform::Routine WorkshopController::secondscenecaller() {
    co_await platform::WaitForSecondsRealtime{3.0f};
    setActive(leftside, field("leftside"), true);
    setActive(rightside, field("rightside"), true);
    if (GameObject* left = platform::required(leftside, field("leftside"))) {
        // These targets repeat the places given to makeShelf in the unicorn layout, from which
        // slideOut moved the shelves aside. If a shelf's place changes there, it has to change
        // here too.
        platform::Tween::moveLocal(left->transform(), {2.37f, -0.331f, -1.71f}, 3.0f);
    }
    if (GameObject* right = platform::required(rightside, field("rightside"))) {
        platform::Tween::moveLocal(right->transform(), {3.04f, -0.3318f, -1.75f}, 3.0f);
    }
    setActive(scene2hand, field("scene2hand"), true);
}

platform::Routine WorkshopController::colordelayer() {
    co_await platform::WaitForSecondsRealtime{variant_.colourSeconds};
    for (const Ref<GameObject>& strand : splines) {
        // The strands go in the same step as the material changes, so the finished slime never
        // shows them on top.
        setActive(strand, field("splines"), false);
    }
    handOverMaterial(oncomplete);
    if (GameObject* s = platform::required(slime, field("slime"))) {
        if (auto* renderer = s->getComponent<platform::MeshRenderer>()) {
            renderer->setMaterial(oncomplete);
        } else {
            platform::Log::error(field("slime") + " has no MeshRenderer");
        }
    }
    colourOtherSlimes();
    // Leaves the finished slime on view, still soft to the touch, for 2 s before the end panel
    // replaces the back panel.
    co_await platform::WaitForSecondsRealtime{2.0f};
    enableComponent<MeshDeformer>(slime, field("slime"), false);
    stopOtherSlimes();
    setActive(backpanel, field("backpanel"), false);
    setActive(Panel, field("Panel"), true);
    setActive(unicornmanager, field("unicornmanager"), false);
    const int index = platform::SceneManager::activeSceneIndex();
    for (const WorkshopUnlock& unlock : variant_.unlocks) {
        // The unlock belongs to the running scene, found by its build index. The first match is
        // stored and ends the search; a scene without an entry stores nothing.
        if (unlock.sceneIndex == index) {
            platform::Prefs::setInt(std::string(unlock.key), 1);
            handOverNumber(unlock.number);
            break;
        }
    }
}

} // namespace slime
