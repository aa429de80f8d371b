#pragma once

// Haptics that follow the squish: while a finger holds a dent on a vertex-spring deformer, light
// haptic ticks come at a rate that rises with the dent's depth: none for a feather touch (a dent
// shallower than featherDepth), from minRate at that depth up to a steady maxRate at fullDepth and
// deeper. Ticks go through VibrationManager (so only while vibration is on), at most one per frame and
// never faster than the device plays a light impact. Put it on the slime next to its deformer, or set
// `deformer` to one elsewhere.
//
// The rate rule and its numbers are in docs/softbody.md.

#include "activities/SpringMeshDeformer.h"
#include "platform/core/Component.h"

namespace slime {

class SquishHaptics final : public platform::Component {
public:
    /// The deformer whose dent is felt; the one on this object when left empty.
    platform::Ref<SpringMeshDeformer> deformer;
    /// Dents shallower than this (local units times scale) are not felt.
    float featherDepth = 0.02f;
    /// From this depth on the ticks come at maxRate.
    float fullDepth = 0.35f;
    /// Ticks per second just past featherDepth.
    float minRate = 4.0f;
    /// Ticks per second at fullDepth; limited to what the device can play.
    float maxRate = 25.0f;

    /// Ticks per second for a held dent of this depth (0 below featherDepth).
    float rateForDepth(float depth) const;

protected:
    void awake() override;
    void update() override;

private:
    float phase_ = 0.0f;
};

} // namespace slime
