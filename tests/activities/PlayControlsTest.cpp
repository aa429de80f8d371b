// The poke, magnet and racket controllers on a small stage: a slime dome under a camera looking
// straight down, the sound and haptics managers with test clips, real pointer events, real physics
// (the racket's trigger contacts come from the fixed step).

#include "SoftBodyTestScene.h"

#include "activities/FollowFinger.h"
#include "activities/MagnetPull.h"
#include "activities/MeshDeformer.h"
#include "activities/PokeDent.h"
#include "activities/animatorcontrols.h"
#include "activities/magnetcontrols.h"
#include "activities/racketcontrols.h"
#include "assets/PlayProps.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using softbody_test::kCentre;

// A point on the screen where the slime is not.
const Vector2 kBeside{40, 900};

// Holds what the poke, magnet and racket tests share. Each controller is added by the test or by a
// derived fixture, after the clips below are in place.
class PlayControls : public softbody_test::SoftBodyTest {
protected:
    // Each clip carries the name that later appears in the event log, so eventCount("sound
    // poking") counts the plays of this one.
    PlayControls() {
        sound->poking = audio_test::tone("poking", 0.3);
        sound->paste = audio_test::tone("paste", 0.4);
        sound->racketupsound = audio_test::tone("racketupsound", 0.4);
    }

    // The slime as the poke and racket scenes have it: tagged "slyme", its collider and animator on
    // itself; each state just moves a child so it can be told apart.
    GameObject* addAnimatedSlime(const std::vector<std::string>& states) {
        GameObject* slime = &addSlime<slime::MeshDeformer>("slime")->gameObject();
        slime->setTag("slyme");
        // The clips address this child by name, so both must say "mover".
        GameObject::create("mover", &slime->transform());
        auto* animator = slime->addComponent<platform::Animator>();
        for (const std::string& state : states) {
            platform::AnimationClip clip(state);
            // One second long, rising from 0 to 1. The movement is the same for every state; the
            // tests tell them apart by the state's name.
            clip.positionKey("mover", 0.0f, {}).positionKey("mover", 1.0f, {0, 1, 0});
            animator->addState(state, std::move(clip));
        }
        return slime;
    }

    // The panel stretches over the whole canvas, so any later pointer position, kCentre and
    // kBeside included, lies over the UI.
    void coverScreenWithUi() {
        platform::Canvas& canvas =
            platform::ui::makeCanvas(engine.activeScene(), "Canvas", {.referenceResolution = {1080, 1920}});
        platform::ui::makeImage(canvas.transform(), "Panel", platform::RectDef::stretch());
    }

    // Adds no waiting of its own, so the delays a test measures start practically at the press.
    void tap(Vector2 at = kCentre) {
        press(at);
        release(at);
    }
};

// Empty until a state has been played, which is how the tests recognise a slime that was left
// alone.
std::string stateOf(GameObject* slime) {
    return slime->getComponent<platform::Animator>()->currentStateName();
}

// --- poke ---------------------------------------------------------------------------------------

TEST_F(PlayControls, FourPokesPlayTheFourHandsThenTheSceneStartsOver) {
    std::vector<std::string> loaded;
    std::vector<platform::SceneEntry> table;
    // Ten entries, because the fourth poke loads index 9. Each loader only notes its name; `i` is
    // captured by value since it is gone when the loader runs.
    for (int i = 0; i < 10; ++i) {
        table.push_back({"scene " + std::to_string(i),
                         [i, &loaded](platform::Scene&) { loaded.push_back("scene " + std::to_string(i)); }});
    }
    engine.setSceneTable(std::move(table));
    GameObject* slime = addAnimatedSlime({"hand1", "hand2", "hand3", "hand4"});
    auto* poke = GameObject::create("animatorcontrols")->addComponent<slime::animatorcontrols>();
    poke->slime = slime;
    frames(1);

    // Each round taps once and checks what happens at once (state, count, haptic, tag), then the
    // sound about a second later, then the tag's return.
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        tap();
        EXPECT_EQ(stateOf(slime), "hand" + std::to_string(n));
        EXPECT_EQ(poke->touchcounter, n);
        EXPECT_EQ(eventCount("haptic medium"), n);
        // Without its tag the slime takes no further poke until the routine gives it back.
        EXPECT_EQ(slime->tag(), "Untagged");
        // The poking sound waits for the hand's finger: a second.
        runFor(0.9);
        // At 0.9 s only the earlier rounds' sounds have played; at 1.1 s this round's has joined
        // them.
        EXPECT_EQ(eventCount("sound poking"), n - 1);
        runFor(0.2);
        EXPECT_EQ(eventCount("sound poking"), n);
        // The tag is back 0.9 + 0.2 + 2.0 = 3.1 s after the tap. The last round skips this wait so
        // that the check after the loop can see that no scene has loaded yet.
        if (n < 4) {
            runFor(2.0);
            EXPECT_EQ(slime->tag(), "slyme");
        }
    }
    EXPECT_TRUE(loaded.empty());
    runFor(2.0);
    // Comparing the whole list also proves that the scene was loaded just once and that no other
    // was.
    EXPECT_EQ(loaded, std::vector<std::string>{"scene 9"});
}

