// The toy hunt on the soft-body stage: toys made from a test template at spawn points under the camera,
// pulled out by holding the pointer on them, on the timeline of one pull.

#include "activities/Tesk_ToySlime.h"
#include "ExpectNear.h"
#include "SoftBodyTestScene.h"
#include "activities/MeshDeformerInput.h"
#include "platform/core/PrefabLibrary.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using platform::Vector3;

// Stage for the toy hunt. The constructor builds everything the controller refers to, while
// addToys makes the controller itself, so each test picks its own number of toys and spawn points
// before the first frame runs.
class ToySlimeTest : public softbody_test::SoftBodyTest {
protected:
    ToySlimeTest() {
        sound->unicorn4 = audio_test::tone("unicorn4", 0.3);
        sound->selection = audio_test::tone("selection", 0.1);
        // The template carries the "Toy" tag and a collider because toys are found under the
        // pointer; a pulled toy is later recognised by its tag having changed to "Untagged".
        platform::PrefabLibrary::add("TestToy", [](platform::Transform* parent) {
            platform::GameObject* toy = platform::GameObject::create("TestToy", parent);
            toy->setTag("Toy");
            toy->addComponent<platform::SphereCollider>()->setRadius(0.1f);
            return toy;
        });
        input = camera->gameObject().addComponent<slime::MeshDeformerInput>();
        holder = platform::GameObject::create("parent");
        // The holder stands off the origin on purpose: a spawn position wrongly taken as local to
        // it would put a toy meant for z = -0.2 at z = -0.15.
        holder->transform().setPosition({0, 0, 0.05f});
        text = platform::GameObject::create("countText")->addComponent<platform::Text>();
        confetti = platform::GameObject::create("confetti")->addComponent<platform::ParticleSystem>();
        reset = platform::GameObject::create("resetbutton");
        attention = reset->addComponent<platform::TweenAnimation>();
        // With autoplay off, isPlaying() turns true only if the controller starts the animation.
        attention->autoPlay = false;
    }

    void TearDown() override {
        // The template library is static and outlives the fixture, so "TestToy" must be removed
        // here or it would stay registered for later tests.
        platform::PrefabLibrary::clear();
        SoftBodyTest::TearDown();
    }

    /// The controller with every set holding `toys` copies of the test toy; spawn points at `points`.
    slime::Tesk_ToySlime* addToys(int toys, std::vector<Vector3> points) {
        platform::GameObject* object = platform::GameObject::create("Toy Slime");
        auto* c = object->addComponent<slime::Tesk_ToySlime>();
        const std::vector<std::string> set(static_cast<std::size_t>(toys), "TestToy");
        // All four sets are the same, so the expected toys do not depend on which set the
        // controller uses.
        c->toys1 = c->toys2 = c->toys3 = c->toys4 = set;
        c->parent = &holder->transform();
        for (const Vector3& p : points) {
            platform::GameObject* spawn = platform::GameObject::create("spawn");
            spawn->transform().setPosition(p);
            c->initPos.emplace_back(&spawn->transform());
        }
        c->countText = text;
        c->confetti = confetti;
        c->resetbutton = reset;
        return c;
    }

    // Looks a toy up by its name under the holder; null means that no such toy was made, which
    // some tests expect.
    platform::GameObject* toy(const char* name) {
        platform::Transform* t = holder->transform().find(name);
        return t != nullptr ? &t->gameObject() : nullptr;
    }

    slime::MeshDeformerInput* input = nullptr;
    platform::GameObject* holder = nullptr;
    platform::Text* text = nullptr;
    platform::ParticleSystem* confetti = nullptr;
    platform::GameObject* reset = nullptr;
    platform::TweenAnimation* attention = nullptr;
};

TEST_F(ToySlimeTest, ToysAreMadeAtSpawnPointsUnderTheParentTurnedAndNamedInSetOrder) {
    // A single spawn point leaves one possible position for all three toys, so it can be checked
    // exactly.
    addToys(3, {{0.4f, 0.1f, -0.2f}});
    frames(1);
    for (const char* name : {"Toy1", "Toy2", "Toy3"}) {
        SCOPED_TRACE(name);
        platform::GameObject* t = toy(name);
        ASSERT_NE(t, nullptr);
        softbody_test::expectNear(t->transform().position(), Vector3(0.4f, 0.1f, -0.2f), 1e-5f);
        // The rotation is compared by where it turns the z axis, which avoids comparing
        // quaternions, where q and -q mean the same turn.
        const Vector3 forward = t->transform().rotation() * Vector3{0, 0, 1};
        const Vector3 expected = platform::Quaternion::euler(slime::Tesk_ToySlime::kSpawnRotation) * Vector3{0, 0, 1};
        softbody_test::expectNear(forward, expected, 1e-4f);
        EXPECT_EQ(t->tag(), "Toy");
    }
    EXPECT_EQ(toy("Toy4"), nullptr);
}

TEST_F(ToySlimeTest, OnePullFollowsItsTimeline) {
    slime::Tesk_ToySlime* c = addToys(2, {{0, 0, 0}});
    frames(1);
    press();
    // Held on a toy for the first 2 s: nothing is pulled.
    runFor(1.9);
    EXPECT_EQ(c->count, 0);
    EXPECT_FALSE(c->isAllowed);
    EXPECT_TRUE(input->enabled());
    // Frame by frame past 2 s: taps open, and the held pointer pulls in the frame after.
    for (int frame = 0; frame < 10 && c->count == 0; ++frame) {
        frames(1);
    }
    ASSERT_EQ(c->count, 1);
    EXPECT_EQ(text->text, "1");
    EXPECT_EQ(eventCount("sound unicorn4"), 1);
    EXPECT_TRUE(confetti->isPlaying());
    EXPECT_FALSE(input->enabled()) << "the camera's deformer input is off in the frame of the pull";
    platform::GameObject* pulled = nullptr;
    // Either toy may be the one pulled, so it is found by its changed tag and not by its name.
    for (const char* name : {"Toy1", "Toy2"}) {
        if (toy(name) != nullptr && toy(name)->tag() == "Untagged") {
            pulled = toy(name);
        }
    }
    ASSERT_NE(pulled, nullptr);
    frames(1);
    EXPECT_TRUE(input->enabled()) << "and on again the frame after";
    EXPECT_FALSE(c->isAllowed);
    release();
    runFor(1.0);
    softbody_test::expectNear(pulled->transform().position(), slime::Tesk_ToySlime::kShowPosition, 1e-4f);
    // Two single frames, 1.0 s and 1.55 s add up to about 2.58 s since the pull: the toy is
    // already outside, but taps are still closed. The 0.25 s below brings the total to about 2.83
    // s, past the 2.75 s limit.
    runFor(1.55);
    softbody_test::expectNear(pulled->transform().position(), slime::Tesk_ToySlime::kOutsidePosition, 1e-4f);
    EXPECT_FALSE(c->isAllowed);
    runFor(0.25);
    EXPECT_TRUE(c->isAllowed) << "2.75 s after the pull";
    EXPECT_FALSE(attention->isPlaying());
}

TEST_F(ToySlimeTest, AHeldPointerPullsOneToyAndTheOthersWaitTheirTurn) {
    slime::Tesk_ToySlime* c = addToys(3, {{0, 0, 0}});
    runFor(2.0);
    press();
    // The pull comes right after the press, so about 2 s have passed since: too few for taps to
    // open again, although the pointer never left the toys.
    runFor(2.0);
    EXPECT_EQ(c->count, 1);
    EXPECT_EQ(text->text, "1");
    EXPECT_EQ(eventCount("sound unicorn4"), 1);
    // Still held: once taps open again 2.75 s after the pull, the next toy under the finger comes out.
    runFor(1.0);
    EXPECT_EQ(c->count, 2);
}

TEST_F(ToySlimeTest, TheResetAnimationStartsWhenTheCountReachesThree) {
    slime::Tesk_ToySlime* c = addToys(4, {{0, 0, 0}});
    // Taps are already open after 2.1 s, so each press below pulls within its own frame.
    runFor(2.1);
    for (int pull = 1; pull <= 4; ++pull) {
        SCOPED_TRACE(pull);
        press();
        release();
        EXPECT_EQ(c->count, pull);
        EXPECT_EQ(text->text, std::to_string(pull));
        EXPECT_EQ(attention->isPlaying(), pull >= 3);
        // Waits out the 2.75 s lock after a pull; a shorter wait would make the next press do
        // nothing.
        runFor(2.8);
    }
}

TEST_F(ToySlimeTest, NoSpawnPointsLogsOneLineAndHidesNothing) {
    slime::Tesk_ToySlime* c = addToys(3, {});
    // Goes well past the opening of taps, so the zero count below is due to the lack of toys and
    // not to a press that came too early.
    runFor(3.0);
    press();
    frames(2);
    // The line appears once, however many frames and presses follow.
    EXPECT_EQ(lineCount("Tesk_ToySlime.initPos is empty"), 1);
    EXPECT_EQ(toy("Toy1"), nullptr);
    EXPECT_EQ(c->count, 0);
}

} // namespace
