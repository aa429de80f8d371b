// The unicorn workshop's layout built into a real engine with physics: the objects the controller
// needs, their tags and pieces, that every item's numbers land in view of the camera pose in use, and
// screenshots from the camera's poses (saved as workshop-layout/<shot>.png in the test's working
// folder, to be looked at by eye).

#include "support/EngineFixture.h"

#include "activities/MeshDeformer.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/kits/LocalPositionConstraint.h"
#include "platform/kits/SplineComponent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "workshop/UnicornWorkshopLayout.h"
#include "workshop/props/SplineGenerator.h"
#include "workshop/props/needlecontroller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;
using Layout = slime::UnicornWorkshopLayout;

// The camera poses the controller moves to.
struct Pose {
    Vector3 position;
    // Degrees about the x axis; pose() sets the other two angles to zero.
    float tilt;
    float fieldOfView;
};
constexpr Pose kWork{{-1.425f, 1.5f, 1.2f}, 27.065f, 60.0f};
constexpr Pose kOverview{{-1.52f, 3.5f, 0.21f}, 39.3489f, 60.0f};
// The camera stands higher and tilts further down than in the other poses, and the narrower field
// of 35 degrees enlarges the slime. The controller test expects the same field of view in the
// final stage.
constexpr Pose kSlime{{-1.43f, 4.21f, 0.98f}, 52.729f, 35.0f};

// What a selection does to an item: its local target, its world rotation if any, its scale if any.
struct Selection {
    const char* tag;
    // A pointer to member, so one table serves all the tests: each applies it to its own layout as
    // layout.*row.item.
    GameObject* Layout::*item;
    // Local to the item's parent, so for an item on a shelf the place in the world also depends on
    // where the shelf stands.
    Vector3 target;
    // Empty means that the selection leaves the item's own rotation, or scale, as it is.
    std::optional<Vector3> rotation;
    std::optional<Vector3> scale;
};

// The order matters: the first eleven rows are the lipsticks and box items of the shelves and the
// last eight are the pour items, and the test of the poses splits the table at row 11. The rows
// are built on the first call and then shared, so the reference stays valid.
const std::vector<Selection>& selections() {
    static const std::vector<Selection> rows = {
        {"Lipstick1",
         &Layout::lipstick1,
         {0.688f, 1.7f, -4.73f},
         Vector3{11.034f, 267.167f, 359.457f},
         Vector3{0.5f, 0.5f, 0.5f}},
        {"lipstick 2",
         &Layout::lipstick2,
         {0.688f, 1.7f, -4.73f},
         Vector3{11.034f, 267.167f, 359.457f},
         Vector3{0.5f, 0.5f, 0.5f}},
        {"heartbox", &Layout::heartbox1, {-0.17295f, 1.657f, -3.73f}, Vector3{74.691f, 183.851f, 0.0f}, std::nullopt},
        {"makeupkit3", &Layout::makeupkit33, {-0.11f, 1.64f, -3.83f}, Vector3{68.35f, 178.88f, 359.46f}, std::nullopt},
        {"makeupkit1",
         &Layout::makeupkit11,
         {0.31f, 1.799f, -4.21f},
         Vector3{1.262f, 89.52f, 298.5f},
         Vector3{1.37f, 1.37f, 1.37f}},
        {"starbox",
         &Layout::starbox1,
         {0.3001f, 1.81f, -3.92f},
         Vector3{62.0f, 183.8f, 0.0f},
         Vector3{0.98529f, 0.98529f, 0.98529f}},
        {"foundation1", &Layout::foundation11, {-0.02f, 1.232f, -3.469f}, Vector3{50.17f, 182.38f, 0.0f}, std::nullopt},
        {"makeupkit2", &Layout::makeupkit22, {0.398f, 1.352f, -3.667f}, Vector3{63.486f, 178.129f, 0.0f}, std::nullopt},
        {"sqaurebox",
         &Layout::squarefoundation1,
         {-0.203f, 1.6f, -3.99f},
         Vector3{60.73f, 179.02f, 359.15f},
         Vector3{0.8398f, 0.8398f, 0.8398f}},
        {"foundation2",
         &Layout::foundation22,
         {0.341f, 1.503f, -4.018f},
         Vector3{51.323f, 177.079f, 0.0f},
         Vector3{1.0f, 1.0f, 1.0f}},
        {"unicorn",
         &Layout::Unicornbox1,
         {-0.05f, 1.679f, -4.282f},
         Vector3{298.33f, 355.99f, 3.53f},
         Vector3{1.142f, 1.142f, 1.142f}},
        {"nailpolish2", &Layout::nailpolish2, {0.02f, 0.5f, 1.44f}, std::nullopt, Vector3{1.0f, 1.0f, 1.0f}},
        {"nailpolish", &Layout::nailpolish, {0.02f, 0.5f, 1.44f}, std::nullopt, Vector3{1.6517f, 1.6517f, 1.6517f}},
        {"nailpolish3", &Layout::nailpolish3, {-0.028f, 0.7f, 1.11f}, std::nullopt, Vector3{0.5f, 0.5f, 0.5f}},
        {"mascara", &Layout::mascara, {-0.02f, 0.9f, 1.14f}, std::nullopt, Vector3{0.7f, 0.7f, 0.7f}},
        {"spraybottle",
         &Layout::spraybottle,
         {1.7152f, 1.0f, 0.8003f},
         Vector3{41.701f, 267.675f, 358.452f},
         Vector3{0.84f, 0.84f, 0.84f}},
        {"facewash1",
         &Layout::facewash,
         {0.14f, 1.23f, 1.21f},
         Vector3{15.298f, 0.0f, 0.0f},
         Vector3{1.0f, 1.0f, 1.0f}},
        {"facewash2",
         &Layout::facewash2,
         {0.14f, 1.23f, 1.21f},
         Vector3{344.86f, 171.34f, 2.26f},
         Vector3{0.7f, 0.7f, 0.7f}},
        {"facewash3",
         &Layout::facewash3,
         {0.14f, 1.23f, 1.21f},
         Vector3{344.86f, 171.34f, 2.26f},
         Vector3{0.94f, 0.87f, 0.87f}},
    };
    return rows;
}

