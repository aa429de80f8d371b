#pragma once

// The crushing needle of the second half. While enabled (the controller enables it once a cube box is
// open) the needle follows the finger: every frame the pointer is held over anything the main camera's
// pointer pick hits, the needle's world position becomes the hit point plus (0.2, 0.09, -0.286), so it
// hovers just right of and in front of the crushed cube. The frame the pointer is released it jumps
// back to its rest place (local (1.0517, 0.706, -0.196)). A pick that hits nothing leaves it where it
// is. It does not look at what it hits: the controller's tap dispatcher crushes under the same ray.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace slime {

class needlecontroller : public platform::Component {
public:
    /// Where the needle rests between crushes, local to its parent.
    static constexpr platform::Vector3 kRestPlace{1.0517f, 0.706f, -0.196f};
    /// From the point under the finger to the needle.
    static constexpr platform::Vector3 kHover{0.2f, 0.09f, -0.286f};

    /// The needle.
    platform::Ref<platform::GameObject> needle;

    needlecontroller() = default;

    /// The needle's last position computed from a hit, world space.
    platform::Vector3 lastTarget() const { return target; }

protected:
    /// A needle that hovers at `hover` from the point under the finger.
    explicit needlecontroller(platform::Vector3 hover) : hover_(hover) {}

    void update() override;

private:
    platform::Vector3 target;
    platform::Vector3 hover_ = kHover;
};

} // namespace slime
