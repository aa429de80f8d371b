#include "shell/test.h"

#include "activities/MeshDeformer.h"
#include "activities/MeshDeformerInput.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Required.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StaticReset.h"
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
#include "shell/detail/testRows.h"
#include "workshop/WorkshopSteps.h"
#include "workshop/props/SplineGenerator.h"
#include "workshop/props/needlecontroller.h"
#include "workshop/tools/PourTool.h"

#include <string>
#include <string_view>

namespace slime {

platform::MaterialPtr test::scenematerial;
int test::scenenumber = 0;

PLATFORM_STATIC_RESET(slime_test_scenepair) {
    test::scenematerial.reset();
    test::scenenumber = 0;
}

using platform::GameObject;
using platform::Ref;
using platform::Vector3;
using workshop_steps::enableComponent;
using workshop_steps::setBoxColliders;
using namespace test_rows;

namespace {

constexpr float kSelectSeconds = 1.0f;
constexpr float kCameraSeconds = 2.0f;
constexpr float kSendAwaySeconds = 5.0f;
constexpr float kCollidersBackSeconds = 2.0f;

// Camera poses: local position and world rotation of `maincamera`.
constexpr Vector3 kWorkPosition{-1.425f, 1.5f, 1.2f};
constexpr Vector3 kWorkRotation{27.065f, 0.0f, 0.0f};
constexpr Vector3 kOverviewPosition{-1.52f, 3.5f, 0.21f};
constexpr Vector3 kOverviewRotation{39.3489f, 0.0f, 0.0f};
constexpr Vector3 kSlimePosition{-1.43f, 4.21f, 0.98f};
constexpr Vector3 kSlimeRotation{52.729f, 0.0f, 0.0f};
constexpr float kSlimeFieldOfView = 35.0f;

constexpr int kAllItems = 19;
constexpr int kFirstHalfItems = 8;
constexpr int kAdEvery = 3;
constexpr int kIgnoreRaycastLayer = 2;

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

void moveCamera(const Ref<GameObject>& camera, Vector3 position, Vector3 rotation) {
    if (GameObject* c = platform::required(camera, "test.maincamera")) {
        platform::Tween::moveLocal(c->transform(), position, kCameraSeconds);
        platform::Tween::rotate(c->transform(), rotation, kCameraSeconds);
    }
}

// Each tool object carries one drag tool (the class named after the item: capmover on nailpolish2cap, ...).
void enableTool(const Ref<GameObject>& tool, std::string_view field, bool enabled) {
    enableComponent<PourTool>(tool, field, enabled);
}

void playState(const Ref<GameObject>& object, std::string_view field, std::string_view state, bool enable) {
    GameObject* o = platform::required(object, field);
    if (o == nullptr) {
        return;
    }
    auto* animator = o->getComponent<platform::Animator>();
    if (animator == nullptr) {
        platform::Log::error(std::string(field) + " has no Animator");
        return;
    }
    if (enable) {
        animator->setEnabled(true);
    }
    animator->play(state);
}

} // namespace

void test::update() {
    // The back bar and the panels lie over the table: a press meant for them never reaches an item.
    if (IsPointerOverUIObject()) {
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
    if (selectPourItem(*object) || selectBoxItem(*object) || pickPiece(*object, *collider)) {
        return;
    }
    if (object->compareTag("slime")) {
        pressSlime(*object);
    }
}

bool test::IsPointerOverUIObject() const {
    return platform::EventSystem::isPointerOverUI();
}

namespace {

// The steps every selection row begins with, in order.
void beginSelection(test& self, const Ref<GameObject>& item, std::string_view field, const Approach& to) {
    if (SoundManager* sound = soundManager()) {
        sound->PlaySingle(sound->selection);
    }
    if (GameObject* o = platform::required(item, field)) {
        approach(*o, to);
    }
    self.setcolliderdeactived();
    self.cameracaller();
}

} // namespace

bool test::selectPourItem(GameObject& hit) {
    for (const PourRow& row : pourRows()) {
        if (!hit.compareTag(row.tag)) {
            continue;
        }
        beginSelection(*this, this->*row.item, row.tag, row.approach);
        if (row.kind != ClosureKind::None) {
            if (GameObject* closure = platform::required(this->*row.closure, row.tag)) {
                platform::Transform& t = closure->transform();
                if (row.kind == ClosureKind::Unscrew) {
                    platform::Tween::moveLocal(t, {0.0f, -row.drop, 0.0f}, 2.0f).setDelay(2.0f);
                    platform::Tween::rotate(t, {0.0f, 360.0f, 0.0f}, 1.0f).setDelay(2.0f);
                    platform::Tween::moveLocal(t, row.far, row.farSeconds).setDelay(3.0f);
                } else {
                    platform::Tween::moveLocal(t, row.far, row.farSeconds).setDelay(2.0f);
                }
                startRoutine("delayer", Ref<GameObject>(closure));
            }
        }
        startRoutine(row.waiting);
        ++modelcount;
        ++scenecounter;
        ++AdCounter;
        handmover();
        return true;
    }
    return false;
}

bool test::selectBoxItem(GameObject& hit) {
    if (hit.compareTag("Lipstick1") || hit.compareTag("lipstick 2")) {
        beginSelection(*this, hit.compareTag("Lipstick1") ? lipstick1 : lipstick2, hit.tag(), kLipstickApproach);
        playState(knife, "test.knife", "knifeAnimationOriginal", false);
        invoke("disabler", 2.0f);
        startRoutine("co_KnifeReached");
        ++modelcount;
        ++AdCounter;
        hit.setTag("Untagged");
        return true;
    }
    for (const BoxRow& row : boxRows()) {
        if (!hit.compareTag(row.tag)) {
            continue;
        }
        beginSelection(*this, this->*row.item, row.tag, row.approach);
        if (GameObject* lid = platform::required(this->*row.lid, row.tag)) {
            platform::Tween::moveLocal(lid->transform(), row.lidTo, row.lidSeconds).setDelay(2.0f);
            if (row.lidLocalRotation) {
                platform::Tween::rotateLocal(lid->transform(), *row.lidLocalRotation, row.lidSeconds).setDelay(2.0f);
            } else {
                startRoutine("delayer", Ref<GameObject>(lid));
            }
        }
        if (row.needle) {
            playState(needle, "test.needle", "needleanim", false);
            startRoutine("needlewaiting");
        }
        startRoutine(row.piecesRoutine);
        ++modelcount;
        ++AdCounter;
        if (row.tutorialHand) {
            hand2mover();
        }
        return true;
    }
    return false;
}

bool test::pickPiece(GameObject& hit, platform::Collider& collider) {
    for (const PieceRow& row : pieceRows()) {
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
            body->setUseGravity(true);
            body->setIsKinematic(false);
            body->addRelativeForce(row.impulse, platform::ForceMode::Impulse);
        }
        hit.setTag("Untagged");
        // A piece that reached the slime is done with: on the layer the pointer pick passes through, so
        // one that comes to rest in front of a box still in use never hides that box's pieces from the
        // finger (nor the slime from the final press).
        hit.setLayer(kIgnoreRaycastLayer);
        if (GameObject* gathered = platform::required(slimechild, "test.slimechild")) {
            hit.transform().setParent(&gathered->transform(), true);
        }
        int& counter = this->*row.counter;
        ++counter;
        const auto listLength = static_cast<int>((this->*row.pieces).size());
        const int endCount = row.endAt == EndAt::Count        ? row.count
                             : row.endAt == EndAt::ListLength ? listLength
                                                              : listLength - 10;
        if (counter == endCount) {
            finishBox(row.tag);
        }
        return true;
    }
    return false;
}

void test::finishBox(std::string_view pieceTag) {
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
        // The box is sent away with its last ten cubes still inside: they fall out onto the table.
        for (const Ref<GameObject>& cube : squareboxcubes) {
            if (GameObject* c = cube.get()) {
                if (auto* body = c->getComponent<platform::Rigidbody>()) {
                    body->setIsKinematic(false);
                    body->setUseGravity(true);
                }
            }
        }
    }
}

