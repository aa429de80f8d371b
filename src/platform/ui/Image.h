#pragma once

// A UI image: a sprite (a texture by name, drawn over the rect) or, without a sprite, a plain colour.
// A Filled image shows only part of its rect, from one edge: a loading bar is a Filled image whose
// fillAmount moves from 0 to 1. A Sliced image keeps its sprite's borders unscaled (the renderer reads
// them from the texture). With preserveAspect the sprite keeps its shape inside the rect, placed by
// the pivot.

#include "platform/ui/Graphic.h"

#include <string>

namespace platform {

/// How an image covers its rect.
enum class ImageType { Simple, Sliced, Filled };
/// Along which axis a Filled image grows.
enum class FillMethod { Horizontal, Vertical };
/// The edge a Filled image grows from: Start is the left (horizontal) or bottom (vertical) edge.
enum class FillOrigin { Start, End };

/// A sprite or a plain colour over the rect, whole or filled in part.
class Image : public Graphic {
public:
    /// Catches the ray cast unless told otherwise.
    Image() : Graphic(true) {}

    /// The texture's name; empty draws the plain colour.
    std::string sprite;
    /// Simple unless set.
    ImageType type = ImageType::Simple;
    /// True: the sprite keeps its width-to-height ratio inside the rect.
    bool preserveAspect = false;
    /// The axis of a Filled image.
    FillMethod fillMethod = FillMethod::Horizontal;
    /// The edge a Filled image grows from.
    FillOrigin fillOrigin = FillOrigin::Start;

    /// The shown part of a Filled image, 0..1; 1 unless set.
    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1 (not-a-number gives 0), so a reader gets back what is drawn.
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

} // namespace platform
