#pragma once

// The wet slime surface's settings (ShaderKind::Slime) as one definition struct, and the material
// properties they are stored in, so asset code and the renderer agree on names and defaults. A slime
// material is a plain Material with shader Slime; its look lives in these properties:
//
//     "_Color"           body colour (times vertex colours and "_MainTex")
//     "_Specular"        broad soft highlight strength       "_Shininess"       its exponent
//     "_SharpSpecular"   small sharp highlight strength      "_SharpShininess"  its exponent
//     "_Rim"             rim strength                        "_RimPower"        rim exponent
//     "_Reflection"      faint sky reflection at grazing angles
//     "_EdgeColor"       the lighter tint toward the edges   "_Translucency"    how far it reaches, and
//                                                            how much back light shines through
//     "_Glitter"         glitter strength (0: none)          "_GlitterDensity"  flakes per object unit
//     "_GlitterColor"    the flakes' colour
//     "_Bands"           rainbow band strength (0: none)     "_BandScale"       bands per object unit
//
// A property a material does not carry reads as its default below, so a bare Material("x", Slime)
// already looks like a glossy white jelly.
//
//     platform::Material m("slime mint", platform::ShaderKind::Slime);
//     platform::applySlimeSurface(m, {.color = mint, .edgeColor = paleMint, .glitter = 0.8f});

#include "platform/math/Color.h"

namespace platform {

class Material;

/// How many lights the slime shader takes, brightest first (Light::lights).
inline constexpr int kSlimeLightCount = 4;

/// Every setting of the slime shader, with the defaults a material without the property gets.
struct SlimeSurfaceDef {
    Color color = Color::white();
    float specular = 0.45f;
    float shininess = 14.0f;
    float sharpSpecular = 0.9f;
    float sharpShininess = 260.0f;
    float rim = 0.3f;
    float rimPower = 3.0f;
    float reflection = 0.25f;
    Color edgeColor{1.0f, 1.0f, 1.0f, 1.0f};
    float translucency = 0.45f;
    float glitter = 0.0f;
    float glitterDensity = 28.0f;
    Color glitterColor{1.0f, 0.95f, 0.75f, 1.0f};
    float bands = 0.0f;
    float bandScale = 3.0f;
};

/// Writes every setting into the material's properties (its shader is left as it is).
void applySlimeSurface(Material& material, const SlimeSurfaceDef& surface);
/// The material's settings; properties it does not carry read as the defaults, without a log line.
SlimeSurfaceDef readSlimeSurface(const Material& material);

} // namespace platform