void test::pressSlime(GameObject& hit) {
    if (GameObject* gathered = platform::required(slimechild, "test.slimechild")) {
        for (platform::Transform* piece : gathered->transform().children()) {
            platform::Tween::scale(*piece, 0.0f, 12.0f);
        }
    }
    for (const Ref<GameObject>& strand : splines) {
        if (GameObject* s = platform::required(strand, "test.splines")) {
            platform::Tween::moveLocal(s->transform(), {0.0f, -0.3f, 0.0f}, 10.0f);
            enableComponent<platform::SplineComponent>(strand, "test.splines", false);
        }
    }
    startRoutine("colordelayer");
    hit.setTag("Untagged");
}

void test::setcolliderdeactived() {
    setBoxColliders(Models, "test.Models", false);
}

void test::setcollideractive() {
    setBoxColliders(Models, "test.Models", true);
}

void test::cameracaller() {
    moveCamera(maincamera, kWorkPosition, kWorkRotation);
}

void test::camerarecaller() {
    moveCamera(maincamera, kOverviewPosition, kOverviewRotation);
}

void test::handmover() {
    if (hand++ == 0) {
        setActive(scene1hand, "test.scene1hand", false);
        setActive(slimehand1, "test.slimehand1", true);
        startRoutine("handrecaller");
    }
}

