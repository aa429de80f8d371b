/*
 * Checks the press inputs against the deformable slimes: which input moves which deformer, what
 * sound and haptic feedback comes with it, and how a dent grows, freezes and springs back. The
 * fixture puts an input on the main camera and a slime in the scene, then drives the pointer and
 * whole frames through the shared soft-body test scene. Two tables cover the pairings and the
 * feedback of the three main variants, and single tests cover tags, materials, mesh ownership and
 * a zero scale. Feedback is read by counting logged events, so the order of presses, frames and
 * counts matters.
 */
#include "SoftBodyTestScene.h"

#include "activities/Mermaid_MeshDeformer.h"
#include "activities/Mermaid_MeshDeformerInput1.h"
#include "activities/MeshDeformer.h"
#include "activities/MeshDeformerInput.h"
#include "activities/Tesk_MeshDeformer.h"
#include "activities/Tesk_MeshDeformerInput.h"
#include "activities/meshdeformer.h"
#include "activities/meshdeformerinput.h"
#include "platform/render/Material.h"
#include "platform/ui/Ui.h"
#include "shell/test.h"
#include "workshop/Mermaidscenecontroller1.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using platform::GameObject;
using platform::Vector3;
using softbody_test::kCentre;

// Keep these enumerators in the same order as DeformerKind's: the feedback test casts one to the
// other to get the matching slime.
enum class InputKind { Plain, Tesk, Mermaid };
enum class DeformerKind { Plain, Tesk, Mermaid };

class DeformerInputs : public softbody_test::SoftBodyTest {
protected:
    // The input on the main camera; `fill` sets its fields before it wakes, as a scene builder would.
    template <class I>
    I* addInput(const std::function<void(I&)>& fill = {}) {
        GameObject& cam = camera->gameObject();
        // While the camera object is inactive the new component does not wake, so `fill` can set
        // fields that are read on waking. Inputs added earlier to the same camera are switched off
        // and on along with it.
        cam.setActive(false);
        I* input = cam.addComponent<I>();
        if (fill) {
            fill(*input);
        }
        cam.setActive(true);
        return input;
    }

    void addInputOfKind(InputKind kind) {
        switch (kind) {
        case InputKind::Plain:
            addInput<slime::MeshDeformerInput>();
            break;
        case InputKind::Tesk:
            // The source's name is what the feedback test later counts as "sound own slime", so
            // the two strings must agree.
            addInput<slime::Tesk_MeshDeformerInput>([this](auto& in) { in.slime = ownSource("own slime"); });
            break;
        case InputKind::Mermaid:
            addInput<slime::Mermaid_MeshDeformerInput1>([this](auto& in) { in.slime = ownSource("own slime"); });
            break;
        }
    }

    slime::SpringMeshDeformer* addSlimeOfKind(DeformerKind kind) {
        switch (kind) {
        case DeformerKind::Plain:
            return addSlime<slime::MeshDeformer>();
        case DeformerKind::Tesk:
            return addSlime<slime::Tesk_MeshDeformer>();
        case DeformerKind::Mermaid:
            return addSlime<slime::Mermaid_MeshDeformer>();
        }
        // Each of the three kinds has returned by now; this serves only a value outside the enum.
        return nullptr;
    }

    // True as soon as one vertex has a velocity other than exactly zero. It looks at velocity
    // rather than position, so a push shows before the surface has moved far.
    static bool pushed(const slime::SpringMeshDeformer& d) {
        for (int i = 0; i < d.vertexCount(); ++i) {
            if (d.vertexVelocity(i) != Vector3::zero()) {
                return true;
            }
        }
        return false;
    }

    // A full-screen UI image in front of everything.
    void coverScreenWithUi() {
        platform::Canvas& canvas =
            platform::ui::makeCanvas(engine.activeScene(), "Canvas", {.referenceResolution = {1080, 1920}});
        // The stretched panel fills the canvas, so wherever a test presses, the pointer is over
        // UI.
        platform::ui::makeImage(canvas.transform(), "Panel", platform::RectDef::stretch());
    }

