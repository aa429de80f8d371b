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
    Ease ease = Ease::Linear;
    bool step = false;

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
    float time = 0;
    T value{};
    KeyBlend blend{};
};

/// Keys of one blend shape (weights 0..100) by its index on the mesh.
struct BlendShapeCurve {
    int index = 0;
    std::vector<Keyframe<float>> keys;
};

/// What a clip does to one object; an empty key list leaves that property alone.
struct AnimationTrack {
    std::string path;
    std::vector<Keyframe<Vector3>> position;
    std::vector<Keyframe<Quaternion>> rotation;
    std::vector<Keyframe<Vector3>> scale;
    std::vector<BlendShapeCurve> blendShapes;
};

/// At `time` seconds, calls the named operation (with these arguments) on the animated object's components.
struct AnimationEvent {
    float time = 0;
    std::string operation;
    std::vector<std::any> arguments;
};

/// The keys' value at `time`: the first key's before it, the last key's after it, eased in between
/// (rotations slerped the shortest way). Keys must be in time order and non-empty.
float evaluateKeys(const std::vector<Keyframe<float>>& keys, float time);
Vector3 evaluateKeys(const std::vector<Keyframe<Vector3>>& keys, float time);
Quaternion evaluateKeys(const std::vector<Keyframe<Quaternion>>& keys, float time);

class AnimationClip {
public:
    AnimationClip() = default;
    explicit AnimationClip(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    /// Keys stay in time order; a key at the time of an existing one goes after it, so the value jumps there.
    AnimationClip& positionKey(std::string_view path, float time, Vector3 value, KeyBlend blend = {});
    AnimationClip& rotationKey(std::string_view path, float time, Quaternion value, KeyBlend blend = {});
    /// A rotation key given as Euler degrees (z, then x, then y). Neighbouring keys turn the shortest way,
    /// so a turn of 180 degrees or more needs keys in between.
    AnimationClip& eulerKey(std::string_view path, float time, Vector3 degrees, KeyBlend blend = {});
    AnimationClip& scaleKey(std::string_view path, float time, Vector3 value, KeyBlend blend = {});
    /// A weight (0..100) for blend shape `index` of the SkinnedMeshRenderer at `path`.
    AnimationClip& blendShapeKey(std::string_view path, int index, float time, float weight, KeyBlend blend = {});
    /// Events keep time order; events at one time fire in the order added.
    AnimationClip& event(float time, std::string operation, std::vector<std::any> arguments = {});

    /// An explicit length in seconds; without one the clip ends at its last key or event.
    AnimationClip& setLength(float seconds);
    float length() const;
    /// A looping clip starts over at its end (and its events fire again); otherwise it holds its last pose.
    AnimationClip& setLooping(bool looping) {
        looping_ = looping;
        return *this;
    }
    bool isLooping() const { return looping_; }

    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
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
