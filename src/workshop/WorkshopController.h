#pragma once

// What the three workshop controllers (`test` for the unicorn, `Mermaidscenecontroller1` for the rainbow,
// `Butterflysceneconrtoller` for the butterfly workshop) do alike. Each sits on the main camera of its
// scene and drives it: the items of the first half are poured onto the slime one at a time, the boxes of
// the second half are opened and their pieces tapped onto it, then the child presses the finished slime
// and the scene ends on its activity panel.
//
// Tap dispatcher. Every frame the primary pointer is held (and, where the workshop tests it, not over the
// UI), a ray from the main camera through the pointer finds the collider under it, and the collider's tag
// picks a row: an item tag selects the item (it comes forward, the camera goes to the work pose, every
// item collider goes off), a piece tag drops that gem or cube onto the slime, "slime" starts the finish.
// Nothing keeps a stage variable: which rows can fire follows from collider and tag state, which the
// timed routines and the item ends switch.
//
// Item ends. The drag tools call the eight pour-item ends when their pour has run; the piece rows call
// the box ends when a box's count is reached; the knife finishes the lipsticks itself. Each end sends the
// item away, returns the camera, brings the item colliders back 2 s (game time) later and, in the
// workshops that reward, gives the reward (`reward()`).
//
// A workshop is this class plus a `WorkshopVariant`: its thresholds, camera poses, needle states, waits,
// row tables and unlock mapping, and a few hooks (the reward, where the finished slime is handed over,
// and any slime besides `slime`). Timing: routines marked "real" wait unscaled seconds; the delayed calls
// by name (`setcollideractive`, `slimecontroller`, `disabler`) and `co_KnifeReached` wait game seconds.
//
// Every object, list and material field is scene data set by the scene builder; the code never assigns
// them. A missing reference logs one line naming the field ("Missing reference: test.heartcap") and
// skips the step.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/routine/Operations.h"
#include "workshop/WorkshopRows.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace slime {

/// A camera pose: local position and world rotation (Euler degrees), tweened over 2 s.
struct WorkshopPose {
    platform::Vector3 position;
    platform::Vector3 rotation;
};

/// What the end of a workshop writes when it runs in scene `sceneIndex`.
struct WorkshopUnlock {
    int sceneIndex = 0;
    std::string_view key;
    int number = 0;
};

/// What tells one workshop's controller from the others.
struct WorkshopVariant {
    /// The class name, which starts every error line ("test.heartcap").
    std::string_view name;
    /// The dispatcher ignores frames whose pointer is over the UI.
    bool testsPointerOverUi = true;
    /// Where not empty: a build setting that, set true, lets presses over the UI reach the table again,
    /// as the workshop was first made.
    std::string_view tapsThroughUiSetting;
    /// The second half opens when this many first-half items were selected.
    int secondHalfAt = 8;
    /// The final stage opens when this many items were selected.
    int finalAt = 19;
    WorkshopPose work;
    WorkshopPose overview;
    WorkshopPose slime;
    float slimeFieldOfView = 35.0f;
    /// The needle's animator states: coming in, going back.
    std::string_view needleIn;
    std::string_view needleBack;
    /// Real seconds until the tutorial hands hide.
    float handSeconds = 2.0f;
    /// Real seconds from the press on the slime to its finished colour.
    float colourSeconds = 10.0f;
    std::span<const workshop_rows::PourRow> pourRows;
    std::span<const workshop_rows::LipstickRow> lipstickRows;
    std::span<const workshop_rows::BoxRow> boxRows;
    std::span<const workshop_rows::PieceRow> pieceRows;
    /// The end's flag and slime number by the active scene index; other indexes write nothing.
    std::span<const WorkshopUnlock> unlocks;
};

class WorkshopController : public platform::Component {
protected:
    using Object = platform::Ref<platform::GameObject>;
    using ObjectList = std::vector<platform::Ref<platform::GameObject>>;

