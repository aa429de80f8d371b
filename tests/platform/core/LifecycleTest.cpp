/*
 * Pins down when the engine calls a component's callbacks and in what order, and when destruction
 * and scene loads take effect. Recorder components write "label.callback" lines into one shared
 * journal, and the tests compare it with the expected order. Objects made inside an
 * Engine::BuildScope wake when the scope ends, so their fields can be filled first; outside one
 * they wake inside addComponent. Fixed updates run on simulated time, so the first frame has none
 * and the second has one.
 */
#include "support/EngineFixture.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

using platform::Engine;
using platform::GameObject;
using platform::Ref;
using testing_support::Recorder;

namespace {

class Lifecycle : public testing_support::EngineTest {
protected:
    std::vector<std::string> journal;

    // The fields are filled only after addComponent returns. Outside a BuildScope, awake and
    // onEnable have run by then and are missing from the journal; inside one they are recorded.
    Recorder* addRecorder(GameObject* o, const std::string& label) {
        auto* r = o->addComponent<Recorder>();
        r->journal = &journal;
        r->label = label;
        return r;
    }
};

TEST_F(Lifecycle, RunTimeComponentAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject* o = GameObject::create("o");
    auto* r = o->addComponent<Recorder>();
    // Fields filled after addComponent miss awake/onEnable, exactly as in the engine we model.
    r->journal = &journal;
    r->label = "r";
    EXPECT_TRUE(journal.empty());
    frames(2); // 1/60 s, then 2/60 s: the second frame carries the first fixed step
    // start comes once, right before the first update, and the fixed update comes before the
    // update of its frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.start", "r.update", "r.lateUpdate", "r.fixedUpdate", "r.update",
                                                 "r.lateUpdate"}));
}

TEST_F(Lifecycle, BuildScopeDefersAwakeUntilTheBuilderFilledTheFields) {
    {
        Engine::BuildScope scope(engine);
        GameObject* parent = GameObject::create("parent");
        GameObject* child = GameObject::create("child", &parent->transform());
        addRecorder(parent, "p");
        addRecorder(child, "c");
        GameObject* hidden = GameObject::create("hidden");
        addRecorder(hidden, "h");
        // Switched off before the scope ends, so its recorder is not woken at all and "h" is
        // missing from the journal.
        hidden->setActive(false);
        EXPECT_TRUE(journal.empty());
    }
    // The parent goes before the child, and each gets awake and onEnable together, not all the
    // awakes first.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.awake", "p.onEnable", "c.awake", "c.onEnable"}));
}

TEST_F(Lifecycle, DisabledComponentAwakesButStartsOnlyOnceEnabled) {
    GameObject* o = GameObject::create("o");
    Recorder* r;
    {
        Engine::BuildScope scope(engine);
        r = addRecorder(o, "r");
        // Must happen inside the scope: outside, the component would already have been enabled
        // when added.
        r->setEnabled(false);
    }
    frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake"}));
    r->setEnabled(true);
    frames(1);
    // This is the engine's second frame, so a fixed update is due, and start runs before that as
    // well.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake", "r.onEnable", "r.start", "r.fixedUpdate", "r.update",
                                                 "r.lateUpdate"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtreeAndReactivatingDoesNotAwakeAgain) {
    GameObject* parent = GameObject::create("parent");
    GameObject* child = GameObject::create("child", &parent->transform());
    addRecorder(child, "c");
    journal.clear();
    parent->setActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // Nothing is recorded for this frame, as an inactive subtree gets no callbacks, not even
    // start.
    frames(1);
    parent->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.onDisable", "c.onEnable"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* o = GameObject::create("doomed");
    GameObject* child = GameObject::create("kid", &o->transform());
    addRecorder(o, "o");
    addRecorder(child, "k");
    // Takes start out of the way, so that the journal holds just the frame of the destruction.
    frames(1);
    journal.clear();
    Ref<GameObject> ref = o;
    Ref<GameObject> childRef = child;
    platform::destroy(o);
    // destroy() only marks the object: references and find still reach it until the frame has
    // ended, and the child goes with it.
    EXPECT_TRUE(ref);
    EXPECT_EQ(GameObject::find("doomed"), o);
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(GameObject::find("doomed"), nullptr);
    // It still had its frame; then every component is disabled before any is destroyed.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"o.fixedUpdate", "k.fixedUpdate", "o.update", "k.update", "o.lateUpdate",
                                        "k.lateUpdate", "o.onDisable", "k.onDisable", "o.onDestroy", "k.onDestroy"}));
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
    Ref<GameObject> o = GameObject::create("later");
    platform::destroy(o.get(), 0.5f);
    // 0.5 s are 30 frames, so it survives 29 and is gone after the next.
    frames(29);
    EXPECT_TRUE(o);
    frames(1);
    EXPECT_FALSE(o);
}

