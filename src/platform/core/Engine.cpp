/*
 * Drives the program one frame at a time and manages the life of objects and components from
 * creation through awake, enable and start to destruction. Each frame advances the clocks, then
 * passes control through input, scene load, fixed steps, updates, schedulers and rendering to the
 * final cleanup. Hooks may create, disable or destroy things while lists are being walked, so
 * removed entries become null and the lists are compacted at the end of the frame. Work that
 * outlives a call is queued by object id and resolved again before use. Flags on each component
 * record which hooks have run, so that overlapping paths do not repeat them.
 */
#include "platform/core/Engine.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/routine/InvokeScheduler.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/web/WebClient.h"

#include <algorithm>
#include <cassert>

namespace platform {
namespace {

// Cleared only after clearAll() in the destructor, so hooks that run during teardown can still
// reach the engine.
Engine* gCurrent = nullptr;

// Game time never jumps by more than this in one frame (a window drag or a debugger stop), as in
// the engine we model; real time is not limited.
constexpr double kMaximumDeltaTime = 1.0 / 3.0;

// Lists a parent before its children. Callers walk this copy because the hooks they call may
// change the hierarchy.
void collectSubtree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (Transform* child : o.transform().children()) {
        collectSubtree(child->gameObject(), out);
    }
}

} // namespace

// The schedulers are given clock_, which is declared before them in the class and so is
// constructed first.
Engine::Engine()
    : routines_(std::make_unique<RoutineScheduler>(clock_)), invokes_(std::make_unique<InvokeScheduler>(clock_)),
      tweens_(std::make_unique<TweenManager>(clock_)), web_(std::make_unique<WebClient>()) {
    assert(gCurrent == nullptr && "one engine at a time");
    gCurrent = this;
    activeScene_.reset(new Scene(*this, -1, "Untitled"));
    persistentScene_.reset(new Scene(*this, -1, "DontDestroyOnLoad"));
}

Engine::~Engine() {
    clearAll();
    gCurrent = nullptr;
}

Engine& Engine::current() {
    assert(gCurrent != nullptr && "no engine exists");
    return *gCurrent;
}

Engine* Engine::currentOrNull() {
    return gCurrent;
}

// Objects go first, while the schedulers still exist to stop their work. Emptying the schedulers
// and queues afterwards also drops whatever the onDisable and onDestroy hooks added.
void Engine::clearAll() {
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (GameObject* root : rootObjects(*scene)) {
            destroyNow(root);
        }
    }
    removeDestroyed();
    routines_->stopEverything();
    invokes_->clear();
    tweens_->clear();
    pendingDestroys_.clear();
    pendingScene_ = -1;
}

void Engine::frame(double dt) {
    clock_.frameCount += 1;
    clock_.unscaledDeltaTime = dt;
    clock_.realTime += dt;
    // The limit applies before the scale. With dt 0.5 and timeScale 2, deltaTime is 1/3 * 2, about
    // 0.667, while unscaledDeltaTime stays 0.5.
    clock_.deltaTime = std::min(dt, kMaximumDeltaTime) * clock_.timeScale;
    clock_.gameTime += clock_.deltaTime;

    processInput();
    // Web results belong with the frame's other news from outside: a component sees a response in the
    // same frame's update, a routine awaiting one resumes in phase 5.
    web_->poll();
    for (EngineSubsystem* s : subsystems_) {
        s->beginFrame();
    }
    loadPendingScene();
    runFixedSteps();
    runPendingStarts();
    runUpdates();
    // Delayed calls before routines, so a routine waiting as long as a delayed call sees its effect.
    invokes_->runDue();
    routines_->resumeDue();
    for (EngineSubsystem* s : subsystems_) {
        s->afterUpdate();
    }
    tweens_->advance();
    runLateUpdates();
    for (EngineSubsystem* s : subsystems_) {
        s->render();
    }
    endFrame();
}

void Engine::processInput() {
    input_.beginFrame();
    if (input_.quitRequested()) {
        quitRequested_ = true;
    }
    for (bool focused : input_.focusChanges()) {
        const std::vector<Component*>& all = lists_[kAll];
        const size_t n = all.size();
        // Slots are nulled during a frame but not shifted, so the index stays valid. Components
        // added by a focus handler lie beyond n and miss this change.
        for (size_t i = 0; i < n; ++i) {
            Component* c = all[i];
            if (c != nullptr && c->isActiveAndEnabled()) {
                c->onApplicationFocus(focused);
            }
        }
    }
}

void Engine::requestSceneLoad(int index) {
    if (index < 0 || index >= static_cast<int>(sceneTable_.size())) {
        Log::error("Scene with build index " + std::to_string(index) + " cannot be loaded: the scene table has " +
                   std::to_string(sceneTable_.size()) + " scenes");
        return;
    }
    // A later valid request replaces an earlier one, while a rejected index leaves the pending one
    // in place.
    pendingScene_ = index;
}

