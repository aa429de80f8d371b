#pragma once

// The finger as a paint brush: every frame the primary pointer is held (and not over the UI), a ray from
// the main camera through it finds the collider under it; if that object carries a SlimePainter, a dab
// goes down at the hit point. A moving finger lays dabs along the way from its last point, spaced a
// fraction of the brush radius apart, so a fast stroke is a line rather than a row of spots. Lifting the
// finger, or leaving the slime, ends the stroke.
//
// Feel: while a stroke moves, the sound manager's `spray` clip plays back to back (a soft brush swish)
// and a soft haptic ticks at the stroke's start and then once per brush radius of travel. Missing
// managers log one line each and the painting goes on.
//
// Put it on the main camera. A scene switches between painting and squishing by enabling this or the
// deformer input, never both, so a press either paints or dents.

#include "activities/SlimePainter.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace slime {

class SlimePaintInput final : public platform::Component {
public:
    /// How much of the brush colour one dab lays at the brush's core (0..1).
    float flow = 0.8f;
    /// Distance between dabs along a stroke, as a fraction of the brush radius.
    float spacing = 0.3f;

    /// True while a stroke is going on (the finger is down on a painter).
    bool isPainting() const { return stroking_; }

protected:
    void update() override;
    void onDisable() override { stroking_ = false; }

private:
    void strokeTo(SlimePainter& painter, platform::Vector3 local);
    void feel(float travelled);

    platform::Ref<SlimePainter> last_;
    platform::Vector3 lastPoint_{};
    float sinceTick_ = 0.0f;
    bool stroking_ = false;
    bool soundWarned_ = false;
    bool vibrationWarned_ = false;
};

} // namespace slime
