/*
 * Runs the guessing game as a small state machine spread over frames. update feeds held presses to
 * crunchFrame, which locks in one slime and adds up time; reveal then recolours that slime and
 * schedules colorGuessed, which ends the game or resets the state for a second try. `life` tells
 * the tries apart (1, then 0), `isCalled` marks that a slime is locked in, and `isTimeElapsed`
 * blocks crunching from the reveal on. The slimes, fractures and piece names are matched by index.
 */
#include "activities/GuessCrunchSlime_Tesk.h"

#include "activities/Tesk_MeshDeformerInput.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventSystem.h"
#include "shell/SceneSteps.h"
#include "shell/SoundManager.h"
#include "shell/activitymanager.h"
#include "shell/test.h"

#include <array>
#include <string>
#include <string_view>

namespace slime {

namespace {

// The position in this list is the index into slimes and fractures, so the order matters.
constexpr std::array<std::string_view, 4> kPieceNames = {"Part1Fractures", "Part2Fractures", "Part3Fractures",
                                                         "Part4Fractures"};
constexpr float kVerdictDelay = 2.0f;

void missing(std::string_view field) {
    platform::Log::error("GuessCrunchSlime_Tesk: missing reference " + std::string(field));
}

} // namespace

void GuessCrunchSlime_Tesk::start() {
    materialToCompare = test::scenematerial;
    int number = test::scenenumber;
    if (materialToCompare == nullptr) {
        // Nothing was chosen yet (the activity panel reached before any slime was picked): the game still
        // needs a slime to find, and the child needs its hint.
        materialToCompare = defaultmaterial;
        // Hint numbers count from 1 while defaulthint counts from 0: a defaulthint of 0 becomes
        // number 1 and shows HINTS[0].
        number = defaulthint + 1;
    }
    // Any other number shows no hint and logs nothing.
    if (number >= 1 && number <= 4) {
        const auto index = static_cast<std::size_t>(number - 1);
        if (index < HINTS.size()) {
            setActive(HINTS[index], "GuessCrunchSlime_Tesk.HINTS", true);
        } else {
            missing("HINTS[" + std::to_string(index) + "]");
        }
    }
}

void GuessCrunchSlime_Tesk::update() {
    if (!singletouch) {
        spinTouches();
        return;
    }
    // The back bar, the retry button and the activity panel lie over the table: a press meant for them
    // must not crunch the shells underneath.
    if (platform::Input::pointerHeld() && !isTimeElapsed && !platform::EventSystem::isPointerOverUI()) {
        crunchFrame();
    }
}

void GuessCrunchSlime_Tesk::crunchFrame() {
    platform::RaycastHit hit;
    if (platform::Physics::pointerPick(hit, platform::Physics::kPointerPickDistance)) {
        const std::string& name = hit.gameObject()->name();
        for (std::size_t index = 0; index < kPieceNames.size(); ++index) {
            if (name != kPieceNames[index]) {
                continue;
            }
            // Only the first hit of a try chooses the slime; from then on the other shells have no
            // colliders to be hit.
            if (!isCalled) {
                DisableFractures(static_cast<int>(index));
            }
            // In the second try DisableFractures has just switched off the first slime's mesh
            // collider, so this must come after it to bring that one back.
            if (life == 0) {
                ActiveSlimes(activeSlimeIndex1, activeSlimeIndex2);
            }
            isCalled = true;
            elapsedTime += platform::Time::deltaTime();
            spin(*hit.gameObject());
            break;
        }
    }
    // Crunching time is kept when the finger lifts: 1.2 s now and 0.8 s later reach a limit of 2 s
    // together.
    if (elapsedTime >= colorAppearTime) {
        reveal();
    }
}

void GuessCrunchSlime_Tesk::reveal() {
    // Stops update from calling crunchFrame again, so a reveal happens once per try while the
    // verdict is pending.
    isTimeElapsed = true;
    platform::Log::info("Time Done");
    const int count = static_cast<int>(materialsToAssign.size());
    if (life == 1) {
        HideFractures(activeSlimeIndex1);
        if (count == 0) {
            platform::Log::error("GuessCrunchSlime_Tesk: materialsToAssign is empty; the slime keeps its colour");
        } else {
            // Remembered so that the second reveal can leave this colour out.
            firstMatIndex = platform::Random::range(0, count);
            giveMaterial(activeSlimeIndex1, firstMatIndex);
        }
    } else {
        HideFractures(activeSlimeIndex2);
        // With a single colour nothing would be left once the first one is excluded.
        if (count < 2) {
            platform::Log::error(
                "GuessCrunchSlime_Tesk: materialsToAssign needs two colours; the slime keeps its colour");
        } else {
            giveMaterial(activeSlimeIndex2, RandomRangeExcept(0, count, firstMatIndex));
        }
    }
    // Started by name, as listed in PLATFORM_OPERATIONS, so renaming the method means changing
    // this string too.
    invoke("colorGuessed", kVerdictDelay);
}

// Runs in every frame in which the piece is under the held pointer, drawing a new random angle and
// height each time.
void GuessCrunchSlime_Tesk::spin(platform::GameObject& piece) {
    platform::Transform& target = piece.transform();
    const platform::Vector3 angles{static_cast<float>(platform::Random::range(0, 360)),
                                   static_cast<float>(platform::Random::range(0, 360)),
                                   static_cast<float>(platform::Random::range(0, 360))};
    platform::Tween::rotateLocal(target, angles, 5.0f);
    platform::Tween::moveY(target, platform::Random::range(0.054f, 0.1487f), 3.0f);
}

void GuessCrunchSlime_Tesk::spinTouches() {
    const int count = platform::Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const platform::Touch touch = platform::Input::getTouch(i);
        if (touch.phase != platform::TouchPhase::Began && touch.phase != platform::TouchPhase::Moved) {
            // A resting finger spins nothing; only a new or moving touch does.
            continue;
        }
        platform::RaycastHit hit;
        if (platform::Physics::pointerPick(touch.position, hit, platform::Physics::kPointerPickDistance) &&
            hit.tag() == "Pop") {
            spin(*hit.gameObject());
        }
    }
}

