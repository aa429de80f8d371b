#pragma once

// The unicorn workshop's controller. It sits on the main camera of scene 2 and drives the whole scene:
// nineteen makeup items are used one at a time to put something onto the slime, then the child presses
// the finished slime and the scene ends on its activity panel.
//
// Tap dispatcher. Every frame the primary pointer is held (and not over the UI), a ray from the main
// camera through the pointer finds the collider under it, and the collider's tag picks what happens: an
// item tag selects the item (it comes forward, the camera goes to the work pose, every item collider
// goes off), a piece tag drops that gem or cube onto the slime (untagged, and on layer 2, which the pick
// passes through, so a piece at rest never hides another), "slime" starts the finish. Nothing keeps
// a stage variable: which rows can fire follows from collider and tag state, which the timed routines
// and the item ends switch.
//
// Item ends. The drag tools call the eight pour-item ends when their pour has run; the piece rows call
// the box ends when a box's count is reached; the knife finishes the lipsticks itself. Each end sends
// the item away, returns the camera, brings the item colliders back 2 s (game time) later, and rewards
// the child: a particle burst, or every third item the ad panel (a lipstick's end has no reward, so
// after a lipstick that was the third the next end shows it).
//
// Timing. Routines marked "real" wait unscaled seconds; the delayed calls by name (`setcollideractive`,
// `slimecontroller`, `disabler`) and `co_KnifeReached`/`ParticleDelayer` wait game seconds.
//
// Every object, list and material field is scene data set by the scene builder; the code never assigns
// them. A missing reference logs one line and skips the step.
//
// The two statics are the game's hand-over between scenes: a menu play button or a workshop's end writes
// them, and every activity scene reads them when it starts to show the chosen slime. They start as 0 and
// no material, are never reset during a run, and survive every scene load.
//
//     test::scenematerial = mat[0];   // the unicorn slime's material
//     test::scenenumber = 1;          // 1 unicorn, 2 rainbow, 4 butterfly

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/routine/Operations.h"

#include <string_view>
#include <vector>

namespace slime {

namespace test_rows {
struct ToolRow;
}

class test : public platform::Component {
    using Object = platform::Ref<platform::GameObject>;
    using ObjectList = std::vector<platform::Ref<platform::GameObject>>;

    PLATFORM_OPERATIONS(
        test, PLATFORM_OP(test, setcolliderdeactived), PLATFORM_OP(test, setcollideractive),
        PLATFORM_OP(test, cameracaller), PLATFORM_OP(test, camerarecaller), PLATFORM_OP(test, handmover),
        PLATFORM_OP(test, hand2mover), PLATFORM_OP(test, secondscene), PLATFORM_OP(test, second2scene),
        PLATFORM_OP(test, slimecontroller), PLATFORM_OP(test, AdChecker), PLATFORM_OP(test, co_KnifeReached),
        PLATFORM_OP(test, nailpolishrecaller), PLATFORM_OP(test, nailpolish2recaller),
        PLATFORM_OP(test, nailpolish3recaller), PLATFORM_OP(test, mascararecaller),
        PLATFORM_OP(test, spraybottlerecaller), PLATFORM_OP(test, facewashrecaller),
        PLATFORM_OP(test, facewash2recaller), PLATFORM_OP(test, facewash3recaller), PLATFORM_OP(test, recaller),
        PLATFORM_OP(test, starrecaller), PLATFORM_OP(test, unicornboxrecaller), PLATFORM_OP(test, cube3recaller),
        PLATFORM_OP(test, cube1recaller), PLATFORM_OP(test, makeupkit2recaller), PLATFORM_OP(test, foundation1recaller),
        PLATFORM_OP(test, foundation2recaller), PLATFORM_OP(test, squareboxrecaller), PLATFORM_OP(test, disabler),
        PLATFORM_OP(test, needledisabler), PLATFORM_OP(test, waiting), PLATFORM_OP(test, nailpolish4waiting),
        PLATFORM_OP(test, nailpolish3waiting), PLATFORM_OP(test, mascarawaiting), PLATFORM_OP(test, spraybottlewaiting),
        PLATFORM_OP(test, facewashwaiting), PLATFORM_OP(test, facewash2waiting), PLATFORM_OP(test, facewash3waiting),
        PLATFORM_OP(test, heartdiamond), PLATFORM_OP(test, stardiamond), PLATFORM_OP(test, unicornstar),
        PLATFORM_OP(test, makeupcubes3), PLATFORM_OP(test, makeup1cube), PLATFORM_OP(test, makeup2cube),
        PLATFORM_OP(test, foundation1cube), PLATFORM_OP(test, foundation2cube), PLATFORM_OP(test, squarecube),
        PLATFORM_OP(test, needlewaiting), PLATFORM_OP(test, delayer), PLATFORM_OP(test, handrecaller),
        PLATFORM_OP(test, secondscenecaller), PLATFORM_OP(test, ParticleDelayer), PLATFORM_OP(test, colordelayer))

public:
    /// The chosen slime's material; null until a play button or a workshop's end sets it.
    static platform::MaterialPtr scenematerial;
    /// Which slime the activities show: 1 unicorn, 2 rainbow, 4 butterfly (3 is read but never set); 0 at start.
    static int scenenumber;