class UnicornWorkshopLayoutTest : public testing_support::EngineTest {
protected:
    // The layout is built straight into the active scene and no game is run, so the tests put the
    // camera, shelves and items by hand where the controller would bring them.
    UnicornWorkshopLayoutTest() {
        platform::Screen::setSize(540, 960);
        engine.addSubsystem(&physics);
        layout = slime::buildUnicornWorkshopLayout(engine.activeScene());
        camera = layout.maincamera->getComponent<platform::Camera>();
    }

    void pose(const Pose& p) {
        layout.maincamera->transform().setLocalPosition(p.position);
        layout.maincamera->transform().setEulerAngles({p.tilt, 0.0f, 0.0f});
        camera->setFieldOfView(p.fieldOfView);
    }

    /// True when the world point shows inside the frame, `margin` pixels in from its edges.
    bool onScreen(Vector3 world, float margin = 0.0f) const {
        // The depth check is needed because a point behind the camera can also project to pixels
        // inside the frame. With a margin of 40, x must lie in 40 to 500 and y in 40 to 920.
        const Vector3 s = camera->worldToScreenPoint(world);
        return s.z > 0.0f && s.x >= margin && s.y >= margin && s.x <= 540.0f - margin && s.y <= 960.0f - margin;
    }

    /// Puts an item where its selection takes it.
    static void bringForward(GameObject& item, const Selection& row) {
        // Position and scale are local while the rotation is set in the world. Shelf items
        // therefore land in the right place only after slideShelvesIn().
        item.transform().setLocalPosition(row.target);
        if (row.rotation) {
            item.transform().setEulerAngles(*row.rotation);
        }
        if (row.scale) {
            item.transform().setLocalScale(*row.scale);
        }
    }

    /// The middle of everything the item draws, in the world.
    static Vector3 drawnMiddle(const GameObject& item) {
        // The box starts as a point at the item's own position, so an item that draws nothing
        // still gives a usable answer. That point also counts towards the middle: a pivot at 0
        // with drawing from 1 to 3 gives 1.5, not 2.
        platform::Bounds box{item.transform().position(), {}};
        for (const platform::Renderer* r : item.getComponentsInChildren<platform::Renderer>()) {
            box.encapsulate(r->bounds());
        }
        return box.center;
    }

    // Puts both shelves at the end of their slide at once. The shelves must also be activated,
    // because the layout starts with them hidden.
    void slideShelvesIn() {
        layout.leftside->setActive(true);
        layout.rightside->setActive(true);
        layout.leftside->transform().setLocalPosition({2.37f, -0.331f, -1.71f});
        layout.rightside->transform().setLocalPosition({3.04f, -0.3318f, -1.75f});
    }

