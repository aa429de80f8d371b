/*
 * Checks that slime settings survive the trip through a material: applySlimeSurface() writes a
 * SlimeSurfaceDef into it and readSlimeSurface() builds one back. A material that was never
 * written to must read as the struct's defaults without logging anything. Both functions are
 * called without their namespace and are found through their platform arguments.
 */
#include "platform/render/SlimeSurface.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"

#include <gtest/gtest.h>

namespace {

using platform::Color;
using platform::Material;
using platform::ShaderKind;
using platform::SlimeSurfaceDef;

TEST(SlimeSurface, WrittenSettingsReadBackAndMissingOnesReadAsDefaultsWithoutALogLine) {
    platform::Log::setEcho(nullptr);
    // The log is shared, so it is emptied first; otherwise older lines would fail the check for
    // silence.
    platform::Log::clear();
    const SlimeSurfaceDef defaults;
    const Material bare("bare", ShaderKind::Slime);
    const SlimeSurfaceDef read = readSlimeSurface(bare);
    EXPECT_EQ(read.sharpShininess, defaults.sharpShininess);
    EXPECT_EQ(read.edgeColor, defaults.edgeColor);
    // Compared with a literal rather than with `defaults`, which also pins glitter as off by
    // default.
    EXPECT_EQ(read.glitter, 0.0f);
    EXPECT_TRUE(platform::Log::lines().empty()) << "a missing property is normal, not a content error";

    // Every setting off its default, so a setting written under one name and read under another shows.
    const SlimeSurfaceDef custom{.color = {0.1f, 0.2f, 0.3f, 1.0f},
                                 .specular = 0.11f,
                                 .shininess = 12.0f,
                                 .sharpSpecular = 0.13f,
                                 .sharpShininess = 14.0f,
                                 .rim = 0.15f,
                                 .rimPower = 1.6f,
                                 .reflection = 0.17f,
                                 .edgeColor = {0.4f, 0.5f, 0.6f, 1.0f},
                                 .translucency = 0.19f,
                                 .glitter = 0.21f,
                                 .glitterDensity = 22.0f,
                                 .glitterColor = {0.7f, 0.8f, 0.9f, 1.0f},
                                 .bands = 0.23f,
                                 .bandScale = 2.4f};
    Material m("custom", ShaderKind::Slime);
    applySlimeSurface(m, custom);
    const SlimeSurfaceDef back = readSlimeSurface(m);
    // Pointers to the 12 float members let one loop compare them; the three colours follow
    // separately. A field added to the struct goes unchecked until it is given a value in `custom`
    // and a place here or below.
    const float SlimeSurfaceDef::*floats[] = {
        &SlimeSurfaceDef::specular,       &SlimeSurfaceDef::shininess,    &SlimeSurfaceDef::sharpSpecular,
        &SlimeSurfaceDef::sharpShininess, &SlimeSurfaceDef::rim,          &SlimeSurfaceDef::rimPower,
        &SlimeSurfaceDef::reflection,     &SlimeSurfaceDef::translucency, &SlimeSurfaceDef::glitter,
        &SlimeSurfaceDef::glitterDensity, &SlimeSurfaceDef::bands,        &SlimeSurfaceDef::bandScale};
    for (const auto member : floats) {
        EXPECT_EQ(back.*member, custom.*member);
    }
    EXPECT_EQ(back.color, custom.color);
    EXPECT_EQ(back.edgeColor, custom.edgeColor);
    EXPECT_EQ(back.glitterColor, custom.glitterColor);
    EXPECT_EQ(m.color(), custom.color) << "the body colour is the material's main colour";
}

} // namespace
