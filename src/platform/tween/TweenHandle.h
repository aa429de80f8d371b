#pragma once

// What game code keeps of a tween: its id, nothing more. Every call resolves the id through the
// current engine's tween manager, so a handle outlives its tween harmlessly: once the tween has
// completed or been killed (or the engine is gone) isActive() is false and every setter does nothing.
// Setters return the handle, so options chain onto a Tween:: call:
//
//     Tween::scale(icon, 1.2f, 0.3f).setEase(Ease::OutBack).setDelay(0.5f).onComplete([] { ... });

#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace platform {

class Object;
struct TweenState;

/// How a looping tween starts each new round.
enum class LoopType {
    Restart, ///< jumps back to the start value
    Yoyo,    ///< plays backward every second round (there and back)
};

/// A weak reference to one tween; copies name the same tween.
class TweenHandle {
public:
    /// A handle to no tween: never active.
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : id_(id) {}

    /// Unique for the life of the process; 0 for the empty handle.
    std::uint64_t id() const { return id_; }
    /// True while the tween waits out its delay or runs; false once it completed or was killed.
    bool isActive() const;

    /// The curve of every round (Linear by default).
    TweenHandle setEase(Ease ease) const;
    /// Seconds (of the tween's clock) between creation and the start; the start value is read when it ends.
    TweenHandle setDelay(float seconds) const;
    /// True: runs on real time, so it goes on while the time scale is 0. False (default): game time.
    TweenHandle setRealTime(bool realTime = true) const;
    /// Plays `count` rounds in all (-1: forever); 1 by default. Rounds after the first follow `type`.
    TweenHandle setLoops(int count, LoopType type = LoopType::Restart) const;
    /// True: the end value given is an offset from the start value (a turn in the target's own frame for
    /// rotations), applied whenever the start value is read.
    TweenHandle setRelative(bool relative = true) const;
    /// Ties a value tween to an object: killTarget(object) kills it and it ends silently when the object dies.
    /// Transform tweens are tied to their transform already.
    TweenHandle setTarget(Object* target) const;
    /// Called after every value write, the final one included. Replaces an earlier callback.
    TweenHandle onUpdate(std::function<void()> callback) const;
    /// Called once after the final write and its update callback, unless killed without completing.
    TweenHandle onComplete(std::function<void()> callback) const;

    /// Ends the tween now. complete = true first jumps to the end value and calls update, then complete.
    /// Does nothing on a tween that already ended.
    void kill(bool complete = false) const;

    /// Equal when naming the same tween.
    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    TweenState* state() const;

    std::uint64_t id_ = 0;
};

} // namespace platform