    platform::PhysicsWorld physics;
    Layout layout;
    platform::Camera* camera = nullptr;
};

TEST_F(UnicornWorkshopLayoutTest, TheControllersObjectsAreThereWithTheirTagsAndPieces) {
    for (const Selection& row : selections()) {
        // A fatal check, because the later tests dereference these members without asking again.
        ASSERT_NE(layout.*row.item, nullptr) << row.tag;
    }
    // One tagged collider per item, on the part that leaves, and nothing else in the list.
    std::multiset<std::string> tags;
    for (GameObject* model : layout.Models) {
        ASSERT_NE(model->getComponent<platform::BoxCollider>(), nullptr) << model->name();
        EXPECT_TRUE(model->getComponent<platform::BoxCollider>()->enabled()) << model->name();
        tags.insert(model->tag());
    }
    // The equal sizes together with one hit for each tag leave no room for a second collider of an
    // item or for a stray one. The multiset keeps duplicates, which a plain set would hide.
    ASSERT_EQ(layout.Models.size(), selections().size());
    for (const Selection& row : selections()) {
        EXPECT_EQ(tags.count(row.tag), 1U) << row.tag;
    }

    struct PieceList {
        const std::vector<GameObject*> Layout::*list;
        const char* tag;
        // A lower bound, so the layout may hold more pieces than this without failing. Eleven for
        // the square box means at least one cube to take besides the ten that stay.
        std::size_t atLeast;
    };
    const PieceList lists[] = {
        {&Layout::heartboxdiamonds, "diamond", 20},
        {&Layout::starboxdiamonds, "diamond1", 28},
        {&Layout::unicornstars, "unicornboxstar", 1},
        {&Layout::makeupcube3, "makeupcube3", 75},
        {&Layout::makeupkit1cubes, "makeupcube1", 80},
        {&Layout::makeupkit2cubes, "makeupkit2cube", 80},
        {&Layout::foundation1cubes, "foundationcube1", 30},
        {&Layout::foundation2cubes, "foundationcube2", 30},
        {&Layout::squareboxcubes, "squareboxcube", 11},
        {&Layout::lipstick1slices, "lip", 3},
        {&Layout::lipstick2slices, "lip2", 3},
    };
    for (const PieceList& l : lists) {
        const auto& pieces = layout.*l.list;
        EXPECT_GE(pieces.size(), l.atLeast) << l.tag;
        for (GameObject* piece : pieces) {
            EXPECT_EQ(piece->tag(), l.tag);
            auto* body = piece->getComponent<platform::Rigidbody>();
            ASSERT_NE(body, nullptr) << piece->name();
            // Kinematic and without gravity, a piece rests in its box until it is released;
            // otherwise it would fall as soon as physics ran.
            EXPECT_TRUE(body->isKinematic());
            EXPECT_FALSE(body->useGravity());
            ASSERT_NE(piece->getComponent<platform::BoxCollider>(), nullptr);
            // Box pieces wait for their box's routine; the lipstick slices meet the knife at once.
            const bool slice = std::string(l.tag).starts_with("lip");
            EXPECT_EQ(piece->getComponent<platform::BoxCollider>()->enabled(), slice) << piece->name();
        }
    }
    EXPECT_EQ(layout.slime->tag(), "slime1");
    ASSERT_NE(layout.slime->getComponent<slime::MeshDeformer>(), nullptr);
    // The deformer has to be there but switched off, since the controller enables it only when the
    // final stage opens.
    EXPECT_FALSE(layout.slime->getComponent<slime::MeshDeformer>()->enabled());
    EXPECT_FALSE(layout.leftside->activeSelf());
    EXPECT_FALSE(layout.rightside->activeSelf());
    EXPECT_TRUE(layout.scene1hand->activeSelf());
    for (GameObject* hidden : {layout.slimehand1, layout.scene2hand, layout.crusherhand, layout.paint,
                               layout.goldenpaint, layout.pinkpaint, layout.bluepaint, layout.sprayparticles}) {
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
    }
    EXPECT_FALSE(layout.CakeParticles.empty());
    EXPECT_TRUE(layout.oncomplete);

    auto* needle = layout.needle->getComponent<platform::Animator>();
    ASSERT_NE(needle, nullptr);
    // Animator states are looked up by their text, so the names have to match to the letter,
    // including the space in the knife's second one.
    EXPECT_TRUE(needle->hasState("needleanim") && needle->hasState("needleanim0"));
    EXPECT_FALSE(layout.needle->getComponent<slime::needlecontroller>()->enabled());
    auto* knife = layout.knife->getComponent<platform::Animator>();
    ASSERT_NE(knife, nullptr);
    EXPECT_TRUE(knife->hasState("knifeAnimationOriginal") && knife->hasState("knifeAnimation 0"));
    EXPECT_FALSE(layout.knife->getComponent<platform::LocalPositionConstraint>()->enabled());
    EXPECT_TRUE(layout.knife->getComponent<platform::BoxCollider>()->isTrigger());

    ASSERT_EQ(layout.splines.size(), 3U);
    // The two arrays and layout.splines are matched by index: manager i must lay spline i from
    // bottle i. A swapped pair would still have all its components, which is why the links
    // themselves are compared.
    GameObject* managers[] = {layout.scenemanager1, layout.scenemanager2, layout.scenemanager3};
    GameObject* bottles[] = {layout.facewash, layout.facewash2, layout.facewash3};
    for (int i = 0; i < 3; ++i) {
        auto* maker = managers[i]->getComponent<slime::SplineGenerator>();
        ASSERT_NE(maker, nullptr);
        EXPECT_FALSE(maker->enabled());
        EXPECT_EQ(maker->spline.get(), layout.splines[static_cast<std::size_t>(i)]);
        EXPECT_EQ(maker->tool.get(), bottles[i]);
        EXPECT_NE(layout.splines[static_cast<std::size_t>(i)]->getComponent<platform::SplineComponent>(), nullptr);
    }
    for (GameObject* squeezed : {layout.tubeblend, layout.innerblend, layout.tubeblend2, layout.innerblend2,
                                 layout.tubeblend3, layout.innerblend3}) {
        auto* skin = squeezed->getComponent<platform::SkinnedMeshRenderer>();
        ASSERT_NE(skin, nullptr) << squeezed->name();
        // The squeeze is drawn with a blend shape, so a mesh without one would have nothing to
        // drive.
        EXPECT_GE(skin->sharedMesh()->blendShapeCount(), 1);
    }
    ASSERT_EQ(layout.unicorns.size(), 3U);
}

