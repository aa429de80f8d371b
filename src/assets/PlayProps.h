#pragma once

// The props of the poke, magnet and racket activities, made in code from a few smooth primitives and
// coloured by their vertex colours (draw them with a white lit material):
//
// - the poke hands: a friendly cartoon hand in a coloured sleeve pointing straight down, its fingertip
//   at the origin; hand N pokes with N fingers ("hand4" presses with the whole open hand);
// - the horseshoe magnet: red with silver poles, opening down, its arc's centre at the origin and its
//   poles at y = -kMagnetPoleDepth;
// - the racket: a round bat whose face lies flat (facing down) at y = 0 with its handle out along +x,
//   rising a little, in metres;
// - the slime strand: a low blob of slime whose blend shape 0 ("stretched") pulls it up into a strand
//   kStrandHeight tall that narrows in the middle, the slime that sticks between the slime and the racket.
//
// Every call makes a new mesh the caller owns.

#include "platform/math/Color.h"
#include "platform/render/MeshFilter.h"

namespace slime::assets {

/// A hand that pokes with `fingers` (1 to 4) fingers; the sleeve has the colour `sleeve`.
platform::MeshPtr makePokeHand(int fingers, platform::Color sleeve);

/// How far below the magnet's origin its poles end.
inline constexpr float kMagnetPoleDepth = 0.34f;
/// The horseshoe magnet, 0.36 wide.
platform::MeshPtr makeHorseshoeMagnet();

/// The racket: a face 0.44 across in `face` colour with a white rim, and a wooden handle.
platform::MeshPtr makeRacket(platform::Color face);

/// The stretched strand's height above its foot at full weight.
inline constexpr float kStrandHeight = 0.14f;
/// The slime strand: standing on y = 0, 0.24 across, with blend shape 0 as described above.
platform::MeshPtr makeSlimeStrand();

} // namespace slime::assets
