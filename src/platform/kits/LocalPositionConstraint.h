#pragma once

// The touch kit's constraint: keeps its object's local position inside a range on each axis that is
// switched on. It clamps in lateUpdate, after drags (update) and tweens, so whatever moved the object
// this frame ends inside the box before it is drawn. Switched off, it leaves the object alone.

#include "platform/core/Component.h"

namespace platform {

/// A closed range [min, max] on one axis, applied only when `enabled`; a range given backwards is read
/// as [max, min].
struct AxisRange {
    bool enabled = false;
    float min = 0.0f;
    float max = 0.0f;
};

class LocalPositionConstraint final : public Component {
public:
    /// Range of the local x (off unless set).
    AxisRange x;
    /// Range of the local y (off unless set).
    AxisRange y;
    /// Range of the local z (off unless set).
    AxisRange z;

    /// Clamps the local position now, on the axes switched on (also while the component is off).
    void apply();

protected:
    void lateUpdate() override { apply(); }
};

} // namespace platform
