#pragma once

// Every 3D object of the unicorn workshop (scene 2), placed the way the workshop's controller expects:
// one call builds the room, the table with the slime, the nineteen items with their closures, lids,
// tools and pieces, the shelves, needle, knife, strands, unicorns, tutorial hands, reward particles,
// the main camera and the lights, and returns pointers to the objects the controller and the tools
// refer to. The scene builder adds the UI, the controller and the tools and fills their fields from
// the result; the layout adds only the props' own components (SplineGenerator, needlecontroller,
// unicornmanager, UniCornHandler) and the platform ones the objects need (colliders, bodies,
// animators, the knife's drag, trigger and constraint, particles, the disabled soft-body deformer).
//
// Placing. The controller's numbers are local positions and world rotations, so every moving object
// sits under a parent ("... place") chosen so that its numbers land in front of the camera pose in use:
// a pour item's place is its forward spot minus its target, each shelf turns its boxes half round so
// that their targets come out above the slime, and the far targets of lids and closures (about 26
// units) take them off screen. Inside each item its model sits under a "... model" child turned so
// that at the item's forward rotation the model faces the camera (a box's open top, a bottle upside
// down for a face wash); at rest the item is turned back so the model stands upright. docs/workshop.md
// has the numbers.
//
// Picking. Each item's tagged BoxCollider sits on a part that leaves at the item's end or earlier
// (the closure or lid, which the controller hides 5 s after the tap, or the object it sends away), so
// a finished item is never picked twice; Models lists exactly those objects. Pieces carry their tag,
// a disabled BoxCollider and a kinematic Rigidbody without gravity. The tools have no collider of
// their own while in use, and the knife's trigger and the strands ignore the pointer.

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"

#include <vector>

namespace slime {

/// The objects of scene 2 that the controller, the tools and the props refer to, by their field names.
struct UnicornWorkshopLayout {
    using Object = platform::GameObject*;
    using ObjectList = std::vector<platform::GameObject*>;

    /// "Main Camera" at the starting pose (the overview), with a Camera; tagged "MainCamera".
    Object maincamera = nullptr;
    /// The shelves, hidden and slid out, ready to slide to their places.
    Object leftside = nullptr, rightside = nullptr;
    /// The objects carrying the items' tagged BoxColliders.
    ObjectList Models;
    /// The slime (tag "slime1" for the pour tools), its mesh collider and its disabled MeshDeformer.
    Object slime = nullptr;
    /// Where the pieces that reached the slime are gathered.
    Object slimechild = nullptr;
    /// The three face-wash strands (SplineComponent and TubeGenerator each).
    ObjectList splines;
    /// The needle: Animator with "needleanim" and "needleanim0", a disabled needlecontroller.
    Object needle = nullptr;
    /// The knife: Animator ("knifeAnimationOriginal", "knifeAnimation 0"), a trigger, a DragComponent
    /// and a disabled LocalPositionConstraint.
    Object knife = nullptr;
    Object scene1hand = nullptr, slimehand1 = nullptr, scene2hand = nullptr, crusherhand = nullptr;
    /// Carries the unicornmanager and the three peeking unicorns.
    Object unicornmanager = nullptr;
    /// The peeking unicorns in the order unicornmanager shows them.
    ObjectList unicorns;
    /// The finished unicorn slime.
    platform::MaterialPtr oncomplete;
    /// Reward bursts above the slime, their objects hidden.
    std::vector<platform::ParticleSystem*> CakeParticles;

    Object lipstick1 = nullptr, lipstick2 = nullptr;
    /// What the knife leaves of each lipstick (sent away at its end), and the dish the slices fall into.
    Object lipstickback = nullptr, lipstickback2 = nullptr, bowl = nullptr;
    /// The three slices of each lipstick (tags "lip" and "lip2"), a BoxCollider and a kinematic body each.
    ObjectList lipstick1slices, lipstick2slices;
    Object heartbox1 = nullptr, heart = nullptr, heartcap = nullptr;
    ObjectList heartboxdiamonds;
    Object starbox1 = nullptr, star = nullptr, starcap = nullptr;
    ObjectList starboxdiamonds;
    Object Unicornbox1 = nullptr, unicorn = nullptr, unicorncap = nullptr;
    ObjectList unicornstars;
    Object makeupkit11 = nullptr, makeupkitcap = nullptr;
    ObjectList makeupkit1cubes;
    Object makeupkit22 = nullptr, makeupkit2cap = nullptr;
    ObjectList makeupkit2cubes;
    Object makeupkit33 = nullptr, makeupkit3cap = nullptr;
    ObjectList makeupcube3;
    Object foundation11 = nullptr, foundationcap = nullptr;
    ObjectList foundation1cubes;
    Object foundation22 = nullptr, foundation2cap = nullptr;
    ObjectList foundation2cubes;
    Object squarefoundation1 = nullptr, squarebox = nullptr, squareboxcap = nullptr;
    ObjectList squareboxcubes;

    Object nailpolish = nullptr, nailpolishbase = nullptr, nailpolishcap = nullptr, paint = nullptr;
    Object nailpolish2 = nullptr, nailpolishbase2 = nullptr, nailpolish2cap = nullptr, goldenpaint = nullptr;
    Object nailpolish3 = nullptr, nailpolishbase3 = nullptr, nailpolish3cap = nullptr, pinkpaint = nullptr;
    Object mascara = nullptr, mascarabox = nullptr, mascaracap = nullptr, bluepaint = nullptr;
    Object spraybottle = nullptr, sprayparticles = nullptr;
    /// Each face wash: the bottle, its cap, the squeezable tube and contents (SkinnedMeshRenderer with
    /// the squeeze as blend shape 0) and the object carrying its strand's SplineGenerator (disabled).
    Object facewash = nullptr, facewashcap = nullptr, tubeblend = nullptr, innerblend = nullptr,
           scenemanager1 = nullptr;
    Object facewash2 = nullptr, facewash2cap = nullptr, tubeblend2 = nullptr, innerblend2 = nullptr,
           scenemanager2 = nullptr;
    Object facewash3 = nullptr, facewash3cap = nullptr, tubeblend3 = nullptr, innerblend3 = nullptr,
           scenemanager3 = nullptr;
};

/// Builds every 3D object of scene 2 into `scene` (the scene being built) and returns them.
UnicornWorkshopLayout buildUnicornWorkshopLayout(platform::Scene& scene);

} // namespace slime
