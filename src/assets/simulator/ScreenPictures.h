#pragma once

// The pictures of the slime simulator's creation, ASMR and sound screens, painted in code and registered
// lazily (painted on their first find) by registerScreenPictures(), which registerSimulatorAssets()
// calls:
//
//   Textures/asmr0 .. 2   the ASMR screen's pictures, 256 x 256, bright so that they glow where a finger
//                         paints the grey sheet white: a candy rainbow with sprinkles, a lilac night sky
//                         with a moon and gold stars, a mint garden of pink and yellow flowers
//   sim/ring              the creation screen's preview frame, 256 x 256: a white ring with a lilac rim
//                         around a clear disc (the sheet shows through), the corners in the see-through
//                         lilac of kPreviewDim, so that plain rects of that colour extend it to the screen
//   sim/rain, sim/forest, sim/waves, sim/fire   the sound screen's pictures, 128 x 128: a cloud with
//                         drops, a round tree, two waves, a flame
//   sim/gallery, sim/save the ASMR screen's buttons: a picture with a hill and a sun, a camera
//
// Each picture is the same in every run.

#include "platform/math/Color.h"

namespace slime::assets {

/// The see-through lilac around the creation screen's preview circle.
inline constexpr platform::Color kPreviewDim{0.55f, 0.42f, 0.75f, 0.55f};
/// The share of sim/ring's width the clear disc spans (its radius is this times half the width).
inline constexpr float kRingHoleFraction = 0.86f;

/// Registers the pictures listed above.
void registerScreenPictures();

} // namespace slime::assets
