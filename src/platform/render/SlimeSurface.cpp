/*
 * Copies slime settings between a SlimeSurfaceDef and a Material's named properties. Both
 * directions loop over the same two constant tables, one for colours and one for floats, whose
 * rows pair a property name with a pointer to the struct member that holds its value.
 */
#include "platform/render/SlimeSurface.h"

#include "platform/render/Material.h"

#include <string_view>

namespace platform {
namespace {

// One table of (property, member) pairs serves both directions, so a setting cannot be written under
// one name and read under another.
struct FloatField {
    std::string_view property;
    float SlimeSurfaceDef::*member;
};

struct ColorField {
    std::string_view property;
    Color SlimeSurfaceDef::*member;
};

// A setting without a row is neither written nor read, so a new member of SlimeSurfaceDef needs
// one here or in kColors.
constexpr FloatField kFloats[] = {
    {"_Specular", &SlimeSurfaceDef::specular},
    {"_Shininess", &SlimeSurfaceDef::shininess},
    {"_SharpSpecular", &SlimeSurfaceDef::sharpSpecular},
    {"_SharpShininess", &SlimeSurfaceDef::sharpShininess},
    {"_Rim", &SlimeSurfaceDef::rim},
    {"_RimPower", &SlimeSurfaceDef::rimPower},
    {"_Reflection", &SlimeSurfaceDef::reflection},
    {"_Translucency", &SlimeSurfaceDef::translucency},
    {"_Glitter", &SlimeSurfaceDef::glitter},
    {"_GlitterDensity", &SlimeSurfaceDef::glitterDensity},
    {"_Bands", &SlimeSurfaceDef::bands},
    {"_BandScale", &SlimeSurfaceDef::bandScale},
};

constexpr ColorField kColors[] = {
    {"_Color", &SlimeSurfaceDef::color},
    {"_EdgeColor", &SlimeSurfaceDef::edgeColor},
    {"_GlitterColor", &SlimeSurfaceDef::glitterColor},
};

} // namespace

void applySlimeSurface(Material& material, const SlimeSurfaceDef& surface) {
    for (const ColorField& field : kColors) {
        // The plain dot binds tighter than .*, so this means surface.*(field.member).
        material.setColor(field.property, surface.*field.member);
    }
    for (const FloatField& field : kFloats) {
        material.setFloat(field.property, surface.*field.member);
    }
}

SlimeSurfaceDef readSlimeSurface(const Material& material) {
    // Starts from the struct's defaults; a property the material lacks is skipped below, which
    // leaves its default standing.
    SlimeSurfaceDef surface;
    for (const ColorField& field : kColors) {
        if (material.hasColor(field.property)) {
            surface.*field.member = material.getColor(field.property);
        }
    }
    for (const FloatField& field : kFloats) {
        if (material.hasFloat(field.property)) {
            surface.*field.member = material.getFloat(field.property);
        }
    }
    return surface;
}

} // namespace platform
