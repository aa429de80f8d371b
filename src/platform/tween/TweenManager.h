#pragma once

// Runs every tween of the engine. The engine owns one, advances it once per frame in phase 6 (after
// updates, delayed calls and routines, before lateUpdate) and clears it when torn down. Tweens advance
// in creation order, so the newest of two tweens on one property writes last and wins. Game code
// creates tweens through the Tween:: functions (Tween.h), which hand the state over here; see Tween.h
// for the timing rules.
//
// Callbacks may create and kill tweens, including the one being called: a tween created during the
// pass gets its first update in that same pass, a killed one is skipped and removed once the pass ends.

#include "platform/tween/TweenState.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct Clock;
class Object;

/// The engine's list of tweens and the pass that advances them.
class TweenManager {
public:
    /// Reads the engine's clock, which must outlive it.
    explicit TweenManager(const Clock& clock);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Takes a filled-in tween, stamps its id and creation clocks, and queues it after all others.
    TweenHandle add(std::unique_ptr<TweenState> state);

    /// Phase 6: one update of every live tween, in creation order.
    void advance();
    /// Ends every tween silently (engine teardown).
    void clear();

    /// Ends the tween now; complete = true writes its end value and calls update, then complete.
    void kill(std::uint64_t id, bool complete = false);
    /// Kills, in creation order, every tween tied to `target`; a GameObject and its Transform count as one
    /// target, which also covers value tweens tied to the object's other components.
    void killTarget(const Object& target, bool complete = false);
    /// True when a live tween is tied to `target` (matched as in killTarget).
    bool isTweening(const Object& target) const;

    /// The live tween with this id, or nullptr.
    TweenState* find(std::uint64_t id) const;
    /// Live tweens (waiting out a delay or running).
    int activeCount() const;

private:
    class PassScope;

    void step(TweenState& s);
    void begin(TweenState& s, Object* target);
    void finish(TweenState& s, Object* target);
    /// The target while it lives; nullptr for an untied tween. `alive` is false when a tied target died.
    Object* resolveTarget(const TweenState& s, bool& alive) const;
    void removeDeadIfIdle();

    const Clock& clock_;
    std::vector<std::unique_ptr<TweenState>> tweens_; ///< ascending ids, i.e. creation order
    int passDepth_ = 0; ///< passes and callback-running kills in progress; removal waits for 0
};

} // namespace platform
