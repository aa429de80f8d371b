#include "scenes/PokeSlime.h"

#include "activities/ConfettiBurst.h"
#include "activities/MeshDeformer.h"
#include "activities/PokeDent.h"
#include "activities/animatorcontrols.h"
#include "assets/PlayProps.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticlePresets.h"
#include "scenes/ActivityChrome.h"
#include "scenes/PlayStage.h"
#include "scenes/PlayTable.h"

#include <memory>
#include <string>

namespace slime {

using platform::AnimationClip;
using platform::Color;
using platform::Ease;
using platform::GameObject;
using platform::Vector3;
namespace stage = play_stage;

namespace {

constexpr Color kWallTop{1.0f, 0.93f, 0.72f, 1.0f};
constexpr Color kWallBottom{1.0f, 0.84f, 0.86f, 1.0f};
constexpr float kDomeHeight = 0.28f;

// Each hand: its sleeve, where its fingertip meets the slime (x, z), and how deep it presses.
struct HandPlan {
    Color sleeve;
    float x, z;
    float squash;
};
constexpr HandPlan kHands[] = {
    {{1.0f, 0.5f, 0.72f, 1.0f}, 0.0f, -0.05f, 0.82f},
    {{0.4f, 0.72f, 1.0f, 1.0f}, -0.16f, -0.08f, 0.8f},
    {{0.45f, 0.85f, 0.55f, 1.0f}, 0.16f, -0.06f, 0.78f},
    {{0.7f, 0.5f, 1.0f, 1.0f}, 0.0f, -0.08f, 0.68f},
};
// The hands come in along their arms from the upper right, leaning toward the camera so their backs
// and nails face the child; between pokes they wait this far up their arms, out of the picture.
constexpr Vector3 kHandLean{-32.0f, 0.0f, -22.0f};
constexpr float kHandAway = 1.5f;
constexpr float kHandSize = 1.25f;

Vector3 armDirection() {
    return platform::Quaternion::euler(kHandLean) * Vector3::up();
}

// The state of hand `number`: in by 1 s (when the poking sound plays), a press and a squash, out by 2.4 s.
std::shared_ptr<const AnimationClip> handState(int number, const HandPlan& plan) {
    const std::string hand = "hand" + std::to_string(number);
    auto clip = std::make_shared<AnimationClip>(hand);
    const Vector3 arm = armDirection();
    const Vector3 touch{plan.x, kDomeHeight, plan.z};
    const Vector3 away = touch + arm * kHandAway;
    // The fingertip follows the squashed top down, just into it.
    const Vector3 pressed = touch + arm * (-kDomeHeight * (1.0f - plan.squash) / arm.y - 0.01f);
    clip->positionKey(hand, 0.0f, away)
        .positionKey(hand, 0.9f, touch + arm * 0.06f, Ease::OutCubic)
        .positionKey(hand, 1.05f, pressed, Ease::InQuad)
        .positionKey(hand, 1.35f, pressed)
        .positionKey(hand, 1.6f, touch + arm * 0.1f, Ease::OutQuad)
        .positionKey(hand, 2.4f, away, Ease::InCubic);
    const float wide = 1.0f + (1.0f - plan.squash) * 0.6f;
    clip->scaleKey("slime body", 0.0f, Vector3::one())
        .scaleKey("slime body", 0.95f, Vector3::one())
        .scaleKey("slime body", 1.08f, {wide, plan.squash, wide}, Ease::OutQuad)
        .scaleKey("slime body", 1.35f, {wide, plan.squash, wide})
        .scaleKey("slime body", 1.55f, {0.96f, 1.07f, 0.96f}, Ease::OutQuad)
        .scaleKey("slime body", 1.75f, {1.02f, 0.97f, 1.02f}, Ease::InOutQuad)
        .scaleKey("slime body", 2.0f, Vector3::one(), Ease::InOutQuad);
    // The finger dents the slime while it presses.
    clip->event(0.9f, "dent", {number});
    if (number == 4) {
        clip->event(1.6f, "celebrate");
    }
    clip->setLength(2.4f);
    return clip;
}

} // namespace

void buildPokeSlime(platform::Scene& scene) {
    stage::addCameraAndLights(scene);
    GameObject* controls = scene.createObject("animatorcontrols");
    auto* poke = controls->addComponent<animatorcontrols>();

    GameObject* activity = &stage::buildWorld(scene, kWallTop, kWallBottom);
    // The slime: the poked collider and the animator on the slime itself; the dome squashes under it.
    GameObject* slime = &stage::makeSquashableSlime(scene, activity->transform(), stage::chosenSlime(), true);
    auto* dent = slime->addComponent<PokeDent>();
    dent->deformer =
        slime->transform().find("slime body/slime dome stand/slime dome")->gameObject().getComponent<MeshDeformer>();
    poke->slime = slime;

    auto* animator = slime->addComponent<platform::Animator>();
    const platform::MaterialPtr skin = stage::propMaterial("hand skin", 0.25f, 18.0f);
    int number = 1;
    for (const HandPlan& plan : kHands) {
        const std::string name = "hand" + std::to_string(number);
        GameObject& hand =
            *table::makeMeshObject(scene, name, &slime->transform(), assets::makePokeHand(number, plan.sleeve), skin);
        hand.transform().setLocalPosition(Vector3{plan.x, kDomeHeight, plan.z} + armDirection() * kHandAway);
        hand.transform().setLocalEulerAngles(kHandLean);
        hand.transform().setLocalScale(Vector3::one() * kHandSize);
        animator->addState(name, handState(number, plan));
        dent->hands.emplace_back(&hand);
        ++number;
    }

    GameObject* confetti = scene.createObject("confetti", &slime->transform());
    confetti->transform().setLocalPosition({0.0f, 0.45f, 0.0f});
    auto* burst = confetti->addComponent<platform::ParticleSystem>();
    platform::configureConfetti(*burst);
    slime->addComponent<ConfettiBurst>()->confetti = burst;

    platform::Canvas& canvas = makeActivityCanvas(scene);
    stage::addHint(canvas.transform(), "poke hint", "Poke the slime!");
    buildActivityChrome(scene, canvas, *activity);
}

} // namespace slime
