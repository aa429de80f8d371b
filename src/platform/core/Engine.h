#pragma once

// The engine: owns every object, the two loaded scenes, the clocks, this frame's input, the routine,
// delayed-call and tween schedulers, and the platform subsystems (physics, renderer, audio ...) that
// hook into the frame. Engine::frame(dt) is the only loop; it runs, in order:
//
//   1. input: queued platform events become this frame's state; focus changes are delivered; the web
//      client delivers the requests that have finished (their callbacks run here)
//   2. a scene load requested during the previous frame takes effect
//   3. fixed steps of 0.02 s while game time is ahead of the fixed clock: pending starts,
//      fixedUpdate, routines waiting for a fixed step, subsystems' fixed step (physics, triggers)
//   4. pending starts, then update
//   5. due delayed calls, then routines whose waits are over
//   6. tweens, in creation order (the newest tween on a property writes last and wins)
//   7. lateUpdate, then subsystems' render
//   8. end of frame: routines waiting for it; destroyed objects and components removed
//
// One engine exists at a time; the game-facing statics (Time, Input, SceneManager, GameObject::find)
// read Engine::current().

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <memory>
#include <string_view>
#include <vector>

namespace platform {

class RoutineScheduler;
class InvokeScheduler;
class TweenManager;
class WebClient;

/// A platform service that takes part in the frame. Every hook is optional.
class EngineSubsystem {
public:
    virtual ~EngineSubsystem() = default;
    /// After input, before the scene load of phase 2.
    virtual void beginFrame() {}
    /// Inside each fixed step, after fixedUpdate and fixed-step routines.
    virtual void fixedStep(float /*dt*/) {}
    /// After update, delayed calls and routines, before tweens.
    virtual void afterUpdate() {}
    /// Phase 7, after lateUpdate.
    virtual void render() {}
    /// Before the objects of a scene are destroyed by a load.
    virtual void sceneUnloading(Scene& /*scene*/) {}
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine that exists now; asserts that one does.
    static Engine& current();
    static Engine* currentOrNull();

    /// Runs one frame of `dt` real seconds.
    void frame(double dt);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    InputState& input() { return input_; }
    RoutineScheduler& routines() { return *routines_; }
    InvokeScheduler& invokes() { return *invokes_; }
    TweenManager& tweens() { return *tweens_; }
    /// Text and picture requests; polled once per frame in phase 1.
    WebClient& web() { return *web_; }

    void setSceneTable(std::vector<SceneEntry> table) { sceneTable_ = std::move(table); }
    const std::vector<SceneEntry>& sceneTable() const { return sceneTable_; }
    /// Requests a load for the start of the next frame (see SceneManager).
    void requestSceneLoad(int index);
    /// True between a request and the frame that carries it out.
    bool isSceneLoadPending() const { return pendingScene_ >= 0; }
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }

    /// Subsystems are called in the order added; the engine does not own them.
    void addSubsystem(EngineSubsystem* subsystem);
    void removeSubsystem(EngineSubsystem* subsystem);

    /// While one is alive, added components wait to awake until the outermost scope ends (a scene
    /// builder or a template filling in fields first).
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
        size_t start_; ///< where this scope's objects begin in the engine's list
    };
    bool isBuilding() const { return buildDepth_ > 0; }

    GameObject* createObject(std::string name, Scene& scene, Transform* parent);
    void destroyLater(GameObject* object, double seconds);
    void destroyLater(Component* component, double seconds);
    void moveToPersistentScene(GameObject* object);

    /// Root objects of a scene in hierarchy order.
    std::vector<GameObject*> rootObjects(const Scene& scene) const;
    /// Calls fn for every object of the loaded scenes in hierarchy order (active scene first); fn
    /// returns false to stop.
    template <class Fn>
    void forEachObject(Fn&& fn, bool includeInactive) const {
        for (const Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
            for (GameObject* root : rootObjects(*scene)) {
                if (!walk(root, fn, includeInactive)) {
                    return;
                }
            }
        }
    }
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        forEachObject(
            [&](GameObject* o) {
                found = o->getComponent<T>();
                return found == nullptr;
            },
            includeInactive);
        return found;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        forEachObject(
            [&](GameObject* o) {
                for (T* t : o->getComponents<T>()) {
                    out.push_back(t);
                }
                return true;
            },
            includeInactive);
        return out;
    }
    /// Number of live objects, destroyed ones still pending included.
    int objectCount() const { return static_cast<int>(objects_.size()); }

    /// Destroys everything, including surviving objects, and forgets the loaded scene (tests).
    void clearAll();

    /// Set by the back-to-desktop request or the window closing; the program ends its loop.
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    void onParentChanged(GameObject& object);

    template <class Fn>
    static bool walk(GameObject* o, Fn& fn, bool includeInactive) {
        if (!includeInactive && !o->activeInHierarchy()) {
            return true;
        }
        if (!fn(o)) {
            return false;
        }
        for (Transform* child : o->transform().children()) {
            if (!walk(&child->gameObject(), fn, includeInactive)) {
                return false;
            }
        }
        return true;
    }

    void processInput();
    void loadPendingScene();
    void runFixedSteps();
    void runPendingStarts();
    void runUpdates();
    void runLateUpdates();
    void endFrame();

    void registerComponent(Component* c);
    void awakeAndEnable(GameObject& object);
    void onObjectActivated(GameObject& object);
    void onObjectDeactivated(GameObject& object);
    void callEnable(Component& c);
    void callDisable(Component& c);
    void destroyNow(GameObject* object);
    void destroyComponentNow(Component* component);
    void removeDestroyed();
    void unloadScene(Scene& scene);
    void compactComponents();
    void flushBuilt(size_t start);

    Clock clock_;
    InputState input_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<InvokeScheduler> invokes_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<WebClient> web_;
    std::vector<EngineSubsystem*> subsystems_;

    std::vector<SceneEntry> sceneTable_;
    int pendingScene_ = -1;
    int sceneSerial_ = 0;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;

    std::vector<std::unique_ptr<GameObject>> objects_; ///< creation order
    // Behaviours in creation order: every one, then those that have update, fixedUpdate, lateUpdate.
    // A component leaves a hook's list the first time the base (empty) hook runs. Null once removed.
    enum HookList { kAll, kUpdate, kFixedUpdate, kLateUpdate, kHookLists };
    std::vector<Component*> lists_[kHookLists];
    template <class Call>
    void runHook(HookList list, unsigned char skipBit, Call call);
    void unlist(Component& c);
    std::vector<ObjectId> builtObjects_; ///< objects built inside a build scope, awaiting awake
    int buildDepth_ = 0;
    bool quitRequested_ = false;
    std::vector<ObjectId> unstarted_; ///< enabled since their last pass and not yet started
    bool componentsDirty_ = false;

    struct PendingDestroy {
        ObjectId id;
        double at;
        bool isComponent;
    };
    std::vector<PendingDestroy> pendingDestroys_;
};

} // namespace platform
