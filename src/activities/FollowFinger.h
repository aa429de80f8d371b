#pragma once

// Moves its object after the finger: while the primary pointer is held (a press that began off the UI),
// the object glides toward the point where the pointer's ray from the main camera meets a plane (through
// `planePoint`, facing `planeNormal`), kept inside the box `minimum`..`maximum`, plus `offset`. The
// glide closes `followRate` of the gap per second (exponentially, frame-rate independent), so the
// object trails the finger a little like something held. On release it glides back to where it stood
// when the scene started if `returnOnRelease` is set, else stays.
//
// The magnet (a plane above the slime) and the racket (an upright plane through the slime, so the
// finger lifts it and brings it down) use it.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace slime {

class FollowFinger final : public platform::Component {
public:
    /// A point on the plane the finger moves the object in, world space.
    platform::Vector3 planePoint;
    /// The plane's normal, world space (need not be unit length).
    platform::Vector3 planeNormal = platform::Vector3::up();
    /// The smallest world position the object goes to (after `offset`).
    platform::Vector3 minimum{-1e6f, -1e6f, -1e6f};
    /// The largest.
    platform::Vector3 maximum{1e6f, 1e6f, 1e6f};
    /// Added to the point under the finger: where the held object sits relative to the fingertip.
    platform::Vector3 offset;
    /// How fast the gap closes, per second.
    float followRate = 14.0f;
    /// Back to the start position when the finger lifts.
    bool returnOnRelease = false;

    /// True while a press that began off the UI is held.
    bool isFollowing() const { return following_; }

protected:
    void start() override;
    void update() override;

private:
    bool fingerTarget(platform::Vector3& target) const;

    platform::Vector3 home_;
    bool following_ = false;
};

} // namespace slime