    // Four pixels to the right of the press point: enough to count as pointer movement while the
    // finger stays on the slime.
    void drag() { moveTo(kCentre + platform::Vector2{4, 0}); }
};

// Which deformer each input drives, and whether a UI element under the pointer stops it.
struct DriveCase {
    InputKind input;
    DeformerKind deformer;
    bool overUi;
    // Whether the slime should have received a push, after the kind and the UI have both had their
    // say.
    bool pushes;
};

class DeformerInputsDrive : public DeformerInputs, public ::testing::WithParamInterface<DriveCase> {};

// The UI goes up before the press, so a covered case never has a frame in which the finger reaches
// the slime directly. The two extra frames give a wrongly accepted push time to show in the
// velocities.
TEST_P(DeformerInputsDrive, PushesOnlyItsOwnKindAndOnlyThroughUiWhereAllowed) {
    const DriveCase c = GetParam();
    addInputOfKind(c.input);
    slime::SpringMeshDeformer* deformer = addSlimeOfKind(c.deformer);
    if (c.overUi) {
        coverScreenWithUi();
    }
    press();
    frames(2);
    EXPECT_EQ(pushed(*deformer), c.pushes);
}

// Four rows for each input: the three deformer kinds with nothing in the way, then its own kind
// under the UI panel. Only the Mermaid input still pushes through the panel, as its last row
// states.
INSTANTIATE_TEST_SUITE_P(Table, DeformerInputsDrive,
                         ::testing::Values(DriveCase{InputKind::Plain, DeformerKind::Plain, false, true},
                                           DriveCase{InputKind::Plain, DeformerKind::Tesk, false, false},
                                           DriveCase{InputKind::Plain, DeformerKind::Mermaid, false, false},
                                           DriveCase{InputKind::Plain, DeformerKind::Plain, true, false},
                                           DriveCase{InputKind::Tesk, DeformerKind::Tesk, false, true},
                                           DriveCase{InputKind::Tesk, DeformerKind::Plain, false, false},
                                           DriveCase{InputKind::Tesk, DeformerKind::Mermaid, false, false},
                                           DriveCase{InputKind::Tesk, DeformerKind::Tesk, true, false},
                                           DriveCase{InputKind::Mermaid, DeformerKind::Mermaid, false, true},
                                           DriveCase{InputKind::Mermaid, DeformerKind::Plain, false, false},
                                           DriveCase{InputKind::Mermaid, DeformerKind::Tesk, false, false},
                                           DriveCase{InputKind::Mermaid, DeformerKind::Mermaid, true, true}));

// The feedback of each variant, counted over a press held still for three frames, one frame of drag
// and the release: soft haptics, the manager's clips on the effects source, the input's own source.
struct FeedbackCase {
    InputKind input;
    long hapticsHeldStill; ///< over the press frame and three still frames
    long hapticsDrag;      ///< on the frame of drag
    long managerSlimeClip; ///< "sound slime" (PlayMusicInDrag(slime))
    long crusherClips;     ///< "sound crusher_a" (RandomizeSfx(crusher))
    // Starts of the input's own audio source, counted over the whole press and the drag.
    long ownSourceRestarts;
    // Whether lifting the finger silences the manager's effects source, even when it is playing an
    // unrelated clip.
    bool releaseStopsEffects;
};

class DeformerInputsFeedback : public DeformerInputs, public ::testing::WithParamInterface<FeedbackCase> {};

