#pragma once

// A Component is a behaviour attached to a GameObject. The engine calls its hooks:
//
//   awake        once, when its object is first active in the hierarchy (also when the component is
//                disabled); for objects built by a scene builder, after the whole scene is built
//   onEnable     after awake, and whenever it becomes enabled while its object is active
//   start        once, before its first fixedUpdate or update, if it is enabled then
//   fixedUpdate  every fixed step of 0.02 s of game time
//   update       every frame
//   lateUpdate   every frame, after tweens
//   onDisable    when it is disabled, its object deactivated, or before it is destroyed
//   onDestroy    once, when it (or its object) is destroyed at the end of the frame, if it was awoken
//   onTriggerEnter/Exit, onApplicationFocus
//
// Per-frame hooks run only while the component is enabled and its object is active in the hierarchy.
// Timed routines and delayed calls are started by name through the class's table of named operations
// (see routine/Operations.h); a routine keeps running while its component is merely disabled, and
// stops when its object is deactivated or destroyed. Delayed calls keep going on an inactive object
// (as scene code expects) and end only with the component.

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

#include <any>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;
class Transform;
class Collider;
class OperationTable;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    /// A disabled component gets no per-frame calls; its routines keep running.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, awoken, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// The class's named operations (routines and delayed calls by name); none by default.
    virtual const OperationTable* operations() const { return nullptr; }

    /// Starts a routine now: it runs up to its first wait within this call. Refused with a log line on
    /// an inactive object, as the routine would be stopped at once.
    RoutineHandle startRoutine(Routine routine);
    /// Starts the named routine of this class with the given arguments; an unknown name or arguments
    /// of the wrong kinds write one log line and do nothing.
    template <class... Args>
    RoutineHandle startRoutine(std::string_view name, Args&&... args) {
        return startNamedRoutine(name, {std::any(std::forward<Args>(args))...});
    }
    RoutineHandle startNamedRoutine(std::string_view name, std::vector<std::any> args);
    /// Stops every running routine of this component started under this name.
    void stopRoutine(std::string_view name);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    /// Calls the named operation after `seconds` of game time (never in the frame that asked).
    void invoke(std::string_view name, float seconds);
    /// Calls it after `seconds`, then every `rate` seconds until cancelled.
    void invokeRepeating(std::string_view name, float seconds, float rate);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;
    bool isInvoking() const;

protected:
    // The base per-frame hooks note that the class does not override them, so the engine stops
    // calling them: never call Component::update() (or the others) from an override.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() { skipHooks_ |= kSkipUpdate; }
    virtual void fixedUpdate() { skipHooks_ |= kSkipFixedUpdate; }
    virtual void lateUpdate() { skipHooks_ |= kSkipLateUpdate; }
    virtual void onDisable() {}
    virtual void onDestroy() {}

public:
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}

private:
    friend class GameObject;
    friend class Engine;
    friend void destroy(Component*, float);
    friend class Transform;

    bool canInvoke(std::string_view name) const;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; ///< onEnable ran and onDisable has not yet
    bool destroyPending_ = false;
    bool isTransform_ = false;
    int slots_[4] = {-1, -1, -1, -1}; ///< index in each of the engine's behaviour lists
    static constexpr unsigned char kSkipUpdate = 1, kSkipFixedUpdate = 2, kSkipLateUpdate = 4;
    unsigned char skipHooks_ = 0; ///< per-frame hooks the class leaves to the base
};

} // namespace platform
