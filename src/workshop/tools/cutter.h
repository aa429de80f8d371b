#pragma once

// The lipstick knife. It sits on the knife's blade, which carries a trigger collider; the player drags the
// knife (the touch kit's DragComponent, kept in range by its LocalPositionConstraint) through the chosen
// lipstick, whose slices carry the tag "lip" (lipstick 1) or "lip2" (lipstick 2), each on a kinematic
// rigid body. Each slice the blade enters is cut once:
//
//   - the cutting sound plays, the slice loses its tag, the knife jumps back to its start, and the slice
//     falls (gravity on, kinematic off) into `bowl`, keeping its world pose;
//   - the first and second cuts move the lipstick forward over 1 s for the next slice; the third finishes
//     it: the knife's animator plays "knifeAnimation 0" (the knife goes away), what is left of the lipstick
//     flies off over 5 s, `count` goes back to 0, the constraint is switched off and `test` is told at
//     once (`setcollideractive`, `camerarecaller`, `slimecontroller`).
//
// Anything else entering the trigger is ignored. The trigger blocks no ray, so the knife never hides what
// is under the finger. Scene references are required: a missing one writes one error line and skips the
// step that needed it.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

#include <string_view>

namespace slime {

class cutter final : public platform::Component {
public:
    /// Tag of the slices of lipstick 1.
    static constexpr std::string_view kLipstick1SliceTag = "lip";
    /// Tag of the slices of lipstick 2.
    static constexpr std::string_view kLipstick2SliceTag = "lip2";

    /// Cuts of the current lipstick; 0 at the start and after each finished lipstick.
    int count = 0;
    /// The knife: its Animator and the touch kit's LocalPositionConstraint.
    platform::Ref<platform::GameObject> knife;
    /// The two lipsticks, moved forward after each cut.
    platform::Ref<platform::GameObject> lipstick1;
    platform::Ref<platform::GameObject> lipstick2;
    /// What is left of lipstick 1 and 2 after the third cut; sent away.
    platform::Ref<platform::GameObject> lipstickback;
    platform::Ref<platform::GameObject> lipstickback2;
    /// The parent of the cut slices.
    platform::Ref<platform::GameObject> bowl;
    /// The main camera object, which carries `test`.
    platform::Ref<platform::GameObject> maincamera;

    /// Cuts the slice when `other` is tagged "lip" or "lip2"; anything else is ignored.
    void onTriggerEnter(platform::Collider& other) override;

private:
    void cut(platform::GameObject& slice);
    /// Moves the lipstick for the next slice (steps 1 and 2) or finishes it (step 3).
    void advance(int step, const platform::Ref<platform::GameObject>& lipstick, std::string_view lipstickField,
                 const platform::Ref<platform::GameObject>& back, std::string_view backField);
    void finish(const platform::Ref<platform::GameObject>& back, std::string_view backField);
};

} // namespace slime