    PLATFORM_OPERATIONS(
        WorkshopController, PLATFORM_OP(WorkshopController, setcolliderdeactived),
        PLATFORM_OP(WorkshopController, setcollideractive), PLATFORM_OP(WorkshopController, cameracaller),
        PLATFORM_OP(WorkshopController, camerarecaller), PLATFORM_OP(WorkshopController, handmover),
        PLATFORM_OP(WorkshopController, hand2mover), PLATFORM_OP(WorkshopController, secondscene),
        PLATFORM_OP(WorkshopController, second2scene), PLATFORM_OP(WorkshopController, slimecontroller),
        PLATFORM_OP(WorkshopController, co_KnifeReached), PLATFORM_OP(WorkshopController, nailpolishrecaller),
        PLATFORM_OP(WorkshopController, nailpolish2recaller), PLATFORM_OP(WorkshopController, nailpolish3recaller),
        PLATFORM_OP(WorkshopController, mascararecaller), PLATFORM_OP(WorkshopController, spraybottlerecaller),
        PLATFORM_OP(WorkshopController, facewashrecaller), PLATFORM_OP(WorkshopController, facewash2recaller),
        PLATFORM_OP(WorkshopController, facewash3recaller), PLATFORM_OP(WorkshopController, recaller),
        PLATFORM_OP(WorkshopController, starrecaller), PLATFORM_OP(WorkshopController, unicornboxrecaller),
        PLATFORM_OP(WorkshopController, cube3recaller), PLATFORM_OP(WorkshopController, cube1recaller),
        PLATFORM_OP(WorkshopController, makeupkit2recaller), PLATFORM_OP(WorkshopController, foundation1recaller),
        PLATFORM_OP(WorkshopController, foundation2recaller), PLATFORM_OP(WorkshopController, squareboxrecaller),
        PLATFORM_OP(WorkshopController, disabler), PLATFORM_OP(WorkshopController, needledisabler),
        PLATFORM_OP(WorkshopController, waiting), PLATFORM_OP(WorkshopController, nailpolish4waiting),
        PLATFORM_OP(WorkshopController, nailpolish3waiting), PLATFORM_OP(WorkshopController, mascarawaiting),
        PLATFORM_OP(WorkshopController, spraybottlewaiting), PLATFORM_OP(WorkshopController, facewashwaiting),
        PLATFORM_OP(WorkshopController, facewash2waiting), PLATFORM_OP(WorkshopController, facewash3waiting),
        PLATFORM_OP(WorkshopController, heartdiamond), PLATFORM_OP(WorkshopController, stardiamond),
        PLATFORM_OP(WorkshopController, unicornstar), PLATFORM_OP(WorkshopController, makeupcubes3),
        PLATFORM_OP(WorkshopController, makeup1cube), PLATFORM_OP(WorkshopController, makeup2cube),
        PLATFORM_OP(WorkshopController, foundation1cube), PLATFORM_OP(WorkshopController, foundation2cube),
        PLATFORM_OP(WorkshopController, squarecube), PLATFORM_OP(WorkshopController, needlewaiting),
        PLATFORM_OP(WorkshopController, delayer), PLATFORM_OP(WorkshopController, handrecaller),
        PLATFORM_OP(WorkshopController, secondscenecaller), PLATFORM_OP(WorkshopController, colordelayer))

public:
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
    /// The crushing needle: an Animator with the workshop's two needle states and a disabled follower.
    Object needle;
    /// The lipstick knife: an Animator with the lipsticks' states and a disabled LocalPositionConstraint.
    Object knife;
    Object scene1hand, slimehand1, scene2hand, crusherhand;
    /// The peeking props' manager; hidden at the end.
    Object unicornmanager;
    /// The in-scene loading panel between the halves.
    Object loadingpanel;
    /// The activity panel shown at the end.
    Object Panel;
    Object backpanel;
    /// The finished slime's material.
    platform::MaterialPtr oncomplete;

    // Items of the second half: the item that comes forward, the object sent away, the lid, the pieces.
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
    /// Items selected so far; the final stage opens at the variant's `finalAt`.
    int modelcount = 0;
    /// First-half items selected so far; the second half opens at the variant's `secondHalfAt`.
    int scenecounter = 0;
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
    /// First pour selection only: scene1hand out, slimehand1 in (hidden after the hand wait).
    void handmover();
    /// Hides scene2hand; the first box selection shows crusherhand until the hand wait is over.
    void hand2mover();
    /// At exactly `secondHalfAt` first-half selections: shows the loading panel and starts the shelves' slide.
    void secondscene();
    /// Starts secondscenecaller (the shelves slide in 3 s later); also called by the in-scene loader.
    void second2scene();
    /// Opens the final stage when modelcount is `finalAt`; otherwise nothing.
    void slimecontroller();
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

