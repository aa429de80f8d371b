/*
 * Finds the rect a graphic is drawn in and bounds its canvas alpha.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

#include <cmath>

namespace platform {

RectTransform* Graphic::rectTransform() const {
    return gameObject().getComponent<RectTransform>();
}

void Graphic::setCanvasAlpha(float alpha) {
    // Not-a-number is tested separately because it has no place in an ordered range.
    canvasAlpha_ = std::isnan(alpha) ? 0.0f : Mathf::clamp01(alpha);
}

} // namespace platform