// A bad index, an empty slot or a missing collider logs a line and changes nothing, so the
// callers' loops carry on with the other slimes.
void GuessCrunchSlime_Tesk::setSlimeCollider(int index, bool enabled) {
    if (index < 0 || static_cast<std::size_t>(index) >= slimes.size() || !slimes[index]) {
        missing("slimes[" + std::to_string(index) + "]");
        return;
    }
    if (auto* collider = slimes[index]->getComponent<platform::MeshCollider>()) {
        collider->setEnabled(enabled);
    } else {
        missing("slimes[" + std::to_string(index) + "] MeshCollider");
    }
}

// An empty slot is logged and skipped, while a piece without a BoxCollider is passed over
// silently.
void GuessCrunchSlime_Tesk::setPieceColliders(int index, bool enabled) {
    if (index < 0 || static_cast<std::size_t>(index) >= fractures.size()) {
        missing("fractures[" + std::to_string(index) + "]");
        return;
    }
    for (const auto& piece : fractures[index].fracture) {
        if (!piece) {
            missing("fractures[" + std::to_string(index) + "].fracture");
            continue;
        }
        if (auto* collider = piece->getComponent<platform::BoxCollider>()) {
            collider->setEnabled(enabled);
        }
    }
}

// Loops over slimes, so fractures needs an entry for each of them; a shorter list logs a line for
// every one lacking. The chosen slime's own colliders are left as they are.
void GuessCrunchSlime_Tesk::DisableFractures(int index) {
    for (int i = 0; i < static_cast<int>(slimes.size()); ++i) {
        if (i == index) {
            continue;
        }
        setPieceColliders(i, false);
        setSlimeCollider(i, false);
    }
    // Relies on `life` still holding this try's value; colorGuessed lowers it only after the
    // verdict.
    if (life == 1) {
        activeSlimeIndex1 = index;
    } else {
        activeSlimeIndex2 = index;
    }
}

// Covers the slime already revealed as well, but its pieces stay hidden, because this changes
// colliders and not whether an object is active.
void GuessCrunchSlime_Tesk::ActiveFractures() {
    for (int i = 0; i < static_cast<int>(slimes.size()); ++i) {
        setPieceColliders(i, true);
        setSlimeCollider(i, true);
    }
}

void GuessCrunchSlime_Tesk::HideFractures(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= fractures.size()) {
        missing("fractures[" + std::to_string(index) + "]");
        return;
    }
    for (const auto& piece : fractures[index].fracture) {
        setActive(piece, "GuessCrunchSlime_Tesk.fractures", false);
    }
}

void GuessCrunchSlime_Tesk::ActiveSlimes(int index1, int index2) {
    setSlimeCollider(index1, true);
    setSlimeCollider(index2, true);
}