void Engine::loadPendingScene() {
    if (pendingScene_ < 0) {
        return;
    }
    const int index = pendingScene_;
    // Cleared before any hook or builder runs, so a load requested from one of them is kept for
    // the next frame.
    pendingScene_ = -1;

    for (EngineSubsystem* s : subsystems_) {
        s->sceneUnloading(*activeScene_);
    }
    // The old objects must go before the scene is replaced, because rootObjects() finds them by
    // their pointer to it. Trees moved to the persistent scene are not matched and survive.
    unloadScene(*activeScene_);
    activeScene_.reset(new Scene(*this, index, sceneTable_[static_cast<size_t>(index)].name));
    {
        // The scope closes before the log line below, so the new scene's awake and onEnable calls
        // have run by the time the event is written.
        BuildScope scope(*this);
        if (sceneTable_[static_cast<size_t>(index)].build) {
            sceneTable_[static_cast<size_t>(index)].build(*activeScene_);
        }
    }
    Log::event("scene " + std::to_string(index));
}

void Engine::unloadScene(Scene& scene) {
    const std::vector<GameObject*> roots = rootObjects(scene);
    // Every object is disabled before any is destroyed, so onDestroy never sees a half-alive neighbour.
    for (GameObject* root : roots) {
        std::vector<GameObject*> subtree;
        collectSubtree(*root, subtree);
        for (GameObject* o : subtree) {
            for (auto& c : o->components_) {
                if (c->enabledCalled_) {
                    callDisable(*c);
                }
            }
        }
    }
    // destroyNow() finds enabledCalled_ already false here, so onDisable is not delivered a second
    // time.
    for (GameObject* root : roots) {
        destroyNow(root);
    }
    removeDestroyed();
}

void Engine::runFixedSteps() {
    // With a step of 0.02, fixedTime 0 and gameTime 0.05, this runs steps at 0.02 and 0.04 and
    // leaves 0.01 for later frames. The tolerance keeps a rounding error in the sums from delaying
    // a step that is due.
    while (clock_.fixedTime + clock_.fixedDeltaTime <= clock_.gameTime + kClockTolerance) {
        clock_.fixedTime += clock_.fixedDeltaTime;
        clock_.fixedStepCount += 1;
        clock_.inFixedStep = true;
        runPendingStarts();
        runHook(kFixedUpdate, Component::kSkipFixedUpdate, [](Component& c) { c.fixedUpdate(); });
        routines_->resumeFixedStep();
        for (EngineSubsystem* s : subsystems_) {
            s->fixedStep(static_cast<float>(clock_.fixedDeltaTime));
        }
        clock_.inFixedStep = false;
    }
}

void Engine::runPendingStarts() {
    if (unstarted_.empty()) {
        return;
    }
    // Start may enable further components, which queue for the next pass.
    std::vector<ObjectId> due;
    due.swap(unstarted_);
    for (const ObjectId& id : due) {
        auto* c = static_cast<Component*>(Object::resolve(id));
        // A component disabled again before its start waits for its next onEnable.
        if (c != nullptr && !c->started_ && c->enabledCalled_ && !c->destroyPending_) {
            c->started_ = true;
            c->start();
        }
    }
}

template <class Call>
void Engine::runHook(HookList list, unsigned char skipBit, Call call) {
    std::vector<Component*>& items = lists_[list];
    const size_t n = items.size(); // additions during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        Component* c = items[i];
        // enabledCalled_: onEnable has run and onDisable not yet, i.e. enabled on an active object.
        if (c == nullptr || !c->started_ || !c->enabledCalled_) {
            continue;
        }
        call(*c);
        // The skip bit is set by the base hook, so a class without an override costs one call per
        // component and then leaves this list. The slot is nulled, not erased, because the loop is
        // still indexing the vector.
        if ((c->skipHooks_ & skipBit) != 0 && c->slots_[list] >= 0) {
            items[static_cast<size_t>(c->slots_[list])] = nullptr;
            c->slots_[list] = -1;
            componentsDirty_ = true;
        }
    }
}

void Engine::runUpdates() {
    runHook(kUpdate, Component::kSkipUpdate, [](Component& c) { c.update(); });
}

void Engine::runLateUpdates() {
    runHook(kLateUpdate, Component::kSkipLateUpdate, [](Component& c) { c.lateUpdate(); });
}