    /// The values of this workshop.
    const WorkshopVariant& variant() const { return variant_; }

protected:
    explicit WorkshopController(const WorkshopVariant& variant) : variant_(variant) {}

    void awake() override;
    void update() override;

    /// The reward of an item end; none unless the workshop gives one.
    virtual void reward() {}
    /// A selection of a rewarding workshop counts toward its ad panel.
    virtual void countTowardReward() {}
    /// Where the workshop's end hands the finished slime over (its statics).
    virtual void handOverMaterial(const platform::MaterialPtr& material) = 0;
    virtual void handOverNumber(int number) = 0;
    /// Slimes besides `slime`: readied with it at the final stage, coloured and switched off with it.
    virtual void readyOtherSlimes() {}
    virtual void colourOtherSlimes() {}
    virtual void stopOtherSlimes() {}

    /// "class.name", for error lines.
    std::string field(std::string_view name) const;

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
    /// 2.5 s real: the needle's animator off, its follower on.
    platform::Routine needlewaiting();
    /// 5 s real: hides `activeobject`.
    platform::Routine delayer(platform::Ref<platform::GameObject> activeobject);
    /// The hand wait (real): hides crusherhand and slimehand1.
    platform::Routine handrecaller();
    /// 3 s real: shows the shelves, slides them in over 3 s, shows scene2hand.
    platform::Routine secondscenecaller();
    /// The colour wait (real): the finished colour; 2 s more: the activity panel and the unlock flag.
    platform::Routine colordelayer();

    /// First-half items selected, for the tutorial hand.
    int hand = 0;
    /// Second-half box selections, for the tutorial hand.
    int hand2 = 0;

    // The dispatcher's rows, by kind; each returns whether the hit's tag was one of its rows.
    bool selectPourItem(platform::GameObject& hit);
    bool selectLipstick(platform::GameObject& hit);
    bool selectBoxItem(platform::GameObject& hit);
    bool pickPiece(platform::GameObject& hit, platform::Collider& collider);
    void pressSlime(platform::GameObject& hit);
    void beginSelection(const Object& item, std::string_view field, const workshop_rows::Approach& to);
    void movePart(const Object& part, std::string_view fieldName, const workshop_rows::PartStep& step);
    /// Calls the end of the box whose pieces carry `pieceTag`.
    void finishBox(std::string_view pieceTag);
    void moveCamera(const WorkshopPose& pose);
    void enableTool(const Object& tool, std::string_view fieldName, bool enabled);
    void playNeedle(std::string_view state, bool enable);

    /// What some item ends do besides the common steps.
    struct EndExtras {
        bool pour = false;          ///< a first-half item: secondscene() before the reward
        bool needleBack = false;    ///< a cube box: the needle's animator plays its going-back state
        bool stopDragSound = false; ///< the spray bottle: its drag sound stops
        bool rewardFirst = false;   ///< the unicorn box: the reward before slimecontroller is scheduled
    };
    /// The steps common to every item end: `sentAway` flies to `far` over 5 s, the colliders come back
    /// and slimecontroller runs 2 s (game time) later, the camera returns, `sentAway` is hidden 5 s later
    /// (real time), and the reward runs.
    void finishItem(const Object& sentAway, std::string_view fieldName, platform::Vector3 far, const EndExtras& extras);
    /// 2.5 s real, then the box colliders of every object of `pieces` on.
    platform::Routine piecesReady(workshop_rows::ListField pieces, std::string fieldName);
    /// A pour item's end: its paint off, its tool off, the common steps.
    void finishPour(const Object& shown, std::string_view shownField, const Object& tool, std::string_view toolField,
                    platform::Vector3 far, EndExtras extras);

    const WorkshopVariant& variant_;
    /// Whether presses over the UI are ignored: the variant's rule and its setting, read when the scene loads.
    bool testsPointerOverUi_ = true;
};

} // namespace slime

/// Declares the class's table of named operations on top of its base class's table.
#define WORKSHOP_OPERATIONS(Class, Base, ...)                                                                          \
public:                                                                                                                \
    const ::platform::OperationTable* operations() const override {                                                    \
        static const ::platform::OperationTable table(std::vector<::platform::Operation>{__VA_ARGS__},                 \
                                                      Base::operations());                                             \
        return &table;                                                                                                 \
    }                                                                                                                  \
                                                                                                                       \
private:
