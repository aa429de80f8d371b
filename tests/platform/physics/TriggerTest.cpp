/*
 * Checks which trigger calls two overlapping boxes get, in what order and when, with every call
 * written as a line into one shared journal. The fixture sets up a trigger named knife and an
 * ordinary collider named slice, each with a TriggerLog. Tests let fixed steps run, change one
 * side, and use take() to read and empty the journal, so each expectation covers just the lines
 * since the previous one.
 */
#include "PhysicsTestSupport.h"

#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform;
using testing_support::PhysicsTest;

/// Writes "<object>.<label> enter|exit <other object>" for every trigger call it gets.
class TriggerLog : public Component {
public:
    // Points at the fixture's journal and must be set before the first trigger call; listen() does
    // so right after adding the component.
    std::vector<std::string>* journal = nullptr;
    std::string label = "log";
    std::function<void(Collider&)> whenEntered;

    void onTriggerEnter(Collider& other) override {
        journal->push_back(gameObject().name() + "." + label + " enter " + other.gameObject().name());
        // Runs after the enter line is written, so whatever the handler sets off appears later in
        // the journal.
        if (whenEntered) {
            whenEntered(other);
        }
    }
    void onTriggerExit(Collider& other) override {
        journal->push_back(gameObject().name() + "." + label + " exit " + other.gameObject().name());
    }
};

using Journal = std::vector<std::string>;

class Trigger : public PhysicsTest {
protected:
    // No rigid body on either side: a static trigger reports static colliders.
    Trigger() {
        knife = box("knife", {0, 0, 0});
        knife->getComponent<BoxCollider>()->setIsTrigger(true);
        knifeLog = listen(knife);
        slice = box("slice", {0.5f, 0, 0});
        listen(slice);
    }

    TriggerLog* listen(GameObject* o, std::string label = "log") {
        auto* log = o->addComponent<TriggerLog>();
        log->journal = &journal;
        log->label = std::move(label);
        return log;
    }

    /// The lines written since the last call.
    Journal take() { return std::exchange(journal, {}); }

    Journal journal;
    GameObject* knife = nullptr;
    GameObject* slice = nullptr;
    TriggerLog* knifeLog = nullptr;
};

TEST_F(Trigger, OneContactEntersOnceOnEveryComponentOfBothObjectsAndExitsOnceWhenApart) {
    // Both components on the knife are told, in the order they were added, and before those on the
    // slice.
    listen(knife, "second");
    EXPECT_EQ(take(), Journal{}) << "nothing before a fixed step";
    runFor(0.5);
    EXPECT_EQ(take(), (Journal{"knife.log enter slice", "knife.second enter slice", "slice.log enter knife"}));
    runFor(0.5);
    EXPECT_EQ(take(), Journal{}) << "still touching: no second enter";

    // The boxes are moved apart by hand; the next fixed step notices and reports the exits.
    slice->transform().setPosition({5, 0, 0});
    runFor(0.5);
    EXPECT_EQ(take(), (Journal{"knife.log exit slice", "knife.second exit slice", "slice.log exit knife"}));
    runFor(0.5);
    EXPECT_EQ(take(), Journal{});
}

TEST_F(Trigger, SwitchingEitherSideOffEndsTheContactWithAnExit) {
    struct Case {
        const char* name;
        // Ends the contact from one side, by switching off or destroying a collider or a whole
        // object.
        std::function<void(GameObject* knife, GameObject* slice)> end;
        bool atOnce; ///< delivered inside the call that ended it, else at the end of the frame
        // An inactive or destroyed object gets no exit call itself, so only the knife's line is
        // expected then. When just a collider goes, both objects are told.
        Journal exits;
    };
    const Case cases[] = {
        {"other collider disabled",
         [](GameObject*, GameObject* s) { s->getComponent<BoxCollider>()->setEnabled(false); },
         true,
         {"knife.log exit slice", "slice.log exit knife"}},
        {"trigger disabled",
         [](GameObject* k, GameObject*) { k->getComponent<BoxCollider>()->setEnabled(false); },
         true,
         {"knife.log exit slice", "slice.log exit knife"}},
        {"other object deactivated",
         [](GameObject*, GameObject* s) { s->setActive(false); },
         true,
         {"knife.log exit slice"}},
        {"other object destroyed", [](GameObject*, GameObject* s) { destroy(s); }, false, {"knife.log exit slice"}},
        {"other collider destroyed",
         [](GameObject*, GameObject* s) { destroy(s->getComponent<BoxCollider>()); },
         false,
         {"knife.log exit slice", "slice.log exit knife"}},
    };
    // Tells whether the slice object still exists after a case; the plain pointer cannot.
    Ref<GameObject> sliceAlive = slice;
    for (const Case& c : cases) {
        runFor(0.1);
        // Re-enabling or rebuilding the pair has to give one fresh enter on each side, or the
        // exits checked below would mean nothing.
        ASSERT_EQ(take().size(), 2u) << c.name << ": entered";
        c.end(knife, slice);
        if (!c.atOnce) {
            EXPECT_EQ(take(), Journal{}) << c.name << ": not before the end of the frame";
            // Destruction waits for the end of the frame, so its exits come only with this one.
            frames(1);
        }
        EXPECT_EQ(take(), c.exits) << c.name;
        runFor(0.1);
        EXPECT_EQ(take(), Journal{}) << c.name << ": no second exit";

        // Put the pair back for the next case.
        if (!sliceAlive || sliceAlive->getComponent<BoxCollider>() == nullptr) {
            if (sliceAlive) {
                destroy(sliceAlive.get());
            }
            slice = box("slice", {0.5f, 0, 0});
            listen(slice);
            sliceAlive = slice;
        }
        slice->setActive(true);
        slice->getComponent<BoxCollider>()->setEnabled(true);
        knife->getComponent<BoxCollider>()->setEnabled(true);
    }
}

TEST_F(Trigger, HandlerEndingThePairInsideItsEnterLeavesTheOtherSideUntold) {
    // The knife is told first, and disabling the collider ends the contact inside that call. The
    // slice never heard the enter, so it gets no exit either.
    knifeLog->whenEntered = [](Collider& other) { other.setEnabled(false); };
    runFor(0.5);
    EXPECT_EQ(take(), (Journal{"knife.log enter slice", "knife.log exit slice"}));
}

TEST_F(Trigger, UnloadingTheSceneEndsItsContactsWithoutCalls) {
    runFor(0.1);
    ASSERT_EQ(take().size(), 2u);
    // Scene 0 builds nothing, so every line that could turn up would come from the old scene being
    // torn down.
    engine.setSceneTable({{"empty", [](Scene&) {}}});
    SceneManager::loadScene(0);
    frames(2);
    EXPECT_EQ(take(), Journal{});
}

TEST_F(Trigger, FallingBodyEntersAndLeavesATriggerItPassesThrough) {
    // Moved before the first fixed step, so the overlap set up by the constructor is never
    // reported.
    slice->transform().setPosition({0, 3, 0});
    slice->getComponent<BoxCollider>()->setSize({0.2f, 0.2f, 0.2f});
    slice->addComponent<Rigidbody>();
    runFor(0.1);
    EXPECT_EQ(take(), Journal{});
    // A fall of 3 units takes about 0.78 s, so by 1.6 s in all the slice is far below the knife.
    runFor(1.5); // falls past the knife at y 0 well within this time
    EXPECT_EQ(take(), (Journal{"knife.log enter slice", "slice.log enter knife", "knife.log exit slice",
                               "slice.log exit knife"}));
}

} // namespace