// Adds a fresh object and destroys a neighbour from inside update: the walk must survive both.
class Meddler : public platform::Component {
public:
    // A Ref, so that it tests false in later updates once the victim is gone; a plain pointer
    // would dangle.
    Ref<GameObject> victim;
    int spawned = 0;

protected:
    void update() override {
        if (victim) {
            platform::destroy(victim.get());
        }
        if (spawned < 3) {
            ++spawned;
            // The new component starts with its count at 3, so it spawns nothing itself and the
            // number of objects stays bounded.
            GameObject::create("spawn")->addComponent<Meddler>()->spawned = 3;
        }
    }
};

TEST_F(Lifecycle, ListsSurviveAdditionsAndRemovalsDuringAPass) {
    GameObject* a = GameObject::create("a");
    GameObject* b = GameObject::create("b");
    addRecorder(b, "b");
    a->addComponent<Meddler>()->victim = b;
    frames(1);
    EXPECT_EQ(journal.back(), "b.onDestroy");
    // The victim is marked in an earlier component's update and still gets its own update in that
    // pass, once.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.update"), 1);
    frames(3);
    // One spawn in each of the first three frames and none in the fourth: three and the first
    // Meddler make four.
    EXPECT_EQ(engine.findObjectsOfType<Meddler>().size(), 4u);
}

class SceneSwitcher : public platform::Component {
public:
    int target = 1;
    int sceneSeenAfterRequest = -2;
    bool objectStillThere = false;
    // Stores what can be seen straight after the request, in the same call, so the test can check
    // that nothing has changed yet.
    void requestLoad() {
        platform::SceneManager::loadScene(target);
        sceneSeenAfterRequest = platform::SceneManager::activeSceneIndex();
        objectStillThere = GameObject::find("switcher") != nullptr;
    }
};

TEST_F(Lifecycle, SceneLoadTakesEffectOnTheNextFrame) {
    // Each entry pairs a name with the function that fills the scene; its place in the list is the
    // index to load.
    engine.setSceneTable({
        {"zero", [](platform::Scene& s) { s.createObject("switcher")->addComponent<SceneSwitcher>(); }},
        {"one", [](platform::Scene& s) { s.createObject("menu"); }},
    });
    engine.requestSceneLoad(0);
    frames(1);
    ASSERT_EQ(platform::SceneManager::activeSceneIndex(), 0);
    GameObject* survivor = GameObject::create("survivor");
    platform::dontDestroyOnLoad(survivor);

    auto* switcher = GameObject::find("switcher")->getComponent<SceneSwitcher>();
    // Tracks the old scene's object, since the plain pointer is no good once the load has
    // happened.
    Ref<GameObject> old = &switcher->gameObject();
    switcher->requestLoad();
    // `switcher` may still be read here because the old scene lives until the next frame.
    EXPECT_EQ(switcher->sceneSeenAfterRequest, 0);
    EXPECT_TRUE(switcher->objectStillThere);
    EXPECT_TRUE(old);

    frames(1);
    EXPECT_EQ(platform::SceneManager::activeSceneIndex(), 1);
    EXPECT_FALSE(old);
    EXPECT_NE(GameObject::find("menu"), nullptr);
    // dontDestroyOnLoad took it out of the scene's fate, so the same object is found after the
    // load.
    EXPECT_EQ(GameObject::find("survivor"), survivor);
    EXPECT_TRUE(platform::Log::hasEvent("scene 1"));
}

TEST_F(Lifecycle, LoadingAnUnknownSceneIndexLogsAndKeepsTheScene) {
    // The table has the single index 0, so 5 is refused at the request and no load is left waiting
    // for the next frame.
    engine.setSceneTable({{"zero", {}}});
    platform::SceneManager::loadScene(5);
    EXPECT_FALSE(engine.isSceneLoadPending());
    EXPECT_TRUE(platform::Log::hasLine("build index 5"));
}

} // namespace

namespace {

// Builds a template from its awake, as the ads facade builds its consent dialog.
class Spawner : public testing_support::Recorder {
protected:
    void awake() override {
        note("awake");
        {
            // This scope closes before awake returns, and the spawned object wakes right there,
            // although the outer scope is itself still waking objects.
            Engine::BuildScope scope(Engine::current());
            auto* r = GameObject::create("spawned")->addComponent<Recorder>();
            // The spawner's own journal must be set by now, so it has to be built inside a
            // BuildScope too.
            r->journal = journal;
            r->label = "t";
        }
        note("awake-end");
    }
};

TEST_F(Lifecycle, ATemplateBuiltFromAwakeWakesBeforeTheBuilderGetsItsOnEnable) {
    {
        Engine::BuildScope scope(engine);
        auto* s = GameObject::create("spawner")->addComponent<Spawner>();
        s->journal = &journal;
        s->label = "s";
    }
    // The template is awake and enabled between the spawner's two notes, so awake can use it at
    // once; the spawner's onEnable follows only after its awake has returned.
    EXPECT_EQ(journal, (std::vector<std::string>{"s.awake", "t.awake", "t.onEnable", "s.awake-end", "s.onEnable"}));
}

} // namespace