    // Scene and stage objects.
    /// Carries this component, a Camera and (for the final stage) a disabled MeshDeformerInput.
    Object maincamera;
    /// The shelves of the second half; hidden until the second half starts.
    Object leftside, rightside;
    /// Every item object, each with a BoxCollider; all are off while one item is in use.
    ObjectList Models;
    /// The slime on the table: MeshRenderer, a disabled MeshDeformer, tag "slime" once it may be pressed.
    Object slime;
    /// Parent of every piece that reached the slime.
    Object slimechild;
    /// The face-wash strands (each with a SplineComponent).
    ObjectList splines;
    /// The crushing needle: Animator ("needleanim", "needleanim0") and a disabled needlecontroller.
    Object needle;
    /// The lipstick knife: Animator ("knifeAnimationOriginal") and a disabled LocalPositionConstraint.
    Object knife;
    /// Tutorial hands: toward the pour items at the start, toward the slime after the first pour and at
    /// the final stage, toward the shelves once they are in, toward the needle at the first cube box.
    Object scene1hand, slimehand1, scene2hand, crusherhand;
    /// The unicorns' manager; hidden at the end.
    Object unicornmanager;
    /// The in-scene loading panel between the halves (carries ingameloader).
    Object loadingpanel;
    /// The activity panel shown at the end.
    Object Panel;
    /// The back bar; hidden at the end.
    Object backpanel;
    /// The ad countdown panel (carries AdLoad).
    Object AdPanel;
    /// The finished slime's material.
    platform::MaterialPtr oncomplete;
    /// Reward particles; one plays at an item end. The scene must give at least one.
    std::vector<platform::Ref<platform::ParticleSystem>> CakeParticles;

    // Items of the second half: the item that comes forward, the object sent away, the lid, the pieces
    // (each piece with a disabled BoxCollider, a kinematic Rigidbody and its box's piece tag).
    Object lipstick1, lipstick2;
    Object heartbox1, heart, heartcap;
    ObjectList heartboxdiamonds;
    Object starbox1, star, starcap;
    ObjectList starboxdiamonds;
    Object Unicornbox1, unicorn, unicorncap;
    ObjectList unicornstars;
    Object makeupkit11, makeupkitcap;
    ObjectList makeupkit1cubes;
    Object makeupkit22, makeupkit2cap;
    ObjectList makeupkit2cubes;
    Object makeupkit33, makeupkit3cap;
    ObjectList makeupcube3;
    Object foundation11, foundationcap;
    ObjectList foundation1cubes;
    Object foundation22, foundation2cap;
    ObjectList foundation2cubes;
    Object squarefoundation1, squarebox, squareboxcap;
    ObjectList squareboxcubes;

    // Items of the first half: the bottle, its closure, the dragged tool, what shows while in use.
    Object nailpolish, nailpolishbase, nailpolishcap, paint;
    Object nailpolish2, nailpolishbase2, nailpolish2cap, goldenpaint;
    Object nailpolish3, nailpolishbase3, nailpolish3cap, pinkpaint;
    Object mascara, mascarabox, mascaracap, bluepaint;
    Object spraybottle, sprayparticles;
    Object facewash, facewashcap, innerblend, scenemanager1;
    Object facewash2, facewash2cap, innerblend2, scenemanager2;
    Object facewash3, facewash3cap, innerblend3, scenemanager3;

    // Counters, 0 when the scene starts.
    /// Items selected so far; the final stage opens at 19.
    int modelcount = 0;
    /// First-half items selected so far; the second half opens at 8.
    int scenecounter = 0;
    /// Items selected since the last ad panel.
    int AdCounter = 0;
    /// Index into CakeParticles of the reward particle now playing.
    int activeparticle = 0;
    /// Pieces taken from each box so far.
    int diamondcounter = 0, starboxcounter = 0, unicornstarcounter = 0, makeupcube1counter = 0, makeup2cubecounter = 0,
        cubecounter3 = 0, foundationcube1counter = 0, foundationcube2counter = 0, squareboxcubecounter = 0;