// Presses that are no poke, each on a fresh stage.
enum class Miss { OverUi, Beside, OtherTag, SlideOn };

// Every value of Miss gets its own fixture, so no press can leave a tag or a count behind for the
// next.
class PokeMisses : public PlayControls, public ::testing::WithParamInterface<Miss> {};

TEST_P(PokeMisses, ChangeNothing) {
    GameObject* slime = addAnimatedSlime({"hand1"});
    auto* poke = GameObject::create("animatorcontrols")->addComponent<slime::animatorcontrols>();
    poke->slime = slime;
    frames(1);
    switch (GetParam()) {
    case Miss::OverUi: // even with the slime behind it
        coverScreenWithUi();
        tap();
        break;
    case Miss::Beside:
        tap(kBeside);
        break;
    case Miss::OtherTag:
        slime->setTag("Player");
        tap();
        break;
    case Miss::SlideOn: // only the press is tested
        // The press lands beside the slime and the pointer then slides onto it while held, so a
        // controller that tested every held frame would count a poke here.
        press(kBeside);
        moveTo(kCentre);
        release(kCentre);
        break;
    }
    // Longer than the second the poking sound waits, so a poke started by mistake would be heard
    // before the checks.
    runFor(1.2);
    EXPECT_EQ(poke->touchcounter, 0);
    EXPECT_EQ(stateOf(slime), "");
    EXPECT_EQ(eventCount("haptic medium"), 0);
    EXPECT_EQ(eventCount("sound poking"), 0);
}

// A new kind of miss needs its entry here as well as its case in the switch, or it is never run.
INSTANTIATE_TEST_SUITE_P(Presses, PokeMisses,
                         ::testing::Values(Miss::OverUi, Miss::Beside, Miss::OtherTag, Miss::SlideOn));

TEST_F(PlayControls, APokeCountsOnceUntilTheSlimeIsTaggedAgainInRealTime) {
    GameObject* slime = addAnimatedSlime({"hand1", "hand2"});
    auto* poke = GameObject::create("animatorcontrols")->addComponent<slime::animatorcontrols>();
    poke->slime = slime;
    frames(1);
    // The game's clock is stopped: the routines wait in real time all the same.
    platform::Time::setTimeScale(0.0f);
    press();
    // Holding for a second must not count again: one press is at most one poke, whatever its
    // length.
    runFor(1.0); // held
    release();
    tap(); // too soon: the slime is untagged
    EXPECT_EQ(poke->touchcounter, 1);
    EXPECT_EQ(eventCount("haptic medium"), 1);
    // Together with the second of holding this makes 3.1 s of real time, enough for the tag to
    // return although the game's clock stands still.
    runFor(2.1);
    EXPECT_EQ(slime->tag(), "slyme");
    tap();
    EXPECT_EQ(poke->touchcounter, 2);
    EXPECT_EQ(stateOf(slime), "hand2");
}

