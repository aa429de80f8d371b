#pragma once

// A keyframed animation: tracks addressed by a path relative to the animated object ("" for the object
// itself, "arm/hand" for a descendant), each with keys for local position, local rotation, local scale
// and blend-shape weights, plus events that name an operation to call at a time in the clip. A clip is
// plain data, shared between animators (hold it in a shared_ptr); the Animator binds it to objects and
// applies it. See Animator.h.

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

/// How a key is reached from the key before it: along an ease (linear unless given), or by holding the
/// earlier value and jumping at the key's time.
struct KeyBlend {
    /// The curve from the previous key's value to this key's.
    Ease ease = Ease::Linear;
    /// True: no curve, the value jumps at the key's time.
    bool step = false;

    /// A linear approach.
    KeyBlend() = default;
    /// An eased approach (implicit, so an Ease can be passed wherever a KeyBlend is asked for).
    KeyBlend(Ease e) : ease(e) {}
    /// Holds the previous key's value up to this key's time, then jumps.
    static KeyBlend jump() {
        KeyBlend b;
        b.step = true;
        return b;
    }
};

/// One key: the value a property has at `time` seconds into the clip.
template <class T>
struct Keyframe {
    /// Seconds into the clip.
    float time = 0;
    /// The value at that time.
    T value{};
    /// How the value arrives here from the key before.
    KeyBlend blend{};
};

/// Keys of one blend shape (weights 0..100) by its index on the mesh.
struct BlendShapeCurve {
    /// The blend shape's index on the mesh.
    int index = 0;
    /// Weights in time order.
    std::vector<Keyframe<float>> keys;
};

/// What a clip does to one object; an empty key list leaves that property alone.
struct AnimationTrack {
    /// The object animated: "" for the animator's own, "a/b" through its children by name.
    std::string path;
    /// Local position keys in time order.
    std::vector<Keyframe<Vector3>> position;
    /// Local rotation keys in time order, unit length.
    std::vector<Keyframe<Quaternion>> rotation;
    /// Local scale keys in time order.
    std::vector<Keyframe<Vector3>> scale;
    /// Weights of the SkinnedMeshRenderer's blend shapes, one curve per index.
    std::vector<BlendShapeCurve> blendShapes;
};

/// At `time` seconds, calls the named operation (with these arguments) on the animated object's components.
struct AnimationEvent {
    /// Seconds into the clip.
    float time = 0;
    /// The name in the receiving classes' tables of named operations.
    std::string operation;
    /// Passed to the operation; converted as for any call by name.
    std::vector<std::any> arguments;
};

/// The keys' value at `time`: the first key's before it, the last key's after it, eased in between
/// (rotations slerped the shortest way). Keys must be in time order and non-empty.
float evaluateKeys(const std::vector<Keyframe<float>>& keys, float time);
/// The same for positions and scales, blended per component (an overshooting ease overshoots).
Vector3 evaluateKeys(const std::vector<Keyframe<Vector3>>& keys, float time);
/// The same for rotations, slerped the shortest way and eased along the arc.
Quaternion evaluateKeys(const std::vector<Keyframe<Quaternion>>& keys, float time);

class AnimationClip {
public:
    /// An empty clip of length 0 that does not loop.
    AnimationClip() = default;
    /// An empty clip with a name for log lines.
    explicit AnimationClip(std::string name) : name_(std::move(name)) {}

    /// The name given at construction; empty if none.
    const std::string& name() const { return name_; }

    /// A local position key. Keys stay in time order; a key at the time of an existing one goes after it,
    /// so the value jumps there. Every builder returns the clip for chaining.
    AnimationClip& positionKey(std::string_view path, float time, Vector3 value, KeyBlend blend = {});
    /// A rotation key (stored normalised).
    AnimationClip& rotationKey(std::string_view path, float time, Quaternion value, KeyBlend blend = {});
    /// A rotation key given as Euler degrees (z, then x, then y). Neighbouring keys turn the shortest way,
    /// so a turn of 180 degrees or more needs keys in between.
    AnimationClip& eulerKey(std::string_view path, float time, Vector3 degrees, KeyBlend blend = {});
    /// A local scale key.
    AnimationClip& scaleKey(std::string_view path, float time, Vector3 value, KeyBlend blend = {});
    /// A weight (0..100) for blend shape `index` of the SkinnedMeshRenderer at `path`; a negative index logs.
    AnimationClip& blendShapeKey(std::string_view path, int index, float time, float weight, KeyBlend blend = {});
    /// Events keep time order; events at one time fire in the order added.
    AnimationClip& event(float time, std::string operation, std::vector<std::any> arguments = {});

    /// An explicit length in seconds; without one the clip ends at its last key or event. A negative or NaN
    /// length logs one line and is ignored.
    AnimationClip& setLength(float seconds);
    /// Seconds of one pass: the explicit length, else the time of the last key or event.
    float length() const;
    /// A looping clip starts over at its end (and its events fire again); otherwise it holds its last pose.
    AnimationClip& setLooping(bool looping) {
        looping_ = looping;
        return *this;
    }
    /// As set; false by default.
    bool isLooping() const { return looping_; }

    /// One track per path, in the order first keyed.
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    /// In time order.
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    AnimationTrack& track(std::string_view path);

    std::string name_;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
    float length_ = -1; ///< below 0: the last key or event decides
    float lastTime_ = 0;
    bool looping_ = false;
};

} // namespace platform
