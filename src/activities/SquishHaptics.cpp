#include "activities/SquishHaptics.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/Haptics.h"
#include "platform/math/Mathf.h"
#include "shell/VibrationManager.h"

#include <algorithm>

namespace slime {

float SquishHaptics::rateForDepth(float depth) const {
    if (!(depth >= featherDepth) || depth <= 0.0f) {
        return 0.0f;
    }
    const float span = fullDepth - featherDepth;
    const float f = span > 0.0f ? platform::Mathf::clamp01((depth - featherDepth) / span) : 1.0f;
    const float rate = minRate + (maxRate - minRate) * f;
    return std::clamp(rate, 0.0f, 1.0f / platform::Haptics::kLightSeconds);
}

void SquishHaptics::awake() {
    if (!deformer) {
        deformer = gameObject().getComponent<SpringMeshDeformer>();
    }
}

void SquishHaptics::update() {
    SpringMeshDeformer* pressed = deformer.get();
    VibrationManager* haptics = VibrationManager::instance;
    if (pressed == nullptr || !pressed->isPressed() || haptics == nullptr || !haptics->vibrates()) {
        phase_ = 1.0f; // the next felt press ticks at once
        return;
    }
    // A held dent that springs back past the feather depth for a moment keeps its phase: only a new
    // press ticks at once, so a wobbling dent cannot tick faster than its depth says.
    const float rate = rateForDepth(pressed->dentDepth());
    if (rate <= 0.0f) {
        return;
    }
    phase_ += rate * platform::Time::unscaledDeltaTime();
    if (phase_ >= 1.0f) {
        haptics->Vibratesoft();
        // One tick per frame at most; a long frame does not leave a burst of ticks owed.
        phase_ = std::min(phase_ - 1.0f, 1.0f);
    }
}

} // namespace slime
