#pragma once

// What a play table scene is dressed with: a warm light-wood table top (a rounded slab whose top is
// mapped to the painted texture "wood planks"), a soft contact shadow to lay under everything that
// stands on the table, and a gradient backdrop so the space behind the table is never empty.
//
//     auto top = assets::makeTableTop({.width = 4, .depth = 3});
//     material->setMainTexture(std::string(assets::kWoodTexture)); // registerDressingTextures() first
//
// Meshes are new per call and owned by the caller; share one between several filters.

#include "platform/math/Color.h"
#include "platform/render/MeshFilter.h"

#include <string_view>

namespace slime::assets {

/// The painted light-wood planks the table top's top face is mapped to.
inline constexpr std::string_view kWoodTexture = "wood planks";

/// Registers the dressing's textures with TextureLibrary (painted on first use); safe to call again.
void registerDressingTextures();

/// The table top's measures, in metres.
struct TableTopDef {
    float width = 3.0f;
    float depth = 2.0f;
    float thickness = 0.12f;
    /// Radius of the rounded corners seen from above.
    float cornerRadius = 0.25f;
    /// Radius of the rounded top edge.
    float bevel = 0.04f;
};

/// A slab whose top face lies at y = 0, centred on the origin: flat top (uv 0..1 over width and depth),
/// a rounded top edge and straight sides down to -thickness; no underside.
platform::MeshPtr makeTableTop(const TableTopDef& table = {});

/// A flat disc 1 across on y = 0 facing up, its vertex alpha falling smoothly from 1 in the middle
/// to 0 at the rim (colour white): drawn with a Transparent material of the shadow's colour, a
/// blurred contact shadow. Scale it to the footprint of what stands on it.
platform::MeshPtr makeContactShadow();

/// A 1 x 1 quad in the xy plane facing -z (toward a camera in front of it), its vertex colour running
/// from `bottom` at its lower edge to `top` at its upper edge, with a soft light band across the
/// middle; drawn unlit behind a scene.
platform::MeshPtr makeBackdrop(platform::Color top, platform::Color bottom);

} // namespace slime::assets
