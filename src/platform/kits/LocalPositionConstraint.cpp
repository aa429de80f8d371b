/*
 * Clamps each axis of the local position separately and writes it back only when something
 * changed.
 */
#include "platform/kits/LocalPositionConstraint.h"

#include "platform/core/Transform.h"

#include <algorithm>

namespace platform {

namespace {

float clampTo(float value, const AxisRange& range) {
    if (!range.enabled) {
        return value;
    }
    // std::clamp is undefined when low exceeds high, so a range from 3 to -1 is first sorted into
    // -1 to 3.
    const float low = std::min(range.min, range.max);
    const float high = std::max(range.min, range.max);
    return std::clamp(value, low, high);
}

} // namespace

void LocalPositionConstraint::apply() {
    Transform& t = transform();
    const Vector3 p = t.localPosition();
    const Vector3 clamped{clampTo(p.x, x), clampTo(p.y, y), clampTo(p.z, z)};
    if (!(clamped == p)) {
        t.setLocalPosition(clamped);
    }
}

} // namespace platform