int GuessCrunchSlime_Tesk::RandomRangeExcept(int min, int max, int except) {
    const bool exceptInRange = except >= min && except < max;
    // An excluded number inside the range needs a second one beside it: 0..0 without 0 fails,
    // while 0..0 without 5 can still give 0.
    if (max - min < (exceptInRange ? 2 : 1)) {
        platform::Log::error("GuessCrunchSlime_Tesk: no number in " + std::to_string(min) + ".." +
                             std::to_string(max - 1) + " other than " + std::to_string(except));
        return except;
    }
    int number = platform::Random::range(min, max);
    // Draws again until the number differs; the check above guarantees that another one exists, so
    // this loop can end.
    while (number == except) {
        number = platform::Random::range(min, max);
    }
    return number;
}

// materialIndex is not checked here, so callers must pass a valid index into materialsToAssign.
void GuessCrunchSlime_Tesk::giveMaterial(int slimeIndex, int materialIndex) {
    if (slimeIndex < 0 || static_cast<std::size_t>(slimeIndex) >= slimes.size() || !slimes[slimeIndex]) {
        missing("slimes[" + std::to_string(slimeIndex) + "]");
        return;
    }
    if (auto* renderer = slimes[slimeIndex]->getComponent<platform::MeshRenderer>()) {
        // Set as the shared material because slimeMaterial reads that one back and colorGuessed
        // compares the pointers.
        renderer->setSharedMaterial(materialsToAssign[static_cast<std::size_t>(materialIndex)]);
    } else {
        missing("slimes[" + std::to_string(slimeIndex) + "] MeshRenderer");
    }
}

platform::MaterialPtr GuessCrunchSlime_Tesk::slimeMaterial(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= slimes.size() || !slimes[index]) {
        return nullptr;
    }
    const auto* renderer = slimes[index]->getComponent<platform::MeshRenderer>();
    return renderer != nullptr ? renderer->sharedMaterial() : nullptr;
}

void GuessCrunchSlime_Tesk::colorGuessed() {
    // A match means the same material object, not merely an equal colour. The null check keeps a
    // slime without a material, for which slimeMaterial returns null, from matching an unset
    // target.
    const bool right = materialToCompare != nullptr && (slimeMaterial(activeSlimeIndex1) == materialToCompare ||
                                                        slimeMaterial(activeSlimeIndex2) == materialToCompare);
    if (right) {
        platform::Log::info("correct");
        if (cameradeform) {
            if (auto* input = cameradeform->getComponent<Tesk_MeshDeformerInput>()) {
                input->setEnabled(false);
            }
        } else {
            missing("cameradeform");
        }
        if (SoundManager* sound = SoundManager::instance) {
            sound->PlaySingle(sound->unicorn6);
        }
        if (confetti) {
            confetti->play();
        } else {
            missing("confetti");
        }
        // isTimeElapsed stays true on this path, so no more crunching is taken while the panel is
        // on its way.
        startRoutine("RELOADDelayer");
        return;
    }
    if (life >= 1) {
        platform::Log::info("TRYAGAIN");
        // Resets the try: time starts from zero, presses count again and all colliders return.
        // `life` drops from 1 to 0, which makes the next choice go to activeSlimeIndex2, and
        // clearing isCalled lets the next hit make that choice.
        elapsedTime = 0;
        isTimeElapsed = false;
        life -= 1;
        ActiveFractures();
        isCalled = false;
    } else {
        platform::Log::info("wrong 2");
        // Nothing is reset here, so the table stays locked until the scene is reloaded.
        setActive(retrybtn, "GuessCrunchSlime_Tesk.retrybtn", true);
    }
    platform::Log::info("wrong 1");
}

void GuessCrunchSlime_Tesk::retrybutton() {
    platform::SceneManager::loadScene(platform::SceneManager::activeSceneIndex());
    platform::Prefs::setInt("Guessadloaded", 1);
}

platform::Routine GuessCrunchSlime_Tesk::RELOADDelayer() {
    // Waits in real time, so a paused or slowed game clock doesn't hold up the panel.
    co_await platform::WaitForSecondsRealtime{2.0f};
    auto* activities = platform::Engine::current().findObjectOfType<activitymanager>(true);
    if (activities == nullptr) {
        platform::Log::error("GuessCrunchSlime_Tesk: no activitymanager in the scene");
    } else {
        setActive(activities->activitypanel, "activitymanager.activitypanel", true);
    }
    // Cleared even when no activitymanager was found.
    platform::Prefs::setInt("Guessadloaded", 0);
}

} // namespace slime