void Engine::endFrame() {
    // Runs before the destroys below, so these routines can still use objects that are about to
    // go.
    routines_->resumeEndOfFrame();

    if (!pendingDestroys_.empty()) {
        // Destroying may queue further destroys (onDestroy handlers); those wait for the next frame.
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (const PendingDestroy& p : pendingDestroys_) {
            (p.at <= clock_.gameTime + kClockTolerance ? due : later).push_back(p);
        }
        pendingDestroys_ = std::move(later);
        for (const PendingDestroy& p : due) {
            Object* o = Object::resolve(p.id);
            if (o == nullptr) {
                continue;
            }
            if (p.isComponent) {
                destroyComponentNow(static_cast<Component*>(o));
            } else {
                destroyNow(static_cast<GameObject*>(o));
            }
        }
        // Memory is released after the whole batch, since an entry may name a child of an object
        // destroyed earlier in it.
        removeDestroyed();
    }
    if (componentsDirty_) {
        compactComponents();
    }
}

Engine::BuildScope::BuildScope(Engine& engine) : engine_(engine), start_(engine.builtObjects_.size()) {
    ++engine_.buildDepth_;
}

Engine::BuildScope::~BuildScope() {
    // Inner scopes only lower the depth. The outermost one has the smallest start_, so its flush
    // covers their objects too.
    if (--engine_.buildDepth_ == 0) {
        engine_.flushBuilt(start_);
    }
}

void Engine::flushBuilt(size_t start) {
    // A scope that ends inside an outer flush (a template built from an awake) wakes only its own
    // objects: the outer ones are being woken one by one, and the one whose awake is running must not
    // get its onEnable before that awake returns. Objects built by the awakes join the list.
    for (size_t i = start; i < builtObjects_.size(); ++i) {
        GameObject* o = static_cast<GameObject*>(Object::resolve(builtObjects_[i]));
        if (o != nullptr && o->activeInHierarchy_ && !o->destroyPending_) {
            awakeAndEnable(*o);
        }
    }
    builtObjects_.resize(start);
}

GameObject* Engine::createObject(std::string name, Scene& scene, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), *this)));
    GameObject* o = objects_.back().get();
    o->scene_ = &scene;
    if (parent != nullptr) {
        o->transform_->parent_ = parent;
        parent->children_.push_back(o->transform_);
        // A child created under an inactive parent starts inactive, so its components do not awake
        // until it is activated.
        o->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    }
    if (isBuilding()) {
        builtObjects_.push_back(o->id());
    }
    return o;
}

void Engine::registerComponent(Component* c) {
    // A new component joins every list, whether or not its class overrides the hook. runHook()
    // drops it later where the base hook answers.
    for (int list = 0; list < kHookLists; ++list) {
        c->slots_[list] = static_cast<int>(lists_[list].size());
        lists_[list].push_back(c);
    }
    GameObject& o = c->gameObject();
    if (isBuilding()) {
        builtObjects_.push_back(o.id());
        return;
    }
    if (o.activeInHierarchy_) {
        // Set before the call so that setEnabled() inside awake acts at once. The conditions are
        // then tested again, because awake may have disabled, deactivated or destroyed its own
        // component.
        c->awoken_ = true;
        c->awake();
        if (c->enabled_ && !c->enabledCalled_ && o.activeInHierarchy_ && !c->destroyPending_) {
            callEnable(*c);
        }
    }
}

void Engine::awakeAndEnable(GameObject& o) {
    // Objects activated while a scope is open are left for flushBuilt().
    if (isBuilding()) {
        return;
    }
    // Index loop: awake may add components to this very object.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->isTransform_ || c->destroyPending_) {
            continue;
        }
        if (!c->awoken_) {
            c->awoken_ = true;
            c->awake();
        }
        if (c->enabled_ && !c->enabledCalled_ && o.activeInHierarchy_ && !c->destroyPending_) {
            callEnable(*c);
        }
        // A hook has deactivated the object, so its remaining components wait for the next
        // activation.
        if (!o.activeInHierarchy_) {
            return;
        }
    }
}

void Engine::callEnable(Component& c) {
    // The flag changes before the hook, so an onEnable that disables its own component gets a
    // matching onDisable.
    c.enabledCalled_ = true;
    if (!c.started_) {
        unstarted_.push_back(c.id());
    }
    c.onEnable();
}

void Engine::callDisable(Component& c) {
    c.enabledCalled_ = false;
    c.onDisable();
}

void Engine::onObjectActivated(GameObject& object) {
    std::vector<GameObject*> subtree;
    collectSubtree(object, subtree);
    // Ids replace the pointers because an awake or onEnable may destroy objects further down the
    // list.
    std::vector<ObjectId> ids;
    ids.reserve(subtree.size());
    for (GameObject* o : subtree) {
        ids.push_back(o->id());
    }
    for (const ObjectId& id : ids) {
        auto* o = static_cast<GameObject*>(Object::resolve(id));
        if (o != nullptr && o->activeInHierarchy_) {
            awakeAndEnable(*o);
        }
    }
}