void test::hand2mover() {
    ++hand2;
    if (scene2hand) {
        scene2hand->setActive(false);
    }
    if (hand2 == 1) {
        setActive(crusherhand, "test.crusherhand", true);
        startRoutine("handrecaller");
    }
}

void test::disabler() {
    enableComponent<platform::Animator>(knife, "test.knife", false);
}

void test::needledisabler() {
    enableComponent<platform::Animator>(needle, "test.needle", false);
}

void test::secondscene() {
    if (scenecounter == kFirstHalfItems) {
        setActive(loadingpanel, "test.loadingpanel", true);
        second2scene();
    }
}

void test::second2scene() {
    startRoutine("secondscenecaller");
}

void test::slimecontroller() {
    if (modelcount != kAllItems) {
        return;
    }
    setcolliderdeactived();
    moveCamera(maincamera, kSlimePosition, kSlimeRotation);
    if (GameObject* c = platform::required(maincamera, "test.maincamera")) {
        if (auto* camera = c->getComponent<platform::Camera>()) {
            camera->setFieldOfView(kSlimeFieldOfView);
        }
    }
    enableComponent<MeshDeformerInput>(maincamera, "test.maincamera", true);
    enableComponent<MeshDeformer>(slime, "test.slime", true);
    if (GameObject* s = platform::required(slime, "test.slime")) {
        s->setTag("slime");
    }
    setActive(slimehand1, "test.slimehand1", true);
    startRoutine("handrecaller");
}

void test::AdChecker() {
    // At or past the third item: a lipstick ends without this check, so the count can step over 3; the
    // next item end then shows the panel instead of never showing it again.
    if (AdCounter >= kAdEvery) {
        setActive(AdPanel, "test.AdPanel", true);
        AdCounter = 0;
        return;
    }
    if (CakeParticles.empty()) {
        platform::Log::error("test.CakeParticles is empty: no reward particle to play");
        return;
    }
    activeparticle = platform::Random::range(0, static_cast<int>(CakeParticles.size()));
    platform::ParticleSystem* particle = CakeParticles[static_cast<std::size_t>(activeparticle)].get();
    if (particle == nullptr) {
        platform::Log::error("Missing reference: test.CakeParticles");
        return;
    }
    particle->gameObject().setActive(true);
    if (SoundManager* sound = soundManager()) {
        sound->RandomizeSfx(sound->slimeparticle);
    }
    particle->play();
    startRoutine("ParticleDelayer");
}

void test::finishItem(const Ref<GameObject>& sentAway, std::string_view field, Vector3 far, const EndExtras& extras) {
    GameObject* away = platform::required(sentAway, field);
    if (away != nullptr) {
        platform::Tween::moveLocal(away->transform(), far, kSendAwaySeconds);
    }
    invoke("setcollideractive", kCollidersBackSeconds);
    camerarecaller();
    if (extras.needleBack) {
        playState(needle, "test.needle", "needleanim0", true);
    }
    if (extras.stopDragSound) {
        if (SoundManager* sound = soundManager()) {
            sound->StopPlaySingle();
        }
    }
    if (extras.rewardFirst) {
        AdChecker();
    }
    invoke("slimecontroller", kCollidersBackSeconds);
    if (away != nullptr) {
        startRoutine("delayer", Ref<GameObject>(away));
    }
    if (extras.pour) {
        secondscene();
    }
    if (!extras.rewardFirst) {
        AdChecker();
    }
}

