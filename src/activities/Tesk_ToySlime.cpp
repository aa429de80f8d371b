/*
 * Hides a random toy set at start and lets the player pull the toys out in turn. update finds a
 * tagged toy under the held pointer and hands it to pullOut, which counts it, starts the tweens
 * and launches two routines. They share the gate isAllowed: ShortDelay sets it, and moveOutside
 * opens it again through a second ShortDelay, so each pull prepares the next one.
 */
#include "activities/Tesk_ToySlime.h"

#include "activities/MeshDeformerInput.h"
#include "platform/core/Log.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/core/Random.h"
#include "platform/core/Required.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/EventSystem.h"
#include "shell/SoundManager.h"

#include <string>

namespace slime {

void Tesk_ToySlime::start() {
    num = platform::Random::range(0, 4);
    spawnToys();
    startRoutine("ShortDelay", 2.0f, true);
}

// num is drawn from 0 to 3; default serves 3 and also catches any other value, so a valid
// reference always comes back.
const std::vector<std::string>& Tesk_ToySlime::chosenSet() const {
    switch (num) {
    case 0:
        return toys1;
    case 1:
        return toys2;
    case 2:
        return toys3;
    default:
        return toys4;
    }
}

void Tesk_ToySlime::spawnToys() {
    const std::vector<std::string>& set = chosenSet();
    if (set.empty()) {
        return;
    }
    // With no spawn point there is nowhere to hide a toy: an index into an empty list would be out of range.
    if (initPos.empty()) {
        platform::Log::error("Tesk_ToySlime.initPos is empty: no toys are hidden");
        return;
    }
    platform::Transform* holder = platform::required(parent, "Tesk_ToySlime.parent");
    const platform::Quaternion turn = platform::Quaternion::euler(kSpawnRotation);
    int number = 1;
    for (const std::string& name : set) {
        // The upper bound of the integer range is exclusive, so five spawn points give an index of
        // 0 to 4.
        const int index = platform::Random::range(0, static_cast<int>(initPos.size()));
        platform::Transform* spawn =
            platform::required(initPos[static_cast<std::size_t>(index)], "Tesk_ToySlime.initPos");
        if (spawn == nullptr) {
            continue;
        }
        platform::GameObject* toy = platform::PrefabLibrary::instantiate(name);
        if (toy == nullptr) {
            continue;
        }
        // The number advances only for toys really made: if the second of three templates yields
        // nothing, the other two become Toy1 and Toy2, with no gap.
        toy->setName("Toy" + std::to_string(number++));
        toy->transform().setPosition(spawn->position());
        toy->transform().setRotation(turn);
        if (holder != nullptr) {
            toy->transform().setParent(holder, true);
        }
    }
}

void Tesk_ToySlime::update() {
    if (platform::EventSystem::isPointerOverUI() || !platform::Input::pointerHeld()) {
        return;
    }
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) {
        return;
    }
    platform::RaycastHit hit;
    const platform::Ray ray = camera->screenPointToRay(platform::Input::pointerPosition());
    if (!platform::Physics::raycast(ray, hit, kToyRayDistance, kToyLayers)) {
        return;
    }
    if (hit.tag() != "Toy" || !isAllowed) {
        return;
    }
    pullOut(*hit.gameObject());
}

void Tesk_ToySlime::pullOut(platform::GameObject& toy) {
    ++count;
    if (platform::Text* text = platform::required(countText, "Tesk_ToySlime.countText")) {
        text->text = std::to_string(count);
    }
    // Closes the gate on the next frame and switches the camera's input back on then. A wait of 0
    // still crosses a frame, so the switch-off further down comes first.
    startRoutine("ShortDelay", 0.0f, false);
    // Untagged at once, while isAllowed is still true, so a pointer that stays down cannot count
    // the same toy again on the next frame.
    toy.setTag("Untagged");
    if (platform::ParticleSystem* bits = platform::required(confetti, "Tesk_ToySlime.confetti")) {
        bits->play();
    }
    if (SoundManager* sound = SoundManager::instance) {
        sound->PlaySingle(sound->unicorn4);
    } else {
        platform::Log::error("Tesk_ToySlime: no SoundManager");
    }
    setDeformerInput(false);
    platform::Transform& t = toy.transform();
    platform::Tween::move(t, kShowPosition, 1.0f);
    platform::Tween::rotate(t, kShowRotation, 1.0f);
    startRoutine("moveOutside", platform::Ref<platform::GameObject>(&toy));
    // Tested for equality, so a fourth toy does not start the tween again.
    if (count == 3) {
        if (platform::GameObject* button = platform::required(resetbutton, "Tesk_ToySlime.resetbutton")) {
            if (auto* attention = button->getComponent<platform::TweenAnimation>()) {
                attention->play();
            } else {
                platform::Log::error("Tesk_ToySlime.resetbutton has no TweenAnimation");
            }
        }
    }
}

void Tesk_ToySlime::setDeformerInput(bool on) {
    platform::Camera* camera = platform::Camera::main();
    MeshDeformerInput* input = camera != nullptr ? camera->gameObject().getComponent<MeshDeformerInput>() : nullptr;
    if (input == nullptr) {
        platform::Log::error("Tesk_ToySlime: the main camera has no MeshDeformerInput");
        return;
    }
    input->setEnabled(on);
}

platform::Routine Tesk_ToySlime::ShortDelay(float wait, bool value) {
    if (wait <= 0.0f) {
        co_await platform::WaitForNextFrame{};
    } else {
        co_await platform::WaitForSeconds{wait};
    }
    // A false value closes only the toy gate; the deformer input goes on either way, so the slime
    // can be pressed while a toy is still on show.
    isAllowed = value;
    setDeformerInput(true);
}

platform::Routine Tesk_ToySlime::moveOutside(platform::Ref<platform::GameObject> go) {
    co_await platform::WaitForSeconds{2.0f};
    // Resolved after the wait because the toy may be gone by then; the gate is reopened in either
    // case, so the hunt goes on.
    if (platform::GameObject* toy = go.get()) {
        platform::Tween::move(toy->transform(), kOutsidePosition, 0.5f);
    }
    // Counted from the start of the 0.5 s move, so taps come back 0.25 s after the toy has
    // settled.
    startRoutine("ShortDelay", 0.75f, true);
}

void Tesk_ToySlime::Resetbtn() {
    platform::SceneManager::loadScene(platform::SceneManager::activeSceneIndex());
}

} // namespace slime