// The tagged part of each item must be one the controller hides or sends away during or at the end of
// its use, or the finished item could be picked again once the colliders come back.
TEST_F(UnicornWorkshopLayoutTest, EveryTaggedColliderLeavesWithItsItem) {
    // Kept by hand in step with what the controller hides or sends away. The check runs one way: a
    // model that is not listed fails, but a listed object that is absent from Models goes
    // unnoticed here.
    const std::vector<GameObject*> leaving = {
        layout.nailpolishbase, layout.nailpolishbase2, layout.nailpolishbase3, layout.mascarabox,
        layout.spraybottle,    layout.facewashcap,     layout.facewash2cap,    layout.facewash3cap,
        layout.lipstickback,   layout.lipstickback2,   layout.heartcap,        layout.starcap,
        layout.unicorncap,     layout.makeupkit11,     layout.makeupkit2cap,   layout.makeupkit3cap,
        layout.foundationcap,  layout.foundation2cap,  layout.squareboxcap};
    for (GameObject* model : layout.Models) {
        const bool leaves = std::find(leaving.begin(), leaving.end(), model) != leaving.end();
        EXPECT_TRUE(leaves) << model->name() << " (" << model->tag() << ") stays behind";
    }
}

// Pieces still in a box when it ends fly off (and hide) with what is sent away, except the square
// box's last ten, which stay where the box was and fall out by themselves.
TEST_F(UnicornWorkshopLayoutTest, LeftoverPiecesLeaveWithTheirBoxExceptTheSquareBoxs) {
    struct Box {
        const std::vector<GameObject*> Layout::*pieces;
        GameObject* Layout::*sentAway;
        // False for the square box alone: its cubes must not hang under the part that is sent
        // away, or the last ten would fly off with it.
        bool goWith;
    };
    const Box boxes[] = {{&Layout::heartboxdiamonds, &Layout::heart, true},
                         {&Layout::starboxdiamonds, &Layout::star, true},
                         {&Layout::unicornstars, &Layout::unicorn, true},
                         {&Layout::makeupkit1cubes, &Layout::makeupkit11, true},
                         {&Layout::foundation2cubes, &Layout::foundation22, true},
                         {&Layout::squareboxcubes, &Layout::squarebox, false}};
    for (const Box& b : boxes) {
        const GameObject& away = *(layout.*b.sentAway);
        for (GameObject* piece : layout.*b.pieces) {
            EXPECT_EQ(piece->transform().isChildOf(away.transform()), b.goWith)
                << piece->name() << " / " << away.name();
        }
    }
    for (GameObject* cube : layout.squareboxcubes) {
        // The cubes still belong to the item as a whole, so they come forward with it although
        // they are not under the squarebox part.
        EXPECT_TRUE(cube->transform().isChildOf(layout.squarefoundation1->transform())) << cube->name();
    }
}

