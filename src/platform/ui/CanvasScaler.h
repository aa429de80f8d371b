#pragma once

// Sizes a canvas for the screen it is on, as the engine we model does. With ScaleWithScreenSize the
// canvas is laid out for a reference resolution: the scale factor is the screen's width ratio, its
// height ratio, or a blend of the two taken in log space (so matching half-way between a screen twice
// as wide and one half as high gives 1), or the smaller (Expand) or larger (Shrink) ratio. With
// ConstantPixelSize it is a fixed factor. Put it on the Canvas's object.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace platform {

/// How a CanvasScaler finds its factor.
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
/// Which screen ratio ScaleWithScreenSize follows.
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

/// The factor of MatchWidthOrHeight: the screen's width and height ratios to `reference` blended in log
/// space by `match` (0 width, 1 height). The reference must be positive.
float matchedScaleFactor(Vector2 screen, Vector2 reference, float match);

/// The scale factor of the canvas on its object.
class CanvasScaler : public Component {
public:
    /// ConstantPixelSize unless set, as the model engine's default.
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    /// The factor of ConstantPixelSize.
    float constantScaleFactor = 1.0f;
    /// The screen size, in pixels, the canvas is laid out for under ScaleWithScreenSize.
    Vector2 referenceResolution{800.0f, 600.0f};
    /// MatchWidthOrHeight unless set.
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    /// 0 follows the width, 1 the height, values between blend them in log space (clamped to 0..1).
    float matchWidthOrHeight = 0.0f;

    /// The scale factor for a screen of this size in pixels; a reference resolution that is not positive
    /// writes one error line (once per component) and gives 1.
    float scaleFactorFor(Vector2 screen) const;
    /// The scale factor for the current screen.
    float scaleFactor() const;

private:
    mutable bool reportedBadReference_ = false;
};

} // namespace platform
