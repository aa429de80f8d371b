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

#include <string>
#include <string_view>

namespace slime {

class WorkshopController;

/// What tells one workshop's knife from the others: where the knife jumps back to after a cut and where
/// each lipstick stands for its next slice, and the controller it tells.
struct CutterValues {
    /// The class name, which starts every error line.
    std::string_view name = "cutter";
    /// The knife's local position after a cut of lipstick 1 and of lipstick 2 (a jump).
    platform::Vector3 knifeReset1{0.336999f, 1.365f, 0.107f};
    platform::Vector3 knifeReset2{0.336999f, 1.365f, 0.107f};
    /// Each lipstick's local position after its first and its second cut (over 1 s).
    platform::Vector3 lipstick1AfterFirst{0.644f, 1.708f, -4.73f};
    platform::Vector3 lipstick1AfterSecond{0.59f, 1.7f, -4.73f};
    platform::Vector3 lipstick2AfterFirst{0.644f, 1.708f, -4.73f};
    platform::Vector3 lipstick2AfterSecond{0.59f, 1.7f, -4.73f};
    /// Finds the controller on the main camera; none is `test`.
    WorkshopController* (*controller)(const platform::GameObject& camera) = nullptr;
    std::string_view controllerName = "test";
};

class cutter : public platform::Component {
public:
    cutter();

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
    /// The main camera object, which carries the workshop controller.
    platform::Ref<platform::GameObject> maincamera;

    /// This knife's places and controller.
    const CutterValues& values() const { return values_; }

    /// Cuts the slice when `other` is tagged "lip" or "lip2"; anything else is ignored.
    void onTriggerEnter(platform::Collider& other) override;

protected:
    explicit cutter(const CutterValues& values) : values_(values) {}

private:
    std::string field(std::string_view name) const { return std::string(values_.name) + "." + std::string(name); }
    void cut(platform::GameObject& slice, const platform::Vector3& knifeReset);
    /// Moves the lipstick for the next slice (steps 1 and 2) or finishes it (step 3).
    void advance(int step, const platform::Ref<platform::GameObject>& lipstick, std::string_view lipstickField,
                 const platform::Ref<platform::GameObject>& back, std::string_view backField,
                 const platform::Vector3& afterFirst, const platform::Vector3& afterSecond);
    void finish(const platform::Ref<platform::GameObject>& back, std::string_view backField);

    const CutterValues& values_;
};

} // namespace slime