TEST_F(UnicornWorkshopLayoutTest, EveryItemComesForwardIntoTheWorkPoseAndItsClosureFliesOffScreen) {
    pose(kWork);
    // Has to come before bringForward(), because the targets of the shelf items are measured from
    // their shelves.
    slideShelvesIn();
    for (const Selection& row : selections()) {
        GameObject& item = *(layout.*row.item);
        bringForward(item, row);
        EXPECT_TRUE(onScreen(drawnMiddle(item), 40.0f)) << row.tag << " is not in view in the work pose";
    }
    // Lids, closures and sent-away objects end some 26 units off (9 for the boxes' flip lids).
    struct Far {
        GameObject* Layout::*object;
        Vector3 target;
    };
    const Far far[] = {{&Layout::nailpolishbase, {0, 0.63f, -26.78f}},  {&Layout::mascarabox, {-26.01f, 0.63f, 2.78f}},
                       {&Layout::facewashcap, {-26.01f, 0.63f, 2.78f}}, {&Layout::heartcap, {9.058f, 0.079f, -0.008f}},
                       {&Layout::unicorncap, {-26.01f, 1.7f, 2.78f}},   {&Layout::foundationcap, {0, 1.7f, -26.78f}},
                       {&Layout::heart, {-26.01f, 1.7f, 2.78f}},        {&Layout::makeupkit22, {-26.01f, 1.7f, 2.78f}},
                       {&Layout::nailpolishcap, {0, 1.7f, -26.78f}},    {&Layout::facewash2, {-26.01f, 1.7f, 2.78f}}};
    for (const Far& f : far) {
        GameObject& object = *(layout.*f.object);
        // The target is local, and the items were brought forward in the loop above, so each part
        // is tested from the place its parent has while in use.
        object.transform().setLocalPosition(f.target);
        // Both poses are tried because the camera changes between them, and a part that is out of
        // sight in one could still show in the other.
        for (const Pose& p : {kWork, kOverview}) {
            pose(p);
            EXPECT_FALSE(onScreen(drawnMiddle(object))) << object.name() << " stays in view";
        }
    }
}

TEST_F(UnicornWorkshopLayoutTest, ThePosesFrameTheSlimeAndTheShelvesSlideIntoView) {
    // Aims 0.15 above the slime's origin, into its body. The margin of 150 used below leaves x
    // from 150 to 390 and y from 150 to 810.
    const Vector3 slime = layout.slime->transform().position() + Vector3{0, 0.15f, 0};
    for (const Pose& p : {kWork, kOverview, kSlime}) {
        pose(p);
        EXPECT_TRUE(onScreen(slime, 150.0f)) << "the slime is off the middle at tilt " << p.tilt;
    }
    // The pour items stand in view at the start; the box items wait on the shelves out of view (their
    // shelves hidden besides) until the shelves slide in.
    pose(kOverview);
    const auto& rows = selections();
    // The index of the first pour item in selections(). A row added or moved across that border
    // needs this number changed too.
    const std::size_t firstPour = 11;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool pour = i >= firstPour;
        // Compares with `pour` instead of expecting true, so a box item that already shows fails
        // just as a hidden pour item does.
        EXPECT_EQ(onScreen(drawnMiddle(*(layout.*rows[i].item)), 10.0f), pour) << rows[i].tag << " at the start";
    }
    slideShelvesIn();
    for (std::size_t i = 0; i < firstPour; ++i) {
        EXPECT_TRUE(onScreen(drawnMiddle(*(layout.*rows[i].item)), 10.0f)) << rows[i].tag << " with the shelves in";
    }
}