TEST_F(PlayControls, AFifthPokeDoesNothing) {
    GameObject* slime = addAnimatedSlime({"hand1", "hand2", "hand3", "hand4"});
    auto* poke = GameObject::create("animatorcontrols")->addComponent<slime::animatorcontrols>();
    poke->slime = slime;
    // Set by hand instead of poking four times, which would also start the loading of a scene.
    poke->touchcounter = 4;
    frames(1);
    tap();
    EXPECT_EQ(poke->touchcounter, 4);
    EXPECT_EQ(stateOf(slime), "");
    // The tag stays because the press is turned down before anything changes; a slime untagged
    // here would show that a poke had begun.
    EXPECT_EQ(slime->tag(), "slyme");
    EXPECT_EQ(eventCount("haptic medium"), 0);
}

// --- magnet -------------------------------------------------------------------------------------

class MagnetControls : public PlayControls {
protected:
    // Sets the state before the magnet is used: magnet and disable button hidden, enable button
    // shown. The references are filled before the first frame runs.
    MagnetControls() {
        magnet = GameObject::create("magnet");
        on = GameObject::create("magnetenable");
        off = GameObject::create("magnetdisable");
        magnet->setActive(false);
        off->setActive(false);
        controls = GameObject::create("magnetcontrols")->addComponent<slime::magnetcontrols>();
        controls->magnetobj = magnet;
        controls->magnetenable = on;
        controls->magnetdisable = off;
        addSlime<slime::MeshDeformer>("slime");
        frames(1);
    }

    // A held drag over the slime, one step a frame.
    void dragOver(int steps) {
        // Steps of 4 pixels to the right of kCentre, starting at 4 so that the first one already
        // moves. Six steps end at 24, where the tests lift the finger.
        for (int i = 1; i <= steps; ++i) {
            moveTo(kCentre + Vector2{static_cast<float>(4 * i), 0});
        }
    }

    GameObject* magnet = nullptr;
    GameObject* on = nullptr;
    GameObject* off = nullptr;
    slime::magnetcontrols* controls = nullptr;
};

