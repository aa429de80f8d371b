/*
 * Builds a clip's key and event lists in time order and evaluates key lists at a given time. The
 * builder methods find or create the track for a path, insert after entries of equal time, and
 * raise lastTime_, which length() falls back on when no explicit length is set. Evaluation finds
 * the two keys around the time by binary search, so it depends on the order that insertion keeps.
 */
#include "platform/render/AnimationClip.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cassert>

namespace platform {
namespace {

// Unclamped in each overload, because an overshooting ease returns factors outside 0..1 that must
// carry past the key's value.
float blendValue(float a, float b, float t) {
    return Mathf::lerpUnclamped(a, b, t);
}
Vector3 blendValue(Vector3 a, Vector3 b, float t) {
    return Vector3::lerpUnclamped(a, b, t);
}
Quaternion blendValue(Quaternion a, Quaternion b, float t) {
    return Quaternion::slerpUnclamped(a, b, t);
}

template <class T>
T evaluate(const std::vector<Keyframe<T>>& keys, float time) {
    assert(!keys.empty());
    // Negated so that a NaN time also returns here instead of reaching the search.
    if (!(time > keys.front().time)) {
        return keys.front().value;
    }
    // Taking equality here as well guarantees that the search below finds a key before end().
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The first key after `time`; with keys sharing a time this lands past all of them, which is the jump.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe<T>& k) { return t < k.time; });
    const Keyframe<T>& b = *next;
    const Keyframe<T>& a = *(next - 1);
    if (b.blend.step) {
        return a.value;
    }
    // The divisor is above zero, since a.time <= time < b.time. Keys at 1 and 3 with time 1.5 give
    // u = 0.25.
    const float u = (time - a.time) / (b.time - a.time);
    return blendValue(a.value, b.value, evaluateEase(b.blend.ease, u));
}

template <class T>
void insertKey(std::vector<Keyframe<T>>& keys, Keyframe<T> key) {
    auto at =
        std::upper_bound(keys.begin(), keys.end(), key.time, [](float t, const Keyframe<T>& k) { return t < k.time; });
    keys.insert(at, std::move(key));
}

} // namespace

float evaluateKeys(const std::vector<Keyframe<float>>& keys, float time) {
    return evaluate(keys, time);
}
Vector3 evaluateKeys(const std::vector<Keyframe<Vector3>>& keys, float time) {
    return evaluate(keys, time);
}
Quaternion evaluateKeys(const std::vector<Keyframe<Quaternion>>& keys, float time) {
    return evaluate(keys, time);
}

AnimationTrack& AnimationClip::track(std::string_view path) {
    for (AnimationTrack& t : tracks_) {
        if (t.path == path) {
            return t;
        }
    }
    // A new track may move the others, so a reference returned earlier must not be kept across
    // calls.
    tracks_.push_back(AnimationTrack{.path = std::string(path)});
    return tracks_.back();
}

AnimationClip& AnimationClip::positionKey(std::string_view path, float time, Vector3 value, KeyBlend blend) {
    insertKey(track(path).position, {time, value, blend});
    lastTime_ = std::max(lastTime_, time);
    return *this;
}

AnimationClip& AnimationClip::rotationKey(std::string_view path, float time, Quaternion value, KeyBlend blend) {
    insertKey(track(path).rotation, {time, value.normalized(), blend});
    lastTime_ = std::max(lastTime_, time);
    return *this;
}

AnimationClip& AnimationClip::eulerKey(std::string_view path, float time, Vector3 degrees, KeyBlend blend) {
    return rotationKey(path, time, Quaternion::euler(degrees), blend);
}

AnimationClip& AnimationClip::scaleKey(std::string_view path, float time, Vector3 value, KeyBlend blend) {
    insertKey(track(path).scale, {time, value, blend});
    lastTime_ = std::max(lastTime_, time);
    return *this;
}

AnimationClip& AnimationClip::blendShapeKey(std::string_view path, int index, float time, float weight,
                                            KeyBlend blend) {
    // Tested before track() is called, so a rejected index does not leave an empty track behind.
    if (index < 0) {
        Log::error("AnimationClip '" + name_ + "': blend shape index " + std::to_string(index) + " is not valid");
        return *this;
    }
    std::vector<BlendShapeCurve>& curves = track(path).blendShapes;
    auto curve = std::find_if(curves.begin(), curves.end(), [&](const BlendShapeCurve& c) { return c.index == index; });
    if (curve == curves.end()) {
        curves.push_back(BlendShapeCurve{.index = index, .keys = {}});
        // push_back may have reallocated the curves, so the iterator is taken afresh.
        curve = curves.end() - 1;
    }
    insertKey(curve->keys, {time, weight, blend});
    lastTime_ = std::max(lastTime_, time);
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string operation, std::vector<std::any> arguments) {
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, AnimationEvent{time, std::move(operation), std::move(arguments)});
    lastTime_ = std::max(lastTime_, time);
    return *this;
}

AnimationClip& AnimationClip::setLength(float seconds) {
    // The negated test rejects NaN along with negative lengths.
    if (!(seconds >= 0)) {
        Log::error("AnimationClip '" + name_ + "': length " + std::to_string(seconds) + " is not valid");
        return *this;
    }
    length_ = seconds;
    return *this;
}

float AnimationClip::length() const {
    // length_ starts at -1 and setLength() stores no negative value, so an explicit length of 0
    // still counts as set.
    return length_ >= 0 ? length_ : lastTime_;
}

} // namespace platform
