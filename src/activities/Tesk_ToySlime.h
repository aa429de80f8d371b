#pragma once

// The toy hunt inside a slime (scene 13). At start one of four toy sets is chosen at random and each of
// its toys is made from its template (PrefabLibrary) at a random spawn point inside the slime, turned
// (-90, 0, -180) and put under `parent`. Two seconds later taps are accepted: while the primary pointer is
// held (not over the UI), a ray from the main camera on layers 0 and 1 (up to 1000) that meets a collider
// tagged "Toy" pulls that toy out: counted in `countText`, untagged, confetti and the `unicorn4` sound,
// the camera's MeshDeformerInput off for a frame, a 1 s flight up to the camera with a turn, and 2 s
// later a 0.5 s move out of the way; the next toy can be pulled 2.75 s after the tap. The third toy
// starts the reset button's attention tween (its TweenAnimation); Resetbtn reloads the scene.
//
// Toys are the template's root: it carries the collider and the tag "Toy" and must be on layer 0 or 1;
// the slime itself sits on another layer so the ray finds toys buried in it. Each copy is named
// "Toy1", "Toy2", ... in set order so a scenario reaches it whichever set was chosen.
//
// Routines run in game time. A missing reference logs one line and its step is skipped.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routine/Operations.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace slime {

class Tesk_ToySlime : public platform::Component {
    PLATFORM_OPERATIONS(Tesk_ToySlime, PLATFORM_OP(Tesk_ToySlime, ShortDelay), PLATFORM_OP(Tesk_ToySlime, moveOutside),
                        PLATFORM_OP(Tesk_ToySlime, Resetbtn))

public:
    /// The four alternative toy sets, as template names; one is chosen at start.
    std::vector<std::string> toys1, toys2, toys3, toys4;
    /// Parent of the created toys, inside the slime.
    platform::Ref<platform::Transform> parent;
    /// Candidate spawn points; every toy picks one on its own, so two may share one.
    std::vector<platform::Ref<platform::Transform>> initPos;
    /// Shows how many toys were pulled out.
    platform::Ref<platform::Text> countText;
    /// Played for each toy pulled out.
    platform::Ref<platform::ParticleSystem> confetti;
    /// The reset button; its TweenAnimation plays when the third toy is out.
    platform::Ref<platform::GameObject> resetbutton;
    /// Toys pulled out.
    int count = 0;
    /// Index 0..3 of the chosen toy set.
    int num = 0;
    /// Taps on toys are accepted.
    bool isAllowed = false;

    /// Where a pulled toy flies to, and its turn, over kPullSeconds; then where it moves out of the way.
    static constexpr platform::Vector3 kShowPosition{-0.005f, 2.72f, 0.075f};
    static constexpr platform::Vector3 kShowRotation{275.0f, 180.0f, -90.0f};
    static constexpr platform::Vector3 kOutsidePosition{-3.38f, 1.38f, -0.29f};
    static constexpr platform::Vector3 kSpawnRotation{-90.0f, 0.0f, -180.0f};
    /// The layers the toy ray sees (0 and 1) and how far it reaches.
    static constexpr int kToyLayers = 3;
    static constexpr float kToyRayDistance = 1000.0f;

    /// Reloads the active scene: a new set at new spawn points.
    void Resetbtn();

protected:
    void start() override;
    void update() override;

private:
    /// After `wait` seconds (0: the next frame) sets isAllowed to `value` and switches the camera's input on.
    platform::Routine ShortDelay(float wait, bool value);
    /// After 2 s moves the toy out of the way over 0.5 s and accepts taps again 0.75 s later.
    platform::Routine moveOutside(platform::Ref<platform::GameObject> go);

    const std::vector<std::string>& chosenSet() const;
    void spawnToys();
    void pullOut(platform::GameObject& toy);
    void setDeformerInput(bool on);
};

} // namespace slime