    /// Every Models object's BoxCollider off.
    void setcolliderdeactived();
    /// Every Models object's BoxCollider on.
    void setcollideractive();
    /// Camera to the work pose over 2 s.
    void cameracaller();
    /// Camera to the overview pose over 2 s.
    void camerarecaller();
    /// First pour selection only: scene1hand out, slimehand1 in (hidden 2 s later).
    void handmover();
    /// Hides scene2hand; the first box selection shows crusherhand for 2 s.
    void hand2mover();
    /// At exactly 8 first-half selections: shows the loading panel and starts the shelves' slide.
    void secondscene();
    /// Starts secondscenecaller (the shelves slide in 3 s later); also called by the in-scene loader.
    void second2scene();
    /// Opens the final stage when modelcount is 19; otherwise nothing.
    void slimecontroller();
    /// The reward of an item end: the ad panel when AdCounter is 3, else a random reward particle.
    void AdChecker();
    /// True when a UI ray cast at the pointer hits at least one UI element.
    bool IsPointerOverUIObject() const;
    /// 3 s of game time after a lipstick selection: the knife's constraint on, so it can be dragged.
    platform::Routine co_KnifeReached();

    // Pour-item ends, called by the drag tools when their pour has run.
    void nailpolishrecaller();
    void nailpolish2recaller();
    void nailpolish3recaller();
    void mascararecaller();
    void spraybottlerecaller();
    void facewashrecaller();
    void facewash2recaller();
    void facewash3recaller();

protected:
    void update() override;

private:
    // Box-item ends, called by the piece rows when a box's count is reached.
    void recaller();
    void starrecaller();
    void unicornboxrecaller();
    void cube3recaller();
    void cube1recaller();
    void makeupkit2recaller();
    void foundation1recaller();
    void foundation2recaller();
    void squareboxrecaller();

    /// The knife's animator off (the knife is in place).
    void disabler();
    /// The needle's animator off; for an animation event, nothing in code calls it.
    void needledisabler();

    // Waiting routines of the first half (real time): enable the tool, show the paint.
    platform::Routine waiting();
    platform::Routine nailpolish4waiting();
    platform::Routine nailpolish3waiting();
    platform::Routine mascarawaiting();
    platform::Routine spraybottlewaiting();
    platform::Routine facewashwaiting();
    platform::Routine facewash2waiting();
    platform::Routine facewash3waiting();
    // Box routines (2.5 s real): the pieces' box colliders on.
    platform::Routine heartdiamond();
    platform::Routine stardiamond();
    platform::Routine unicornstar();
    platform::Routine makeupcubes3();
    platform::Routine makeup1cube();
    platform::Routine makeup2cube();
    platform::Routine foundation1cube();
    platform::Routine foundation2cube();
    platform::Routine squarecube();
    /// 2.5 s real: the needle's animator off, its needlecontroller on.
    platform::Routine needlewaiting();
    /// 5 s real: hides `activeobject`.
    platform::Routine delayer(platform::Ref<platform::GameObject> activeobject);
    /// 2 s real: hides crusherhand and slimehand1.
    platform::Routine handrecaller();
    /// 3 s real: shows the shelves, slides them in over 3 s, shows scene2hand.
    platform::Routine secondscenecaller();
    /// 2 s game: hides the reward particle at activeparticle.
    platform::Routine ParticleDelayer();
    /// 10 s real: the finished colour; 2 s more: the activity panel and the unlock flag.
    platform::Routine colordelayer();

    /// First-half items selected, for the tutorial hand.
    int hand = 0;
    /// Second-half box selections, for the tutorial hand.
    int hand2 = 0;

    // The dispatcher's rows, by kind; each returns whether the hit's tag was one of its rows.
    bool selectPourItem(platform::GameObject& hit);
    bool selectBoxItem(platform::GameObject& hit);
    bool pickPiece(platform::GameObject& hit, platform::Collider& collider);
    void pressSlime(platform::GameObject& hit);
    /// Calls the end of the box whose pieces carry `pieceTag`.
    void finishBox(std::string_view pieceTag);

    /// What some item ends do besides the common steps.
    struct EndExtras {
        bool pour = false;          ///< a first-half item: secondscene() before the reward
        bool needleBack = false;    ///< a cube box: the needle's animator plays "needleanim0"
        bool stopDragSound = false; ///< the spray bottle: its drag sound stops
        bool rewardFirst = false;   ///< the unicorn box: AdChecker before slimecontroller is scheduled
    };
    /// The steps common to every item end: `sentAway` flies to `far` over 5 s, the colliders come back
    /// and slimecontroller runs 2 s (game time) later, the camera returns, `sentAway` is hidden 5 s later
    /// (real time), and the reward runs.
    void finishItem(const Object& sentAway, std::string_view field, platform::Vector3 far, const EndExtras& extras);
    /// A pour item's end: its paint hidden, its tool (and strand maker) off, then the common steps.
    void endPour(const test_rows::ToolRow& row);
    /// A waiting routine: the row's real seconds, then its tool on and its paint shown.
    platform::Routine toolReady(const test_rows::ToolRow& row);
    /// 2.5 s real, then the box colliders of every object of `pieces` on.
    platform::Routine piecesReady(ObjectList test::*pieces, std::string_view field);
};

} // namespace slime
