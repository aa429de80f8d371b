#pragma once

// The slime play meshes made in code: a slime in an open tub (the tub, and the slime's top surface
// that sits inside it and can be dented), the loose slime pieces of the guess game, and the "Pop"
// toys of the spinner (pop-it bubbles and little balls). Sizes are in metres of the table scene; every
// mesh stands on y = 0 (the table) unless said, centred on the y axis, fronts outward.
//
// The slime surfaces (tub slime, pieces) are welded (one vertex per point, no seam) with smooth
// normals, so a deformer that recomputes the normals after every dent never shows a crease.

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
/// The slime's top surface inside that tub: a gently domed disc whose edge meets the inner wall a little
/// below the lip, with a short skirt down the wall so no gap shows when it dents. About `rings` rings of
/// `tub.segments` vertices, welded.
platform::MeshPtr makeTubSlime(const TubDef& tub = {}, int rings = 16);

/// A loose slime piece about `size` across: a soft, lumpy, squat blob resting on y = 0, its lumps
/// chosen by `seed` (each seed its own shape, the same every run).
platform::MeshPtr makeSlimePiece(std::uint32_t seed, float size = 0.16f);

/// A pop-it toy: a round, soft-edged base 1 across with one domed bubble on top, 0.44 tall in all and
/// centred on its middle (not standing on y = 0) so a spinner turns it in place; for objects tagged "Pop".
platform::MeshPtr makePopBubble();

} // namespace slime::assets
