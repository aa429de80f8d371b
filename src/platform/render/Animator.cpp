/*
 * Plays one state at a time. play() selects it and rewinds; each update() advances time_, writes
 * the clip's pose to the transforms and blend shapes, then fires the events passed since the
 * previous time. time_ is not wrapped, so sampling and event firing each work out the loops for
 * themselves. States are added or replaced but not removed, which keeps current_ a valid index.
 */
#include "platform/render/Animator.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/routine/Operations.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace platform {
namespace {

// Bit flags combined in one reported_ entry, so a track can log each kind of problem once.
constexpr char kReportedPath = 1;
constexpr char kReportedBlendShape = 2;

} // namespace

void Animator::addState(std::string name, std::shared_ptr<const AnimationClip> clip, float stateSpeed) {
    // The negated comparison also turns away a NaN speed.
    if (clip == nullptr || !(stateSpeed >= 0)) {
        Log::error("Animator on '" + gameObject().name() + "': state '" + name + "' needs a clip and a speed >= 0");
        return;
    }
    for (State& s : states_) {
        if (s.name == name) {
            // Replacing the state being played leaves time_ alone, so the new clip carries on from
            // the same time.
            s.clip = std::move(clip);
            s.speed = stateSpeed;
            return;
        }
    }
    states_.push_back(State{std::move(name), std::move(clip), stateSpeed});
}

void Animator::addState(std::string name, AnimationClip clip, float stateSpeed) {
    addState(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)), stateSpeed);
}

// The pointer is good only until addState() appends, which may move the states.
const Animator::State* Animator::findState(std::string_view name) const {
    for (const State& s : states_) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

bool Animator::hasState(std::string_view name) const {
    return findState(name) != nullptr;
}

void Animator::play(std::string_view name) {
    const State* state = findState(name);
    if (state == nullptr) {
        Log::error("Animator on '" + gameObject().name() + "' has no state '" + std::string(name) + "'");
        return;
    }
    // Kept as an index because a pointer would dangle once states_ grows.
    current_ = static_cast<int>(state - states_.data());
    time_ = 0;
    atStart_ = true;
    ++playSerial_;
    reported_.assign(state->clip->tracks().size(), 0);
}

const std::string& Animator::currentStateName() const {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : none;
}

float Animator::normalizedTime() const {
    if (current_ < 0) {
        return 0;
    }
    const float length = states_[static_cast<std::size_t>(current_)].clip->length();
    return length > 0 ? static_cast<float>(time_ / length) : 1.0f;
}

bool Animator::isPlaying() const {
    if (current_ < 0 || !isActiveAndEnabled()) {
        return false;
    }
    const AnimationClip& clip = *states_[static_cast<std::size_t>(current_)].clip;
    if (clip.length() <= 0) {
        return false;
    }
    // Time within the tolerance of the end already counts as finished, so rounding in the summed
    // frame times does not keep a clip playing.
    return clip.isLooping() || time_ + kClockTolerance < clip.length();
}

void Animator::start() {
    // A state played before start() runs takes precedence over the default.
    if (current_ < 0 && !defaultState.empty()) {
        play(defaultState);
    }
}

void Animator::update() {
    if (current_ < 0) {
        return;
    }
    const State& state = states_[static_cast<std::size_t>(current_)];
    // Held so that an event replacing this state's clip cannot free the one being played.
    const std::shared_ptr<const AnimationClip> clip = state.clip;
    const Clock& clock = Engine::current().clock();
    const double dt = updateMode == AnimatorUpdateMode::Normal ? clock.deltaTime : clock.unscaledDeltaTime;

    const double from = time_;
    time_ += dt * static_cast<double>(speed) * static_cast<double>(state.speed);
    const double length = clip->length();
    // Past its end a non-looping clip is sampled at its length, which holds the last pose. A
    // looping one wraps below: time 5 with length 2 samples at 1.
    double clipTime = std::min(time_, length);
    if (clip->isLooping() && length > 0) {
        clipTime = std::fmod(time_, length);
    }
    sample(*clip, static_cast<float>(clipTime));

    const bool fromStart = atStart_;
    // Cleared before the events fire, because an event that calls play() sets it again for the
    // next update.
    atStart_ = false;
    // Runs after sampling, so operations see this frame's pose. The times go by value, so a play()
    // inside an event cannot shift the window being processed.
    fireEvents(*clip, from, time_, fromStart);
}

void Animator::sample(const AnimationClip& clip, float clipTime) {
    const std::vector<AnimationTrack>& tracks = clip.tracks();
    // The clip of the current state can be replaced without play(), leaving a different number of
    // tracks than reported_ was sized for.
    if (reported_.size() != tracks.size()) {
        reported_.assign(tracks.size(), 0);
    }
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const AnimationTrack& track = tracks[i];
        // Looked up on every sample, so a descendant that appears or is renamed later is picked up
        // without another play().
        Transform* target = track.path.empty() ? &transform() : transform().find(track.path);
        if (target == nullptr) {
            if ((reported_[i] & kReportedPath) == 0) {
                reported_[i] |= kReportedPath;
                Log::error("Animator on '" + gameObject().name() + "': clip '" + clip.name() + "' animates '" +
                           track.path + "', which is not there");
            }
            continue;
        }
        if (!track.position.empty()) {
            target->setLocalPosition(evaluateKeys(track.position, clipTime));
        }
        if (!track.rotation.empty()) {
            target->setLocalRotation(evaluateKeys(track.rotation, clipTime).normalized());
        }
        if (!track.scale.empty()) {
            target->setLocalScale(evaluateKeys(track.scale, clipTime));
        }
        if (!track.blendShapes.empty()) {
            if (auto* renderer = target->gameObject().getComponent<SkinnedMeshRenderer>()) {
                // A missing mesh counts as zero shapes, which sends its curves to the report
                // below.
                const int shapes = renderer->sharedMesh() != nullptr ? renderer->sharedMesh()->blendShapeCount() : 0;
                for (const BlendShapeCurve& curve : track.blendShapes) {
                    if (curve.index < shapes) {
                        renderer->setBlendShapeWeight(curve.index, evaluateKeys(curve.keys, clipTime));
                    } else if ((reported_[i] & kReportedBlendShape) == 0) {
                        // One flag covers the whole track, so only the first curve out of range is
                        // logged.
                        reported_[i] |= kReportedBlendShape;
                        Log::error("Animator on '" + gameObject().name() + "': clip '" + clip.name() +
                                   "' animates blend shape " + std::to_string(curve.index) + " of '" +
                                   target->gameObject().name() + "', whose mesh has " + std::to_string(shapes));
                    }
                }
            }
        }
    }
}

