#pragma once

// The painted pictures of the slime simulator (SimulatorAssets.h lists what each looks like). Each call
// paints a new texture under its resource name; registerSimulatorAssets() registers them lazily.

#include "assets/simulator/SimulatorAssets.h"
#include "platform/render/Texture.h"

namespace slime::assets {

/// "NSprites/foodN": default slime N's picture, 128 x 128 (N clamped to 0..22).
platform::TexturePtr paintSlimePicture(int index);
/// "Textures/effectN": decoration N in white on clear, 64 x 64, for tinting.
platform::TexturePtr paintEffectTexture(int index);
/// "NSprites/img_effN": decoration N in its own colours, 96 x 96.
platform::TexturePtr paintEffectSprite(int index);
/// "Textures/food": the sheet's near-white bubbly surface, 128 x 128, repeating.
platform::TexturePtr paintSheetSurface();

} // namespace slime::assets