void Engine::onObjectDeactivated(GameObject& object) {
    std::vector<GameObject*> subtree;
    collectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        if (o->activeInHierarchy_) {
            continue; // re-activated by an earlier onDisable
        }
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->enabledCalled_) {
                callDisable(*c);
            }
            // Routines stop even on components that were already disabled, since those keep
            // running until the object is deactivated. Delayed calls are left alone.
            routines_->stopAll(*c);
        }
    }
}

void Engine::onParentChanged(GameObject& object) {
    const bool was = object.activeInHierarchy_;
    const GameObject* parent = object.parentObject();
    object.refreshActiveInHierarchy(parent == nullptr || parent->activeInHierarchy_);
    if (was != object.activeInHierarchy_) {
        if (object.activeInHierarchy_) {
            onObjectActivated(object);
        } else {
            onObjectDeactivated(object);
        }
    }
}

void Engine::destroyLater(GameObject* object, double seconds) {
    if (seconds <= 0) {
        // The mark blocks further awake, enable and start calls at once, but updates continue
        // until the end of the frame. With a positive delay the object is not marked and behaves
        // normally until it is due.
        object->destroyPending_ = true;
    }
    pendingDestroys_.push_back({object->id(), clock_.gameTime + std::max(0.0, seconds), false});
}

void Engine::destroyLater(Component* component, double seconds) {
    if (seconds <= 0) {
        component->destroyPending_ = true;
    }
    pendingDestroys_.push_back({component->id(), clock_.gameTime + std::max(0.0, seconds), true});
}

void Engine::moveToPersistentScene(GameObject* object) {
    // Membership is read from the root object, so changing the root carries its whole tree along,
    // even when a child was passed.
    object->transform().root().gameObject().scene_ = persistentScene_.get();
}

void Engine::destroyNow(GameObject* object) {
    std::vector<GameObject*> subtree;
    collectSubtree(*object, subtree);
    // Two passes: the whole subtree is marked and disabled before the first onDestroy runs.
    for (GameObject* o : subtree) {
        o->destroyPending_ = true;
        o->destroyedNow_ = true;
        for (auto& c : o->components_) {
            c->destroyPending_ = true;
            if (c->enabledCalled_) {
                callDisable(*c);
            }
        }
    }
    for (GameObject* o : subtree) {
        for (auto& c : o->components_) {
            routines_->stopAll(*c);
            invokes_->cancelAll(*c);
            if (c->awoken_ && !c->isTransform_) {
                // Cleared before the hook so that a second destroy of the same object cannot call
                // onDestroy again.
                c->awoken_ = false;
                c->onDestroy();
            }
            unlist(*c);
        }
    }
    // Takes the object out of its parent's child list, as the parent may live on. The memory stays
    // until removeDestroyed().
    object->transform().detachFromParent();
}

void Engine::destroyComponentNow(Component* component) {
    if (component->enabledCalled_) {
        callDisable(*component);
    }
    routines_->stopAll(*component);
    invokes_->cancelAll(*component);
    if (component->awoken_) {
        component->awoken_ = false;
        component->onDestroy();
    }
    // The hook lists hold plain pointers, so they must let go before the erase below, which frees
    // the component immediately.
    unlist(*component);
    auto& list = component->gameObject().components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == component; });
    if (it != list.end()) {
        list.erase(it);
    }
}

void Engine::removeDestroyed() {
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyedNow_; });
}

void Engine::unlist(Component& c) {
    for (int list = 0; list < kHookLists; ++list) {
        if (c.slots_[list] >= 0) {
            lists_[list][static_cast<size_t>(c.slots_[list])] = nullptr;
            c.slots_[list] = -1;
            componentsDirty_ = true;
        }
    }
}

void Engine::compactComponents() {
    for (int list = 0; list < kHookLists; ++list) {
        std::vector<Component*>& items = lists_[list];
        // Closing gaps moves entries, so slots are renumbered: in A, null, C the slot of C goes
        // from 2 to 1. This must not run while a hook pass is indexing a list.
        std::erase(items, nullptr);
        for (size_t i = 0; i < items.size(); ++i) {
            items[i]->slots_[list] = static_cast<int>(i);
        }
    }
    componentsDirty_ = false;
}

std::vector<GameObject*> Engine::rootObjects(const Scene& scene) const {
    std::vector<GameObject*> roots;
    // Roots come out in creation order, because objects_ is only appended to and erased from.
    for (const auto& o : objects_) {
        if (o->transform_->parent_ == nullptr && o->scene_ == &scene && !o->destroyedNow_) {
            roots.push_back(o.get());
        }
    }
    return roots;
}

void Engine::addSubsystem(EngineSubsystem* subsystem) {
    subsystems_.push_back(subsystem);
}

void Engine::removeSubsystem(EngineSubsystem* subsystem) {
    std::erase(subsystems_, subsystem);
}

} // namespace platform