void Animator::fireEvents(const AnimationClip& clip, double from, double to, bool fromStart) {
    const std::vector<AnimationEvent>& events = clip.events();
    if (events.empty()) {
        return;
    }
    // The window excludes lower and includes upper. Both are shifted by the same tolerance, so one
    // frame's upper equals the next frame's lower and an event falls into exactly one of them. On
    // the first update lower drops below the start, which lets in an event at 0.
    const double lower = fromStart ? from - kClockTolerance : from + kClockTolerance;
    const double upper = to + kClockTolerance;
    const double length = clip.length();
    const bool loops = clip.isLooping() && length > 0;

    struct Due {
        double at;
        std::size_t event;
    };
    std::vector<Due> due;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const double e = events[i].time;
        if (e > length + kClockTolerance) {
            continue; // past the end of the clip: never reached
        }
        if (!loops) {
            if (e > lower && e <= upper) {
                due.push_back({e, i});
            }
            continue;
        }
        // Starts at the last pass that may lie at or before the window, but not before the first.
        // With length 2, an event at 0.5 and a window from about 4 to 6.6, k starts at 1: 2.5 is
        // skipped, then 4.5 and 6.5 are due.
        double k = std::max(0.0, std::floor((lower - e) / length));
        for (double at = e + k * length; at <= upper; k += 1, at = e + k * length) {
            if (at > lower) {
                due.push_back({at, i});
            }
        }
    }
    // Events were collected one at a time with all their loops, so sorting restores playing order.
    // Stability keeps events at equal times in clip order.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });

    // play() changes the serial even when it restarts the same state, so comparing it catches a
    // restart that comparing current_ would miss.
    const unsigned serial = playSerial_;
    for (const Due& d : due) {
        callOperation(events[d.event]);
        if (playSerial_ != serial || !isActiveAndEnabled()) {
            return;
        }
    }
}

void Animator::callOperation(const AnimationEvent& event) {
    // A snapshot: an operation may add components to this object while we walk them.
    std::vector<Component*> targets;
    for (const auto& c : gameObject().components()) {
        targets.push_back(c.get());
    }
    bool found = false;
    for (Component* target : targets) {
        const OperationTable* table = target->operations();
        const Operation* op = table != nullptr ? table->find(event.operation) : nullptr;
        if (op == nullptr) {
            continue;
        }
        found = true;
        // Each receiver gets its own copy, so nothing done to the arguments during a call reaches
        // the shared clip or the next receiver.
        std::vector<std::any> arguments = event.arguments;
        OperationResult result = op->call(*target, arguments);
        if (!result.called) {
            Log::error("Animation event '" + event.operation + "' on '" + gameObject().name() +
                       "' was given arguments that do not fit");
        } else if (result.routine.valid()) {
            // The routine is started on the component that owns the operation, not on the
            // animator.
            target->startRoutine(std::move(result.routine));
        }
    }
    if (!found) {
        Log::error("Animation event '" + event.operation + "' on '" + gameObject().name() +
                   "' has no receiver: no component there has that operation");
    }
}

} // namespace platform
