#pragma once

// The animator: a component that plays keyframed clips (AnimationClip.h) on its object and the
// object's descendants, one named state at a time.
//
// A scene builder gives it states, each a shared clip and a speed, and optionally a default state
// that plays when the animator starts:
//
//     auto* animator = knife->addComponent<platform::Animator>();
//     animator->addState("knifeAnimationOriginal", comeIn);
//     animator->addState("knifeAnimation 0", goBack);
//     animator->play("knifeAnimationOriginal");          // from game code, by name
//
// Timing: in its update (phase 4 of the frame) the animator advances the current state by the game
// delta (or the real delta with AnimatorUpdateMode::UnscaledTime) times the animator's and the state's
// speed, writes every animated property of the clip's tracks, then fires the clip's events whose time
// it passed. Tweens run after updates, so a tween on the same property wins for that frame.
//
// Driving: while enabled (and its object active) the animator writes its tracks every frame, also
// after a non-looping clip has ended, where it holds the last pose; other code cannot move those
// properties meanwhile. Disabling it stops the writes at once: the object stays where the last sample
// put it and anyone else may move it. Enabling it again resumes the current state at the time it had
// when it was disabled (nothing advances while disabled); play() restarts a state from its beginning
// whether the animator is enabled or not, so "enable, then play" and "play, then enable" agree.
//
// Events: each event of the clip fires once per pass through its time, also when one frame jumps over
// it; a looping clip fires it again on every loop, a frame that spans several loops fires it once per
// loop. An event at 0 fires on the first update after play(). The event calls its operation (by name,
// from the class's table of named operations, routine/Operations.h) on every component of the
// animator's object that has one, disabled ones included; a member that returns a routine is started
// as one. No component with that operation logs one line. If an event plays another state or
// disables the animator, the remaining events of that frame are dropped.
//
// Blend-shape keys drive the SkinnedMeshRenderer at the track's path; without one they are ignored.
//
// Content errors (an unknown state name, a null clip, a track path with no object, a blend shape the
// mesh does not have) log one line and are skipped; a track's problems are reported once per play.

#include "platform/core/Component.h"
#include "platform/render/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Which clock drives an animator.
enum class AnimatorUpdateMode {
    Normal,       ///< game time: scaled by the time scale, stopped by a pause
    UnscaledTime, ///< real time: goes on through a pause
};

/// Plays one named state at a time on its object; see the top of this file.
class Animator : public Component {
public:
    /// The state started when the animator starts, unless a state was played before; empty for none.
    std::string defaultState;
    /// The clock the states advance by.
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    /// Multiplies every state's speed; 0 freezes the pose (still written every frame).
    float speed = 1;

    /// Adds a state, or replaces the clip and speed of the one with this name. A null clip or a negative
    /// speed logs one line and adds nothing.
    void addState(std::string name, std::shared_ptr<const AnimationClip> clip, float stateSpeed = 1);
    /// Adds a state with its own copy of the clip.
    void addState(std::string name, AnimationClip clip, float stateSpeed = 1);
    /// True when a state of that name was added.
    bool hasState(std::string_view name) const;

    /// Starts the named state from its beginning (also when it is the current one). An unknown name logs
    /// one line and leaves the current state and its time as they were.
    void play(std::string_view name);
    /// The state last played; empty before any.
    const std::string& currentStateName() const;
    /// Seconds played of the current state (state speed included), counting every loop; 0 without a state.
    double stateTime() const { return time_; }
    /// stateTime over the clip's length: 0.5 half way through the first pass, 2.25 a quarter into the third
    /// loop; it passes 1 when a non-looping clip has ended. 0 without a state; 1 for a clip of length 0.
    float normalizedTime() const;
    /// True while active and enabled with a current state that still moves: looping, or short of its end.
    bool isPlaying() const;

protected:
    void start() override;
    void update() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
    };

    const State* findState(std::string_view name) const;
    void sample(const AnimationClip& clip, float clipTime);
    void fireEvents(const AnimationClip& clip, double from, double to, bool fromStart);
    void callOperation(const AnimationEvent& event);

    std::vector<State> states_;
    int current_ = -1;           ///< index into states_
    double time_ = 0;            ///< seconds into the current state, unwrapped
    bool atStart_ = false;       ///< the next advance includes events at time 0
    unsigned playSerial_ = 0;    ///< bumped by play(), so an event's play() ends that frame's events
    std::vector<char> reported_; ///< per track of the current clip: problems already logged
};

} // namespace platform
