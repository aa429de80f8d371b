/*
 * Turns requests made on one component into work for the engine that owns its object. Enable
 * changes become onEnable or onDisable calls, while routines and delayed calls go to the engine's
 * schedulers with the component as their owner. Names are first looked up in the class's operation
 * table, and a failed lookup ends in a log line, not an error to the caller. The object pointer is
 * used unchecked, so a component must be attached before these methods are called.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/routine/InvokeScheduler.h"
#include "platform/routine/Operations.h"
#include "platform/routine/RoutineScheduler.h"

namespace platform {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled || isTransform_) {
        return;
    }
    enabled_ = enabled;
    // Before awake, or on an inactive object, only the flag is stored. The engine reads it when it
    // wakes or activates the object and calls onEnable then.
    if (!awoken_ || !gameObject_->activeInHierarchy() || destroyPending_) {
        return;
    }
    Engine& engine = gameObject_->engine_;
    // enabledCalled_ keeps the two hooks paired. If awake disables and then re-enables its
    // component, the second call runs onEnable here, and the engine's check after awake sees the
    // flag and does not repeat it.
    if (enabled && !enabledCalled_) {
        engine.callEnable(*this);
    } else if (!enabled && enabledCalled_) {
        engine.callDisable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!gameObject_->activeInHierarchy()) {
        Log::info("Coroutine couldn't be started because the game object '" + gameObject_->name() + "' is inactive!");
        return {};
    }
    return gameObject_->engine_.routines().start(*this, std::string(), std::move(routine));
}

RoutineHandle Component::startNamedRoutine(std::string_view name, std::vector<std::any> args) {
    const OperationTable* table = operations();
    const Operation* op = table != nullptr ? table->find(name) : nullptr;
    if (op == nullptr || !op->isRoutine) {
        Log::info("Coroutine '" + std::string(name) + "' couldn't be started on '" + gameObject_->name() + "'!");
        return {};
    }
    // Checked before the operation is called, so none of its code runs for an inactive object.
    if (!gameObject_->activeInHierarchy()) {
        Log::info("Coroutine '" + std::string(name) + "' couldn't be started because the game object '" +
                  gameObject_->name() + "' is inactive!");
        return {};
    }
    OperationResult result = op->call(*this, args);
    if (!result.called) {
        Log::info("Coroutine '" + std::string(name) + "' on '" + gameObject_->name() +
                  "' was given arguments that do not fit");
        return {};
    }
    return gameObject_->engine_.routines().start(*this, std::string(name), std::move(result.routine));
}

void Component::stopRoutine(std::string_view name) {
    gameObject_->engine_.routines().stopNamed(*this, name);
}

void Component::stopRoutine(RoutineHandle handle) {
    gameObject_->engine_.routines().stop(handle);
}

void Component::stopAllRoutines() {
    gameObject_->engine_.routines().stopAll(*this);
}

bool Component::canInvoke(std::string_view name) const {
    const OperationTable* table = operations();
    const Operation* op = table != nullptr ? table->find(name) : nullptr;
    // A delayed call stores just a name, with no arguments, so an operation that takes parameters
    // is refused when requested, not when due.
    if (op == nullptr || op->arity != 0) {
        Log::info("Trying to Invoke method: " + gameObject_->name() + "." + std::string(name) + " couldn't be called.");
        return false;
    }
    return true;
}

void Component::invoke(std::string_view name, float seconds) {
    if (canInvoke(name)) {
        gameObject_->engine_.invokes().add(*this, std::string(name), seconds, 0);
    }
}

void Component::invokeRepeating(std::string_view name, float seconds, float rate) {
    // A rate of 0 is what invoke() passes for a single call, so it cannot also mean a repeat.
    if (rate <= 0) {
        Log::error("InvokeRepeating of '" + std::string(name) + "' on '" + gameObject_->name() +
                   "' needs a repeat rate above zero");
        return;
    }
    if (canInvoke(name)) {
        gameObject_->engine_.invokes().add(*this, std::string(name), seconds, rate);
    }
}

void Component::cancelInvoke(std::string_view name) {
    gameObject_->engine_.invokes().cancel(*this, name);
}

void Component::cancelInvoke() {
    gameObject_->engine_.invokes().cancelAll(*this);
}

bool Component::isInvoking(std::string_view name) const {
    return gameObject_->engine_.invokes().isInvoking(*this, name);
}

bool Component::isInvoking() const {
    return gameObject_->engine_.invokes().isInvoking(*this);
}

} // namespace platform