// --- screenshots ------------------------------------------------------------------------------------

struct Shot {
    // Names the saved picture and, with its dashes replaced, the test case, so it must be unique
    // among the shots.
    const char* file;
    Pose pose;
    // Also stands for the second half of the game: the pour items and the first hand are hidden
    // when it is set.
    bool shelves;
    // Must equal a tag of the table exactly, as in "Lipstick1" with its capital. A tag that
    // matches no row brings nothing forward and raises no error.
    const char* forward; ///< the tag of the item brought forward, or nullptr
    /// What happens before the picture: the box's pieces tapped out and fallen, or a face-wash strand laid.
    enum class Play { Still, TapOut, Strand } play = Play::Still;
};

// Each shot is a test of its own with a freshly built layout, so pieces scattered or items moved
// for one picture do not appear in the next.
class UnicornWorkshopLook : public UnicornWorkshopLayoutTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(UnicornWorkshopLook, ShowsABrightTableWithTheSlime) {
    const Shot& shot = GetParam();
    platform::RenderSystem renderer(engine);
    // On a machine without a GL context the picture cannot be drawn, so the test is skipped with
    // the reason and does not fail.
    if (!renderer.openOffscreen()) {
        GTEST_SKIP() << "no GL context: " << renderer.unavailableReason();
    }
    if (shot.shelves) {
        slideShelvesIn();
        for (const Selection& row : selections()) {
            // These conditions pick out the eight pour rows: three tags with "nail", the mascara,
            // three that start with "face" and the spray bottle.
            if (std::string(row.tag).find("nail") != std::string::npos || std::string(row.tag) == "mascara" ||
                std::string(row.tag).starts_with("face") || std::string(row.tag) == "spraybottle") {
                (layout.*row.item)->setActive(false); // the first half is over
            }
        }
        layout.scene1hand->setActive(false);
    }
    if (shot.forward != nullptr) {
        for (const Selection& row : selections()) {
            if (std::string(row.tag) == shot.forward) {
                bringForward(*(layout.*row.item), row);
            }
        }
    }
    if (shot.play == Shot::Play::TapOut) {
        // Every cube of makeup kit 1 tapped out as the piece row does it, then 1.5 s of falling.
        layout.makeupkitcap->setActive(false);
        for (GameObject* cube : layout.makeupkit1cubes) {
            cube->getComponent<platform::BoxCollider>()->setEnabled(true);
            auto* body = cube->getComponent<platform::Rigidbody>();
            body->setUseGravity(true);
            // Must come before the push, since a kinematic body does not respond to forces.
            body->setIsKinematic(false);
            // The force follows the cube's own axes, so in a tilted box the cubes leave along the
            // tilt and not straight up.
            body->addRelativeForce({0.0f, 2.5f, 0.0f}, platform::ForceMode::Impulse);
            // The true keeps the cube's place in the world while its parent changes, so it does
            // not jump as it leaves the kit.
            cube->transform().setParent(&layout.slimechild->transform(), true);
        }
        frames(90);
        // They come down on the slime and the table around it; none stays up or falls through.
        int near = 0, lost = 0;
        for (GameObject* cube : layout.makeupkit1cubes) {
            const Vector3 p = cube->transform().position();
            const Vector3 d = p - layout.slime->transform().position();
            // Near means within 1.2 of the slime along x and z and between -0.02 and 0.4 in
            // height. A cube resting at 0.5, or one that rolled further away, counts neither here
            // nor as lost, which is why the check below asks for 60 and not for all of them.
            near += std::abs(d.x) < 1.2f && std::abs(d.z) < 1.2f && p.y > -0.02f && p.y < 0.4f ? 1 : 0;
            lost += p.y <= -0.02f ? 1 : 0;
        }
        EXPECT_GE(near, 60) << "cubes tapped out of the box in use land on and around the slime";
        EXPECT_EQ(lost, 0);
    }
    if (shot.play == Shot::Play::Strand) {
        // The face wash drawn in a loop over the slime, laying its strand, with the item colliders off and
        // the cap gone, as in use.
        for (GameObject* model : layout.Models) {
            model->getComponent<platform::BoxCollider>()->setEnabled(false);
        }
        layout.facewashcap->setActive(false);
        auto* maker = layout.scenemanager1->getComponent<slime::SplineGenerator>();
        // Enabled only for the loop: one frame per step lays one point, which gives the 120
        // counted below. Switched off again, it adds none in the frame before the picture.
        maker->setEnabled(true);
        const Vector3 centre = layout.slime->transform().position();
        for (int i = 0; i < 120; ++i) {
            // Steps of 0.09 radians reach 10.71 at the last one, about 1.7 turns. The radius
            // shrinks meanwhile to 0.524 of its start, from 0.35 to about 0.18 along x, so the
            // second turn lies inside the first.
            const float a = static_cast<float>(i) * 0.09f;
            layout.facewash->transform().setPosition(centre + Vector3{0.35f * std::cos(a) * (1.0f - 0.004f * i), 0.65f,
                                                                      0.3f * std::sin(a) * (1.0f - 0.004f * i)});
            frames(1);
        }
        maker->setEnabled(false);
        EXPECT_EQ(layout.splines[0]->getComponent<platform::SplineComponent>()->pointCount(), 120);
    }
    engine.frame(1.0 / 60);
    // Posed after the last engine frame, so nothing run in that frame can move the camera before
    // the picture is drawn.
    pose(shot.pose);
    ASSERT_TRUE(renderer.renderNow());
    const std::filesystem::path file =
        std::filesystem::current_path() / "workshop-layout" / (std::string(shot.file) + ".png");
    ASSERT_TRUE(renderer.saveScreenshot(file));

