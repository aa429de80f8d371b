#pragma once

// The slime play meshes made in code: a slime in an open tub (the tub, and the slime's top surface
// that sits inside it and can be dented), the loose slime pieces of the guess game, and the "Pop"
// toys of the spinner (pop-it bubbles and little balls). Sizes are in metres of the table scene; every
// mesh stands on y = 0 (the table) unless said, centred on the y axis, fronts outward.
//
// The slime surfaces (tub slime, pieces) are welded (one vertex per point, no seam) with smooth
// normals, so a deformer that recomputes the normals after every dent never shows a crease.

#include "platform/math/Color.h"
#include "platform/render/MeshFilter.h"

#include <cstdint>

namespace slime::assets {

/// The tub's measures; the slime's surface is made to fit inside.
struct TubDef {
    /// Outer radius at the lip.
    float radius = 0.5f;
    /// Height of the lip above the table.
    float height = 0.32f;
    /// Wall thickness.
    float wall = 0.035f;
    /// Segments around.
    int segments = 56;
};

/// The open tub: a slightly tapered wall with a rounded foot and a rounded lip, the inside hollow; the
/// lip's ring has a white vertex colour and the body a pale one, so the material's colour tints both.
platform::MeshPtr makeSlimeTub(const TubDef& tub = {});
/// The slime's top surface inside that tub: a gently domed disc whose edge is tucked into the inner wall
/// a little below the lip, turning down it by a short lip of its own. About `rings` rings of
/// `tub.segments` vertices, welded. A press pushes the rim outward a little: give a tub that is dented
/// a wall thick enough to hide that (the slime player's is 0.045).
platform::MeshPtr makeTubSlime(const TubDef& tub = {}, int rings = 16);

/// A loose slime piece about `size` across: a soft, lumpy, squat blob resting on y = 0, its lumps
/// chosen by `seed` (each seed its own shape, the same every run).
platform::MeshPtr makeSlimePiece(std::uint32_t seed, float size = 0.16f);

/// A pop-it toy: a round, soft-edged base 1 across with one domed bubble on top, 0.44 tall in all and
/// centred on its middle (not standing on y = 0) so a spinner turns it in place; for objects tagged "Pop".
platform::MeshPtr makePopBubble();

/// A toy ball 1 across, its vertex colours in `stripes` soft-edged segments around y alternating
/// `a` and `b` (draw it with a white material), so a spinning ball shows its turn.
platform::MeshPtr makePopBall(platform::Color a, platform::Color b, int stripes = 6);

} // namespace slime::assets