TEST_P(DeformerInputsFeedback, HapticsAndSoundsFollowTheVariant) {
    const FeedbackCase c = GetParam();
    addInputOfKind(c.input);
    // The cast picks the input's own deformer kind, for example InputKind::Mermaid, value 2,
    // becomes DeformerKind::Mermaid. With another kind the input would not push the slime at all.
    addSlimeOfKind(static_cast<DeformerKind>(c.input));
    moveTo(kCentre); // the mouse arrives first, so the press itself does not move it
    press();
    frames(3);
    // Read before the drag so that the two haptic counts separate. For Tesk it is 4, one for the
    // press frame and three for the still frames, and the drag then adds 1.
    const long stillHaptics = eventCount("haptic light");
    drag();
    EXPECT_EQ(stillHaptics, c.hapticsHeldStill);
    EXPECT_EQ(eventCount("haptic light") - stillHaptics, c.hapticsDrag);
    EXPECT_EQ(eventCount("sound slime"), c.managerSlimeClip);
    EXPECT_EQ(eventCount("sound crusher_a"), c.crusherClips);
    EXPECT_EQ(eventCount("sound own slime"), c.ownSourceRestarts);

    // Something has to be playing at the moment of the lift; on a silent source the check below
    // would report a stop for every variant.
    sound->efxSource->setClip(audio_test::tone("long", 5));
    sound->efxSource->play();
    release();
    EXPECT_EQ(!sound->efxSource->isPlaying(), c.releaseStopsEffects);
}

// The own-source column spans the drag as well: Tesk restarts on each of the 4 held frames and
// again on the drag, which makes 5, while Mermaid starts only on the drag, which makes 1.
INSTANTIATE_TEST_SUITE_P(Table, DeformerInputsFeedback,
                         ::testing::Values(
                             // soft haptic and the manager's slime clip only when the pointer moved
                             FeedbackCase{InputKind::Plain, 0, 1, 1, 0, 0, false},
                             // a haptic and a restart of its own source every frame the slime is hit
                             FeedbackCase{InputKind::Tesk, 4, 1, 0, 0, 5, true},
                             // a haptic every frame; crusher and its own source only when moved
                             FeedbackCase{InputKind::Mermaid, 4, 1, 0, 1, 1, true}));

// Pairs the Tesk input with a slime it does not drive. The tag alone has to bring the clip, while
// the missing push and haptic show that the deformer was still refused.
TEST_F(DeformerInputs, ThePopTagPlaysTheCrusherClipOnAnyHitBeforeTheDeformerTest) {
    addInputOfKind(InputKind::Tesk);
    slime::SpringMeshDeformer* deformer = addSlimeOfKind(DeformerKind::Plain); // not the Tesk kind
    deformer->gameObject().setTag("Pop");
    press();
    EXPECT_EQ(eventCount("sound crusher1"), 1);
    EXPECT_FALSE(pushed(*deformer));
    EXPECT_EQ(eventCount("haptic light"), 0);
}

// Both inputs sit on the camera together, so one press tests them at once and a single count of
// zero clears both.
TEST_F(DeformerInputs, OtherInputsIgnoreThePopTag) {
    for (const InputKind kind : {InputKind::Plain, InputKind::Mermaid}) {
        addInputOfKind(kind);
    }
    addSlimeOfKind(DeformerKind::Plain)->gameObject().setTag("Pop");
    press();
    frames(2);
    EXPECT_EQ(eventCount("sound crusher1"), 0);
}

// The loose pieces of the guess game take the material of the chosen slime number; other numbers
// leave the scene's materials.
TEST_F(DeformerInputs, TeskColoursTheLoosePiecesBySlimeNumber) {
    const auto sceneMaterial = std::make_shared<platform::Material>("scene");
    std::vector<platform::MaterialPtr> byNumber;
    for (int i = 1; i <= 4; ++i) {
        byNumber.push_back(std::make_shared<platform::Material>("slime " + std::to_string(i)));
    }
    // The values 0, 5 and -1 lie just outside the range 1 to 4 and must leave the scene's material
    // alone.
    for (const int number : {0, 1, 2, 3, 4, 5, -1}) {
        SCOPED_TRACE("slime number " + std::to_string(number));
        // Set before the holder is activated, because the input chooses the material as it wakes.
        slime::test::scenenumber = number;
        std::vector<platform::Ref<GameObject>> pieces;
        std::vector<platform::MeshRenderer*> renderers;
        // Two pieces, so that colouring only the first of the list would fail.
        for (int p = 0; p < 2; ++p) {
            GameObject* piece = GameObject::create("piece");
            auto* r = piece->addComponent<platform::MeshRenderer>();
            r->setSharedMaterial(sceneMaterial);
            pieces.emplace_back(piece);
            renderers.push_back(r);
        }
        GameObject* holder = GameObject::create("holder");
        holder->setActive(false);
        auto* input = holder->addComponent<slime::Tesk_MeshDeformerInput>();
        input->fracturematerial = pieces;
        input->fracturematerials = byNumber;
        holder->setActive(true);
        // Slime numbers start at 1 and the list at 0: number 3 expects byNumber[2], the material
        // named "slime 3". The range test comes first, so 0, 5 and -1 never index the list.
        const platform::MaterialPtr expected =
            number >= 1 && number <= 4 ? byNumber[static_cast<std::size_t>(number - 1)] : sceneMaterial;
        for (platform::MeshRenderer* r : renderers) {
            EXPECT_EQ(r->sharedMaterial(), expected);
        }
    }
}