void test::endPour(const ToolRow& row) {
    setActive(this->*row.shown, row.shownField, false);
    enableTool(this->*row.tool, row.toolField, false);
    if (row.spray) {
        enableComponent<platform::BoxCollider>(this->*row.tool, row.toolField, false);
    }
    if (row.strandMaker != nullptr) {
        enableComponent<SplineGenerator>(this->*row.strandMaker, row.strandField, false);
    }
    finishItem(this->*row.tool, row.toolField, row.far, {.pour = true, .stopDragSound = row.spray});
}

void test::nailpolishrecaller() {
    endPour(toolRow(ToolIndex::Polish));
}

void test::nailpolish2recaller() {
    endPour(toolRow(ToolIndex::GoldenPolish));
}

void test::nailpolish3recaller() {
    endPour(toolRow(ToolIndex::PinkPolish));
}

void test::mascararecaller() {
    endPour(toolRow(ToolIndex::Mascara));
}

void test::spraybottlerecaller() {
    endPour(toolRow(ToolIndex::Spray));
}

void test::facewashrecaller() {
    endPour(toolRow(ToolIndex::FaceWash1));
}

void test::facewash2recaller() {
    endPour(toolRow(ToolIndex::FaceWash2));
}

void test::facewash3recaller() {
    endPour(toolRow(ToolIndex::FaceWash3));
}

void test::recaller() {
    finishItem(heart, "test.heart", kFarAway, {});
}

void test::starrecaller() {
    finishItem(star, "test.star", kFarAway, {});
}

void test::unicornboxrecaller() {
    finishItem(unicorn, "test.unicorn", kFarAway, {.rewardFirst = true});
}

void test::cube3recaller() {
    finishItem(makeupkit33, "test.makeupkit33", kFarAway, {.needleBack = true});
}

void test::cube1recaller() {
    finishItem(makeupkit11, "test.makeupkit11", kFarAway, {.needleBack = true});
}

void test::makeupkit2recaller() {
    finishItem(makeupkit22, "test.makeupkit22", kFarAway, {.needleBack = true});
}

void test::foundation1recaller() {
    finishItem(foundation11, "test.foundation11", kFarAway, {.needleBack = true});
}

void test::foundation2recaller() {
    finishItem(foundation22, "test.foundation22", kFarAway, {.needleBack = true});
}

void test::squareboxrecaller() {
    finishItem(squarebox, "test.squarebox", kFarAway, {.needleBack = true});
}

platform::Routine test::toolReady(const ToolRow& row) {
    co_await platform::WaitForSecondsRealtime{row.readySeconds};
    if (row.shownWhenReady) {
        setActive(this->*row.shown, row.shownField, true);
    }
    enableTool(this->*row.tool, row.toolField, true);
}

platform::Routine test::waiting() {
    return toolReady(toolRow(ToolIndex::GoldenPolish));
}

platform::Routine test::nailpolish4waiting() {
    return toolReady(toolRow(ToolIndex::Polish));
}

platform::Routine test::nailpolish3waiting() {
    return toolReady(toolRow(ToolIndex::PinkPolish));
}

platform::Routine test::mascarawaiting() {
    return toolReady(toolRow(ToolIndex::Mascara));
}

platform::Routine test::spraybottlewaiting() {
    return toolReady(toolRow(ToolIndex::Spray));
}

platform::Routine test::facewashwaiting() {
    return toolReady(toolRow(ToolIndex::FaceWash1));
}

platform::Routine test::facewash2waiting() {
    return toolReady(toolRow(ToolIndex::FaceWash2));
}

platform::Routine test::facewash3waiting() {
    return toolReady(toolRow(ToolIndex::FaceWash3));
}

namespace {

constexpr float kPiecesReadySeconds = 2.5f;

} // namespace

platform::Routine test::piecesReady(std::vector<Ref<GameObject>> test::*pieces, std::string_view field) {
    co_await platform::WaitForSecondsRealtime{kPiecesReadySeconds};
    setBoxColliders(this->*pieces, field, true);
}

platform::Routine test::heartdiamond() {
    return piecesReady(&test::heartboxdiamonds, "test.heartboxdiamonds");
}

