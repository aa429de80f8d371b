#pragma once

// The painting steps every slime picture shares, so the simulator's strip, the splash and the menu
// show one family of slimes: a body that is a little deeper at its edge with a lighter core toward the
// top (its volume), a soft contact shadow under it, wet highlights (a broad soft one and a small sharp
// one) and a cute face (big eyes with a glint, a smile, rosy cheeks). Positions are in the painter's
// units (SpritePainter::setScale), laid out for a slime about 100 units wide on a 128-unit picture;
// `size` grows a face or highlight around its anchor.

#include "assets/SpritePainter.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace slime::assets::slime_paint {

/// `c` darkened by the factor `f`.
platform::Color shade(platform::Color c, float f);
/// `c` mixed toward white by `t`.
platform::Color lighten(platform::Color c, float t);
/// A union of two distances whose seam rounds over `k` units, so drips and bumps grow out of a body.
float smoothUnion(float a, float b, float k);

/// A blurred flat shadow under a slime standing at `centre` (its bottom middle), `halfWidth` across.
void paintContactShadow(SpritePainter& p, platform::Vector2 centre, float halfWidth);
/// The body in `colour`: deeper at the edge, a lighter core up and to the left of its middle.
void paintBody(SpritePainter& p, const Shape& body, platform::Color colour);
/// The face: `between` is the point midway between the eyes.
void paintFace(SpritePainter& p, platform::Vector2 between, float size = 1.0f);
/// The wet highlights: `at` is the middle of the broad one, the sharp one sits to its right.
void paintHighlights(SpritePainter& p, platform::Vector2 at, float size = 1.0f);

} // namespace slime::assets::slime_paint