// The choice travels through a static of the scene controller, so no controller object is needed
// here. The second round chooses an empty material, and the piece then keeps the one it already
// had.
TEST_F(DeformerInputs, MermaidGivesThePiecesTheRainbowMaterialOrLeavesThemWithoutOne) {
    const auto sceneMaterial = std::make_shared<platform::Material>("scene");
    const auto rainbow = std::make_shared<platform::Material>("rainbow");
    for (const platform::MaterialPtr& chosen : {rainbow, platform::MaterialPtr{}}) {
        slime::Mermaidscenecontroller1::scenematerial = chosen;
        GameObject* piece = GameObject::create("piece");
        auto* r = piece->addComponent<platform::MeshRenderer>();
        r->setSharedMaterial(sceneMaterial);
        GameObject* holder = GameObject::create("holder");
        // The input must find its piece list filled when it wakes, so the holder stays inactive
        // until the list is set.
        holder->setActive(false);
        holder->addComponent<slime::Mermaid_MeshDeformerInput1>()->fracturematerial = {piece};
        holder->setActive(true);
        EXPECT_EQ(r->sharedMaterial(), chosen != nullptr ? chosen : sceneMaterial);
    }
}

// Samples the depth once a second, 60 frames at a time, with the finger held still. The dent
// counts as settled when the fourth sample is within 1% of the third: at a depth of 0.50 they may
// differ by 0.005. After the lift, 240 frames must bring it below 1% of the settled depth.
TEST_F(DeformerInputs, HoldingStillDeepensTheDentUntilTheSpringBalancesIt) {
    addInputOfKind(InputKind::Plain);
    slime::SpringMeshDeformer* deformer = addSlimeOfKind(DeformerKind::Plain);
    press();
    std::vector<float> depth;
    for (int second = 0; second < 4; ++second) {
        frames(60);
        depth.push_back(deformer->dentDepth());
    }
    EXPECT_GT(depth[0], 0.01f);
    EXPECT_NEAR(depth[3], depth[2], 0.01f * depth[2]); // settled
    release();
    frames(240);
    EXPECT_LT(deformer->dentDepth(), 0.01f * depth[3]);
}

// A switched-off deformer keeps its dent exactly; switched on, it springs back.
TEST_F(DeformerInputs, ASwitchedOffDeformerOrInputFreezesTheDent) {
    auto* input = addInput<slime::MeshDeformerInput>();
    slime::SpringMeshDeformer* deformer = addSlimeOfKind(DeformerKind::Plain);
    press();
    frames(20);
    // Switched off with the finger still down, so the input goes on hitting the slime during the
    // frames that follow and the dent must hold against that too.
    deformer->setEnabled(false);
    const float frozen = deformer->dentDepth();
    // A copy of the vertices, not a reference; otherwise the comparison below would hold the mesh
    // against itself.
    const std::vector<Vector3> shape = deformer->deformingMesh->vertices();
    frames(30);
    EXPECT_EQ(deformer->deformingMesh->vertices(), shape);
    EXPECT_EQ(deformer->dentDepth(), frozen);

    // The input goes off before the deformer comes back on. In the other order the held finger
    // would push again and the dent could not spring back.
    input->setEnabled(false);
    deformer->setEnabled(true);
    frames(240);
    EXPECT_LT(deformer->dentDepth(), 0.01f * frozen); // no more pushes: it springs back while held
}