platform::Routine test::stardiamond() {
    return piecesReady(&test::starboxdiamonds, "test.starboxdiamonds");
}

platform::Routine test::unicornstar() {
    return piecesReady(&test::unicornstars, "test.unicornstars");
}

platform::Routine test::makeupcubes3() {
    return piecesReady(&test::makeupcube3, "test.makeupcube3");
}

platform::Routine test::makeup1cube() {
    return piecesReady(&test::makeupkit1cubes, "test.makeupkit1cubes");
}

platform::Routine test::makeup2cube() {
    return piecesReady(&test::makeupkit2cubes, "test.makeupkit2cubes");
}

platform::Routine test::foundation1cube() {
    return piecesReady(&test::foundation1cubes, "test.foundation1cubes");
}

platform::Routine test::foundation2cube() {
    return piecesReady(&test::foundation2cubes, "test.foundation2cubes");
}

platform::Routine test::squarecube() {
    return piecesReady(&test::squareboxcubes, "test.squareboxcubes");
}

platform::Routine test::needlewaiting() {
    co_await platform::WaitForSecondsRealtime{kPiecesReadySeconds};
    enableComponent<platform::Animator>(needle, "test.needle", false);
    enableComponent<needlecontroller>(needle, "test.needle", true);
}

platform::Routine test::co_KnifeReached() {
    co_await platform::WaitForSeconds{3.0f};
    enableComponent<platform::LocalPositionConstraint>(knife, "test.knife", true);
}

platform::Routine test::delayer(Ref<GameObject> activeobject) {
    co_await platform::WaitForSecondsRealtime{5.0f};
    setActive(activeobject, "test.delayer(activeobject)", false);
}

platform::Routine test::handrecaller() {
    co_await platform::WaitForSecondsRealtime{2.0f};
    setActive(crusherhand, "test.crusherhand", false);
    setActive(slimehand1, "test.slimehand1", false);
}

platform::Routine test::secondscenecaller() {
    co_await platform::WaitForSecondsRealtime{3.0f};
    setActive(leftside, "test.leftside", true);
    setActive(rightside, "test.rightside", true);
    if (GameObject* left = platform::required(leftside, "test.leftside")) {
        platform::Tween::moveLocal(left->transform(), {2.37f, -0.331f, -1.71f}, 3.0f);
    }
    if (GameObject* right = platform::required(rightside, "test.rightside")) {
        platform::Tween::moveLocal(right->transform(), {3.04f, -0.3318f, -1.75f}, 3.0f);
    }
    setActive(scene2hand, "test.scene2hand", true);
}

platform::Routine test::ParticleDelayer() {
    co_await platform::WaitForSeconds{2.0f};
    const auto index = static_cast<std::size_t>(activeparticle);
    if (index < CakeParticles.size() && CakeParticles[index]) {
        CakeParticles[index]->gameObject().setActive(false);
    } else {
        platform::Log::error("Missing reference: test.CakeParticles[" + std::to_string(index) + "]");
    }
}

platform::Routine test::colordelayer() {
    co_await platform::WaitForSecondsRealtime{10.0f};
    for (const Ref<GameObject>& strand : splines) {
        setActive(strand, "test.splines", false);
    }
    scenematerial = oncomplete;
    if (GameObject* s = platform::required(slime, "test.slime")) {
        if (auto* renderer = s->getComponent<platform::MeshRenderer>()) {
            renderer->setMaterial(oncomplete);
        } else {
            platform::Log::error("test.slime has no MeshRenderer");
        }
    }
    co_await platform::WaitForSecondsRealtime{2.0f};
    enableComponent<MeshDeformer>(slime, "test.slime", false);
    setActive(backpanel, "test.backpanel", false);
    setActive(Panel, "test.Panel", true);
    setActive(unicornmanager, "test.unicornmanager", false);
    switch (platform::SceneManager::activeSceneIndex()) {
    case 2:
        platform::Prefs::setInt("scene1", 1);
        scenenumber = 1;
        break;
    case 3:
        platform::Prefs::setInt("scene2", 1);
        scenenumber = 2;
        break;
    case 4:
        platform::Prefs::setInt("scene4", 1);
        scenenumber = 4;
        break;
    default:
        break;
    }
}

} // namespace slime