    const platform::TexturePtr frame = renderer.readFrame();
    std::set<std::uint32_t> colours;
    int dark = 0;
    // Every third pixel in both directions, which is one in nine: 180 x 320 = 57600 samples for a
    // frame of 540 x 960.
    for (int y = 0; y < frame->height(); y += 3) {
        for (int x = 0; x < frame->width(); x += 3) {
            const platform::Color c = frame->getPixel(x, y);
            // Packs five bits per channel, so shades that are almost equal count as one. Red 1,
            // green 0.5 and blue 0 become 31, 15 and 0, packed as 32224.
            colours.insert(static_cast<std::uint32_t>(c.r * 31) << 10 | static_cast<std::uint32_t>(c.g * 31) << 5 |
                           static_cast<std::uint32_t>(c.b * 31));
            // A sum under 0.45 means that the channels average less than 0.15.
            dark += c.r + c.g + c.b < 0.45f ? 1 : 0;
        }
    }
    EXPECT_GE(colours.size(), 120U) << "the frame looks flat";
    // Dividing by 9 gives the number of samples and by 50 their fiftieth part: 540 x 960 / 9 / 50
    // = 1152 dark samples is the limit.
    EXPECT_LT(dark, frame->width() * frame->height() / 9 / 50) << "more than 2% of the frame is dark";
    // The slime's middle shows the slime, not the wooden table.
    const Vector3 s = camera->worldToScreenPoint(layout.slime->transform().position() + Vector3{0, 0.25f, 0});
    // The screen point is used as a pixel index without scaling, so the frame must have the size
    // set for the screen.
    const platform::Color slime = frame->getPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    // A sum of 1.8 asks for an average of 0.6 per channel.
    EXPECT_GT(slime.r + slime.g + slime.b, 1.8f) << "the slime's middle is not the pale slime";
}

INSTANTIATE_TEST_SUITE_P(
    Poses, UnicornWorkshopLook,
    ::testing::Values(Shot{"start", kOverview, false, nullptr}, Shot{"work-nailpolish", kWork, false, "nailpolish"},
                      Shot{"work-facewash", kWork, false, "facewash2"}, Shot{"shelves", kOverview, true, nullptr},
                      Shot{"work-heartbox", kWork, true, "heartbox"},
                      Shot{"work-makeupkit1", kWork, true, "makeupkit1"},
                      Shot{"work-lipstick", kWork, true, "Lipstick1"}, Shot{"slime", kSlime, true, nullptr},
                      Shot{"work-kit-tapped-out", kWork, true, "makeupkit1", Shot::Play::TapOut},
                      Shot{"work-strand", kWork, false, "facewash1", Shot::Play::Strand}),
    [](const ::testing::TestParamInfo<Shot>& info) {
        std::string name = info.param.file;
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so
        // "work-kit-tapped-out" becomes "work_kit_tapped_out". The picture's file keeps its
        // dashes.
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace
