/*
 * Turns a screen size into a canvas scale factor, either fixed or from the screen's ratios to a
 * reference resolution. Unusable settings fall back to 1.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace platform {

float matchedScaleFactor(Vector2 screen, Vector2 reference, float match) {
    // Blending the ratios' logarithms treats "twice as wide" and "half as high" as equal and opposite.
    const float logWeighted = Mathf::lerp(std::log2(screen.x / reference.x), std::log2(screen.y / reference.y), match);
    // Twice as wide and half as high at match 0.5: the logarithms 1 and -1 blend to 0, and exp2(0)
    // is 1.
    return std::exp2(logWeighted);
}

float CanvasScaler::scaleFactorFor(Vector2 screen) const {
    if (uiScaleMode == CanvasScaleMode::ConstantPixelSize) {
        // Canvas::size divides by this factor, so zero, negative and not-a-number are replaced by
        // 1.
        return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    }
    // Negated so that not-a-number, which fails the comparisons, ends up here too.
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f)) {
        if (!reportedBadReference_) {
            reportedBadReference_ = true;
            Log::error("The canvas scaler on '" + gameObject().name() +
                       "' has a reference resolution that is not positive; the canvas is not scaled");
        }
        return 1.0f;
    }
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    // For 1600 x 900 against 800 x 600 the ratios are 2 and 1.5: Expand gives 1.5, Shrink 2.
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
        return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    return matchedScaleFactor(screen, referenceResolution, matchWidthOrHeight);
}

float CanvasScaler::scaleFactor() const {
    return scaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

} // namespace platform
