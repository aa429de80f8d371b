#pragma once

// The workshop's pouring tools: a nail-polish brush, the mascara wand, the spray bottle or a face-wash
// bottle that the player drags over the slime once its item has been opened. Each tool is its own class
// (bottlemover, capmover, nailpolish4mover, nailpolish3mover, mascaramover, facewashmover,
// facewash2mover, facewash3mover) because scenes and the workshop controller address them by name; all
// of them are this one design, and a class is only its values (PourToolValues), its tool-object field and
// its pour timer's name.
//
// A tool starts disabled (scene data); the item's waiting routine in `test` enables it. Every frame while
// enabled:
//
//   - the frame the primary pointer is released, the tool goes back to its rest pose (a jump, or the spray
//     bottle's 1 s glide) and the drag sound stops;
//   - while the pointer is held, the pointer pick (100 units) finds what is under the finger; over the
//     slime's pour collider (tag "slime1") or, for the spray bottle, over anything, the tool object is put
//     just above the hit point, inside the slime's area, and the drag clip plays back to back;
//   - the first frame the pick finds "slime1" starts the pour timer, a routine named after the class
//     (`bottleactivator`, ...). It waits a fixed number of real seconds and then calls the item's end in
//     `test` on the `camera` object, which disables the tool and sends it away. Nothing stops or
//     extends it, and it starts once in the tool's life.
//
// The tool must not block the pick itself: its object carries no collider under the pointer, or only one
// on the "Ignore Raycast" layer (2), or one that is switched off while the item is in use.
//
// Scene references are required: a missing one writes one error line ("Missing reference: ...") and
// skips the step that needed it.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/routine/Routine.h"
#include "shell/SoundManager.h"

#include <optional>
#include <string_view>

namespace slime {

class WorkshopController;

/// Finds the workshop controller a tool reports to on the camera object (null when it is not there).
using ControllerLookup = WorkshopController* (*)(const platform::GameObject& camera);

/// The lookup of controller class C (include C's header where this is instantiated).
template <class C>
WorkshopController* controllerOf(const platform::GameObject& camera) {
    return camera.getComponent<C>();
}

/// Where a tool goes when the finger lifts; a duration of 0 is a jump in the frame of the release.
struct PourToolRest {
    /// Local position of the tool object at rest.
    platform::Vector3 localPosition;
    /// Seconds of the way back (game time); 0 jumps.
    float seconds = 0;
    /// World rotation (Euler degrees) taken on the way back, the shortest way; none keeps the rotation.
    std::optional<platform::Vector3> worldRotation;
    /// Uniform local scale taken on the way back; none keeps the scale.
    std::optional<float> scale;
};

/// How one kind of tool moves and sounds; classes of the same kind share one table.
struct PourToolNumbers {
    /// Real seconds from the first touch of the slime to the item end.
    float pourSeconds = 5;
    /// The tool follows over any hit (the spray bottle), not only over the slime.
    bool followsOverAnything = false;
    /// Added to the clamped hit point to give the tool's world position.
    platform::Vector3 offset;
    /// The hit's z is clamped to [zMin, zMax] and its x to [xMin, xMax] before the offset.
    float zMin = 0;
    float zMax = 0;
    float xMin = -1.92f;
    float xMax = -0.839f;
    /// The SoundManager clip played every frame of a drag.
    SoundManager::Clip SoundManager::*dragClip = nullptr;
    /// Where the tool goes when the finger lifts.
    PourToolRest rest;
};

/// What tells one pouring tool class from the others: its names and its kind's numbers.
struct PourToolValues {
    /// The class's tool-object field, "class.field", for error lines.
    std::string_view toolField;
    /// The class's `camera` field, "class.camera", for error lines.
    std::string_view cameraField;
    /// The pour timer's routine name, listed in the class's named operations.
    std::string_view pourRoutine;
    /// The item end of the workshop controller that the pour timer calls.
    void (WorkshopController::*itemEnd)() = nullptr;
    /// The whole frame is skipped while the pointer is over the UI, release steps included.
    bool ignoresPointerOverUi = false;
    /// How the tool moves and sounds.
    PourToolNumbers numbers;
    /// The controller class the tool reports to, and its name for error lines; none is `test`.
    ControllerLookup controller = nullptr;
    std::string_view controllerName = "test";
};

/// The first and the pink nail polishes' brushes.
inline constexpr PourToolNumbers kNailPolishBrush{
    .pourSeconds = 7.0f,
    .offset = {0.0f, 0.2f, 0.05f},
    .zMin = 3.5f,
    .zMax = 4.05f,
    .dragClip = &SoundManager::nailpolish,
    .rest = {.localPosition = {-0.26f, 0.1f, 0.14f}},
};

/// The three face-wash bottles.
inline constexpr PourToolNumbers kFaceWashBottle{
    .pourSeconds = 5.0f,
    .offset = {0.0f, 0.4f, 0.0f},
    .zMin = 3.5f,
    .zMax = 4.05f,
    .dragClip = &SoundManager::paste,
    .rest = {.localPosition = {0.142f, 1.128f, 0.944f}},
};

/// The shared behaviour of the pouring tools; see the top of this file.
class PourTool : public platform::Component {
public:
    /// The tag of the slime's pour collider.
    static constexpr std::string_view kSlimeTag = "slime1";
    /// The slime's area across x in the unicorn workshop (each tool's numbers hold its own).
    static constexpr float kMinX = -1.92f;
    static constexpr float kMaxX = -0.839f;

    /// The main camera object, which carries the workshop controller.
    platform::Ref<platform::GameObject> camera;

    /// The world position the tool object was last put at above the slime (the origin before any).
    const platform::Vector3& lastTarget() const { return target; }
    /// True until the pour timer starts; each tool pours once.
    bool isActive() const { return isactive; }
    /// The values of this tool's class.
    const PourToolValues& values() const { return values_; }
    /// Where the tool object goes for a hit at `point`: clamped into the slime's area, then offset.
    platform::Vector3 targetFor(const platform::Vector3& point) const;

protected:
    explicit PourTool(const PourToolValues& values) : values_(values) {}

    /// The class's tool-object field.
    virtual platform::Ref<platform::GameObject>& toolObject() = 0;
    /// Called on a drag frame over the slime before the tool moves (the face washes squeeze).
    virtual void onPourFrame() {}
    /// Called first on release (the face washes let go of the tube).
    virtual void onReleased() {}

    void update() override;
    /// The body of every class's pour timer: waits the class's seconds, then calls the item end.
    platform::Routine pourTimer();

private:
    void release();
    void follow(const platform::Vector3& hitPoint);
    /// Finds the class's controller on `camera` and calls its item end.
    void callItemEnd();

    const PourToolValues& values_;
    platform::Vector3 target;
    bool isactive = true;
};

} // namespace slime