TEST_F(DeformerInputs, TheDeformerTakesTheObjectsOwnMeshNotTheSharedOne) {
    auto* deformer = addSlimeOfKind(DeformerKind::Plain);
    const platform::MeshPtr shared = deformer->gameObject().getComponent<platform::MeshFilter>()->sharedMesh();
    // Copied before the press, so any later write to the shared mesh shows up as a difference.
    const std::vector<Vector3> rest = shared->vertices();
    addInputOfKind(InputKind::Plain);
    press();
    frames(5);
    EXPECT_NE(deformer->deformingMesh, shared);
    EXPECT_EQ(shared->vertices(), rest);
    // Proves that the press did deform something; without it, the unchanged shared mesh would also
    // pass when nothing had been pushed.
    EXPECT_NE(deformer->deformingMesh->vertices(), rest);
}

// A zero x scale would divide by zero: the frame is skipped with one line, however many frames pass.
TEST_F(DeformerInputs, AZeroScaleSkipsTheStepWithOneLine) {
    addInputOfKind(InputKind::Plain);
    slime::SpringMeshDeformer* deformer = addSlimeOfKind(DeformerKind::Plain);
    // Presses first so that vertices are already moving when the scale drops to zero; a slime at
    // rest would keep its shape anyway.
    press();
    frames(5);
    deformer->transform().setLocalScale({0, 1, 1});
    const std::vector<Vector3> shape = deformer->deformingMesh->vertices();
    frames(30);
    EXPECT_EQ(lineCount("local scale x is 0"), 1);
    EXPECT_EQ(deformer->deformingMesh->vertices(), shape);
    // The mesh staying the same is not enough: an infinity or NaN in the simulated positions would
    // reach the mesh once the scale is restored.
    for (int i = 0; i < deformer->vertexCount(); ++i) {
        ASSERT_TRUE(std::isfinite(deformer->displacedVertex(i).y));
    }
    // The finger is still down, so with a usable scale the shape must start changing again within
    // two frames.
    deformer->transform().setLocalScale({1, 1, 1});
    frames(2);
    EXPECT_NE(deformer->deformingMesh->vertices(), shape);
}

// meshdeformer has no spring: a pushed vertex drifts on after the finger lifts.
TEST_F(DeformerInputs, TheSimplePairDriftsWithoutSpringAndPlaysASlimeSoundEveryHeldFrame) {
    // These lower-case classes are separate from MeshDeformerInput and MeshDeformer and differ
    // from them in name only by letter case. They have no entry in the enums above, so the test
    // adds them directly.
    camera->gameObject().addComponent<slime::meshdeformerinput>();
    auto* deformer = addSlime<slime::meshdeformer>();
    press();
    frames(3);
    // One sound for the press frame and one for each of the three held frames.
    EXPECT_EQ(eventCount("sound slimesound_a"), 4);
    sound->efxSource->setClip(audio_test::tone("long", 5));
    sound->efxSource->play();
    release();
    EXPECT_FALSE(sound->efxSource->isPlaying());
    const int top = deformer->vertexCount() / 2; // near the middle of the top grid
    const Vector3 v = deformer->vertexVelocity(top);
    // Stops the test if this vertex was not pushed, because a vertex with no velocity would pass
    // the drift checks below without moving.
    ASSERT_NE(v, Vector3::zero());
    const Vector3 before = deformer->displacedVertex(top);
    // Sixty frames make one second, so the distance moved equals the velocity in numbers: at -0.2
    // units a second the vertex ends 0.2 lower.
    frames(60);
    const Vector3 moved = deformer->displacedVertex(top) - before;
    EXPECT_NEAR(moved.x, v.x, 1e-4f); // one second at the same velocity
    EXPECT_NEAR(moved.y, v.y, 1e-4f);
    EXPECT_NEAR(moved.z, v.z, 1e-4f);
    // Compared exactly, as neither spring nor damping may touch the velocity after the lift; the
    // positions need a tolerance because they add up sixty rounded steps.
    EXPECT_EQ(deformer->vertexVelocity(top), v);
    EXPECT_EQ(eventCount("haptic light"), 0);
}

} // namespace
