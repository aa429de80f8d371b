/*
 * Keeps the fill amount within 0..1, with not-a-number becoming an empty fill.
 */
#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace platform {

void Image::setFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::clamp01(amount);
}

} // namespace platform