TEST_F(MagnetControls, TheButtonsSwapAndShowTheMagnet) {
    controls->magnetenabler();
    EXPECT_TRUE(controls->magnet);
    EXPECT_TRUE(magnet->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FALSE(on->activeSelf());
    // Lets a frame pass before the sound is counted.
    frames(1);
    EXPECT_EQ(eventCount("sound poking"), 1);
    EXPECT_TRUE(sound->efxSource->isPlaying());

    // Undoes each change of magnetenabler() and also silences the effects source, which was still
    // playing.
    controls->magnetdisabler();
    EXPECT_FALSE(controls->magnet);
    EXPECT_FALSE(magnet->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(sound->efxSource->isPlaying());
}

TEST_F(MagnetControls, OnlyAMovingFingerWithTheMagnetOnIsHeardAndFelt) {
    // Off: a drag over the slime is silent, and releasing still stops the effects source.
    press();
    dragOver(5);
    EXPECT_EQ(eventCount("haptic light"), 0);
    EXPECT_EQ(eventCount("sound poking"), 0);
    // Something has to be playing for the release to stop, and with the magnet off the drag has
    // started nothing.
    sound->PlaySingle(sound->selection);
    release(kCentre + Vector2{20, 0});
    EXPECT_FALSE(sound->efxSource->isPlaying());

    controls->magnetenabler();
    // Switching the magnet on plays a sound itself; it is stopped so that the source playing later
    // is due to the drag.
    sound->StopPlaySingle();
    press(kCentre);
    // Taken after the press, so that a tick from the press itself would not be mixed up with those
    // of the movement.
    const long afterPress = eventCount("haptic light");
    runFor(0.5); // held still
    EXPECT_EQ(eventCount("haptic light"), afterPress);
    dragOver(6);
    // One tick for each of the six steps: the haptics follow movement, not the time the finger is
    // down.
    EXPECT_EQ(eventCount("haptic light"), afterPress + 6);
    EXPECT_GE(eventCount("sound poking"), 1);
    EXPECT_TRUE(sound->efxSource->isPlaying());
    release(kCentre + Vector2{24, 0});
    EXPECT_FALSE(sound->efxSource->isPlaying());
}

TEST_F(MagnetControls, AFingerOverTheUiIsIgnored) {
    // The magnet is on and its own sound stopped, so the covering panel is the only thing left to
    // keep the drag silent.
    controls->magnetenabler();
    sound->StopPlaySingle();
    coverScreenWithUi();
    press();
    dragOver(4);
    EXPECT_EQ(eventCount("haptic light"), 0);
    EXPECT_FALSE(sound->efxSource->isPlaying());
}

// --- racket -------------------------------------------------------------------------------------

class RacketControls : public PlayControls {
protected:
    // Builds the slime, the strand, the loose piece and the racket with its trigger. The racket
    // starts well above the slime, so the first contact is the one a test makes with moveRacket().
    RacketControls() {
        slime = addAnimatedSlime({"slimeanim"});
        strand = GameObject::create("slimeblend");
        strand->addComponent<platform::SkinnedMeshRenderer>()->setSharedMesh(slime::assets::makeSlimeStrand());
        piece = GameObject::create("blendmaterial", &slime->transform());
        // The piece begins as the slime's child, so a change of parent shows that it was hung on
        // the racket.
        piece->transform().setLocalPosition({0, 0.25f, 0});
        jiggle = GameObject::create("jiggle");
        racket = GameObject::create("racket");
        racket->transform().setPosition(kAway);
        racket->transform().setLocalScale(Vector3::one() * 0.01f);
        auto* trigger = racket->addComponent<platform::BoxCollider>();
        trigger->setIsTrigger(true);
        // In the racket's own units: at a scale of 0.01 the box is 0.4 x 0.1 x 0.4 in the world,
        // and its centre lies 0.1 below the racket.
        trigger->setSize({40, 10, 40});
        trigger->setCenter({0, -10, 0});
        controls = racket->addComponent<slime::racketcontrols>();
        controls->slime = slime;
        controls->blendmaterial = piece;
        controls->racket = racket;
        controls->slimeblend = strand;
        controls->jiggle = jiggle;
        frames(2);
    }

    // Contacts are found in the fixed step, not when the position is set, so the result of a move
    // can be checked only after these frames.
    void moveRacket(Vector3 to) {
        racket->transform().setPosition(to);
        frames(3); // at least one fixed step
    }

    float strandWeight() { return strand->getComponent<platform::SkinnedMeshRenderer>()->getBlendShapeWeight(0); }

    static constexpr Vector3 kAway{0, 1.5f, 0};
    // With the trigger's centre 0.1 lower, the box spans y 0.2 to 0.3 here and 1.35 to 1.45 at
    // kAway.
    static constexpr Vector3 kOnSlime{0, 0.35f, 0};

    GameObject* slime = nullptr;
    GameObject* strand = nullptr;
    GameObject* piece = nullptr;
    GameObject* jiggle = nullptr;
    GameObject* racket = nullptr;
    slime::racketcontrols* controls = nullptr;
};

TEST_F(RacketControls, ASlapPlaysTheSlimeAndHangsThePieceOnTheRacket) {
    moveRacket(kOnSlime);
    EXPECT_FALSE(jiggle->activeSelf());
    EXPECT_EQ(stateOf(slime), "slimeanim");
    EXPECT_TRUE(slime->getComponent<platform::Animator>()->enabled());
    EXPECT_EQ(eventCount("sound paste"), 1);
    EXPECT_EQ(eventCount("haptic medium"), 1);
    EXPECT_EQ(piece->transform().parent(), &racket->transform());
    // In the racket's scale -12 is 0.12 below it. Lifting the racket brings the piece to -10, or
    // 0.10, so the two heights tell a slap from a release.
    EXPECT_FLOAT_EQ(piece->transform().localPosition().y, -12.0f);

    // The animator goes off two seconds later, in real time.
    platform::Time::setTimeScale(0.0f);
    runFor(1.9);
    EXPECT_TRUE(slime->getComponent<platform::Animator>()->enabled());
    runFor(0.2);
    EXPECT_FALSE(slime->getComponent<platform::Animator>()->enabled());
    platform::Time::setTimeScale(1.0f);

    // Set by hand to a weight other than zero, so that the 0 found after the racket leaves must
    // have been written by the controller.
    strand->getComponent<platform::SkinnedMeshRenderer>()->setBlendShapeWeight(0, 80);
    moveRacket(kAway);
    EXPECT_TRUE(jiggle->activeSelf());
    EXPECT_FLOAT_EQ(piece->transform().localPosition().y, -10.0f);
    EXPECT_EQ(eventCount("sound racketupsound"), 1);
    EXPECT_FLOAT_EQ(strandWeight(), 0.0f);
    EXPECT_EQ(piece->transform().parent(), &racket->transform());

    // A later slap lowers the piece under the racket again; the animator is switched back on.
    moveRacket(kOnSlime);
    EXPECT_FLOAT_EQ(piece->transform().localPosition().y, -12.0f);
    EXPECT_TRUE(slime->getComponent<platform::Animator>()->enabled());
    EXPECT_EQ(eventCount("sound paste"), 2);
}

TEST_F(RacketControls, AQuickSecondSlapPlaysToItsEnd) {
    platform::Animator* animator = slime->getComponent<platform::Animator>();
    moveRacket(kOnSlime);
    moveRacket(kAway);
    runFor(1.5);
    moveRacket(kOnSlime); // 1.5 s after the first: its routine would switch the animator off in 0.5 s
    // About 2.5 s after the first slap and 1 s after the second: the first routine's 2 s are over,
    // the second's are not, so the animator must still be running.
    runFor(1.0);
    EXPECT_TRUE(animator->enabled()) << "the first slap's routine stopped the second squash";
    // Now 2.1 s after the second slap, so its own routine has switched the animator off.
    runFor(1.1);
    EXPECT_FALSE(animator->enabled());
}

TEST_F(RacketControls, AnyColliderLeavingRaisesThePieceButOnlyTheSlimeEntering) {
    // Only the tag changes; the collider still meets the trigger, so what follows shows how
    // entering and leaving treat a collider without the "slyme" tag.
    slime->setTag("Untagged");
    moveRacket(kOnSlime);
    EXPECT_TRUE(jiggle->activeSelf());
    EXPECT_EQ(stateOf(slime), "");
    EXPECT_EQ(eventCount("sound paste"), 0);
    EXPECT_EQ(eventCount("haptic medium"), 0);
    EXPECT_EQ(piece->transform().parent(), &slime->transform());

    // Entering left it on, so it is switched off by hand to make the change on leaving visible.
    jiggle->setActive(false);
    moveRacket(kAway);
    EXPECT_TRUE(jiggle->activeSelf());
    EXPECT_FLOAT_EQ(piece->transform().localPosition().y, -10.0f);
    EXPECT_EQ(eventCount("sound racketupsound"), 1);
}

TEST_F(RacketControls, ResetReloadsTheActiveScene) {
    int built = 0;
    // The loader of index 1 counts its runs, so a reload shows as a second build; index 0 is there
    // to prove that the reset does not simply load the first scene.
    engine.setSceneTable({{"other", [](platform::Scene&) {}}, {"racket", [&built](platform::Scene&) { ++built; }}});
    engine.requestSceneLoad(1);
    frames(1);
    ASSERT_EQ(built, 1);
    // Created after the load, in the scene that is now active. Its references stay empty, as
    // resetbutton() is used here without a racket or a slime.
    auto* reset = GameObject::create("reset")->addComponent<slime::racketcontrols>();
    reset->resetbutton();
    frames(1);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 1);
}

// --- follow the finger and the magnet's swell ---------------------------------------------------

TEST_F(PlayControls, AHeldObjectFollowsTheFingerInItsPlaneInsideItsBoxAndGoesHome) {
    GameObject* held = GameObject::create("held");
    held->transform().setPosition({0, 0.5f, 0});
    auto* follow = held->addComponent<slime::FollowFinger>();
    follow->planePoint = {0, 0.5f, 0};
    // Both corners have y 0.5, the height of the plane, so the box limits only x and z.
    follow->minimum = {-0.3f, 0.5f, -0.3f};
    follow->maximum = {0.3f, 0.5f, 0.3f};
    follow->returnOnRelease = true;
    frames(1);

    press(kCentre + Vector2{60, 0}); // a little right of the middle: inside the box
    runFor(1.0);
    const Vector3 inside = held->transform().position();
    // A loose bound, since where 60 pixels fall in the plane depends on the camera; the checks on
    // y and z are the strict ones.
    EXPECT_GT(inside.x, 0.05f);
    EXPECT_NEAR(inside.y, 0.5f, 1e-4f);
    EXPECT_NEAR(inside.z, 0.0f, 1e-3f);
    moveTo({530, 480}); // far right: held at the box's edge
    runFor(1.0);
    EXPECT_NEAR(held->transform().position().x, 0.3f, 1e-3f);
    release({530, 480});
    // returnOnRelease takes it back to where it stood at the start, x 0, and this wait gives it
    // time to arrive.
    runFor(1.5);
    EXPECT_NEAR(held->transform().position().x, 0.0f, 1e-3f);

    // A press that begins on the UI does not take hold of it.
    coverScreenWithUi();
    press(kCentre + Vector2{60, 0});
    runFor(0.5);
    EXPECT_NEAR(held->transform().position().x, 0.0f, 1e-3f);
}

TEST_F(PlayControls, AHandsDentPressesFromItsFingertipForAWhile) {
    auto* deformer = addSlime<slime::MeshDeformer>("slime");
    GameObject* hand = GameObject::create("hand1");
    hand->transform().setPosition({0.1f, 0.3f, 0}); // the fingertip just above the top
    auto* dent = deformer->gameObject().addComponent<slime::PokeDent>();
    dent->deformer = deformer;
    dent->hands.emplace_back(hand);
    frames(1);

    // Hands are counted from 1, so dent(1) uses hands[0]. With one hand in the list 2 is out of
    // range, which is logged and presses nothing.
    dent->dent(2); // no such hand
    EXPECT_EQ(lineCount("PokeDent: no hand 2"), 1);
    frames(2);
    EXPECT_FALSE(deformer->isPressed());

    dent->dent(1);
    frames(1);
    EXPECT_TRUE(deformer->isPressed());
    // Stops just short of the dent's duration; the 0.2 s that follow carry it past the end, so
    // both sides of the limit are tested.
    runFor(dent->seconds - 0.05);
    EXPECT_TRUE(deformer->isPressed());
    EXPECT_GT(deformer->dentDepth(), 0.0f);
    runFor(0.2);
    EXPECT_FALSE(deformer->isPressed()) << "the finger lets go";
}

TEST_F(PlayControls, TheMagnetSwellsTheSlimeOnlyWithinReach) {
    auto* deformer = addSlime<slime::MeshDeformer>("slime");
    GameObject* magnet = GameObject::create("magnet");
    auto* pull = magnet->addComponent<slime::MagnetPull>();
    pull->deformer = deformer;
    // Both positions have the same height of 0.6. Only the sideways distance changes, from 0.8 to
    // 0.1, so reach alone decides the outcome.
    magnet->transform().setPosition({0.8f, 0.6f, 0});
    frames(5);
    EXPECT_EQ(deformer->dentDepth(), 0.0f);
    bool moved = false;
    for (int i = 0; i < deformer->vertexCount() && !moved; ++i) {
        // An exact comparison: out of reach no vertex may move even slightly, and the loop ends at
        // the first that does.
        moved = deformer->displacedVertex(i) != deformer->originalVertex(i);
    }
    EXPECT_FALSE(moved) << "out of reach";

    magnet->transform().setPosition({0.1f, 0.6f, 0});
    frames(20);
    // Starting from zero, only vertices that rose can raise it; a surface that sank or stayed
    // still leaves it at 0 and fails the check.
    float highest = 0.0f;
    for (int i = 0; i < deformer->vertexCount(); ++i) {
        highest = std::max(highest, deformer->displacedVertex(i).y - deformer->originalVertex(i).y);
    }
    EXPECT_GT(highest, 0.01f) << "the top rises toward the magnet";
}

} // namespace
